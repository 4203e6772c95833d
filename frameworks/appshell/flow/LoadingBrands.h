#pragma once

#include <optional>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "platform/core/OrderedMap.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Single.h"
#include "platform/ui/Image.h"

namespace Quillstep {

/// How the loading picture looks for one brand.
struct LoadingBrand {
    static void Describe(engine::Type<LoadingBrand>& type);
    bool isCreated() const { return static_cast<bool>(brandBackground); }

    engine::Ref<engine::Sprite> brandBackground;  ///< May be absent.
    engine::Color faceColor = engine::Color::White;
    int brand = 0;
};

/// The brands' looks of the loading picture; the first entry for a brand wins.
class LoadingIconCollection final : public engine::DataAsset {
public:
    static void Describe(engine::Type<LoadingIconCollection>& type);

    std::optional<LoadingBrand> TryGetLoadingIcon(int brand) const;
    int count() const { return static_cast<int>(m_brandIcons.size()); }

    std::vector<LoadingBrand> m_brandIcons;

private:
    void OnEnable() override;

    engine::OrderedMap<int, LoadingBrand> m_brandToLoading;
};

/// On the selfie app's loading picture: shows the current brand's background and tints the face, or the picture as
/// it was authored. Controls and event lists call it.
class ChangeLoadingByBrand final : public ShellComponent, public engine::Single<ChangeLoadingByBrand> {
public:
    static constexpr const char* kCraftingScene = "Accessory Crafting";
    static void Describe(engine::Type<ChangeLoadingByBrand>& type);

    static engine::Ref<ChangeLoadingByBrand> Instance() { return instance(); }

    void SetBrandIcons(engine::Ref<LoadingIconCollection> collection) { m_allBrands = collection; }
    void SetNewBackgroundForAccessory();
    /// But in the crafting scene, which keeps its brand's look.
    void setDefaultBackground();
    LoadingBrand GetCurrentBrand(int brand) const;

    engine::Ref<engine::Component> m_faceGraphic;  ///< Anything with a described "color".
    engine::Ref<engine::Image> m_backgroundImage;

private:
    void OnEnable() override;
    void Apply(const LoadingBrand& look);

    LoadingBrand m_defaultBrand;
    engine::Ref<LoadingIconCollection> m_allBrands;
    bool wasEnabled = false;
};

/// Hands a scene's collection of looks to the loading picture, which has come with the first scene.
class SetLoadingIcons final : public ShellComponent {
public:
    static void Describe(engine::Type<SetLoadingIcons>& type);

    engine::Ref<LoadingIconCollection> m_iconCollection;

private:
    void OnEnable() override;

    bool wasEnabled = false;
};

}  // namespace Quillstep
