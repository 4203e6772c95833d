#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/selfie/brand/AnalyticBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Selfie {

/// A picture for each brand, stored in the brands' order with the shared brand last.
class BrandtoUISprites final : public engine::DataAsset {
public:
    static void Describe(engine::Type<BrandtoUISprites>& type);

    /// Absent, with a message, for a brand it does not know or has no picture for.
    engine::Ref<engine::Sprite> GetImageFromBrand(const std::string& brandName) const;

    std::vector<std::string> m_keys;
    std::vector<engine::Ref<engine::Sprite>> m_values;

private:
    void OnLoad() override;

    std::map<std::string, engine::Ref<engine::Sprite>> m_states;
};

/// Shows the current brand's picture in the sprite renderer or image on its object, each time it is enabled.
class BrandSpecificIcon final : public engine::Component {
public:
    static void Describe(engine::Type<BrandSpecificIcon>& type);

    std::vector<AssetBrand> m_assetsUsed;
    std::vector<engine::Ref<engine::Sprite>> m_spritesUsed;

private:
    void OnCreate() override;
    void OnEnable() override;

    std::map<AssetBrand, engine::Ref<engine::Sprite>> m_brandToSpriteDictionary;
    engine::Ref<engine::SpriteRenderer> m_spriteRender;
    engine::Ref<engine::Image> m_image;
};

/// Gives its image the current brand's background as it starts.
class ChangeImagePerBrand final : public engine::Component {
public:
    static void Describe(engine::Type<ChangeImagePerBrand>& type);

    engine::Ref<BrandtoUISprites> m_BackgroundSprites;
    engine::Ref<engine::Sprite> DefaultSprite;

private:
    void OnStart() override;
};

}  // namespace Selfie
