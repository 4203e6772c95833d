#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace MusicVideo {

// A song's theme: templates carry these, and the menus' elements dress themselves from them.

class ImageSprite final : public engine::Component {
public:
    static void Describe(engine::Type<ImageSprite>& type) {
        type.Field("imageSprites", &ImageSprite::imageSprites).Field("imageColor", &ImageSprite::imageColor);
    }

    std::vector<engine::Ref<engine::Sprite>> imageSprites;  ///< The first is the default, and may be absent.
    engine::Color imageColor;
};

class ButtonSprites final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonSprites>& type) {
        type.Field("UnpressedSprite", &ButtonSprites::UnpressedSprite)
            .Field("PressedSprite", &ButtonSprites::PressedSprite);
    }

    const ButtonSprites& GetSprites() const { return *this; }

    engine::Ref<engine::Sprite> UnpressedSprite;
    engine::Ref<engine::Sprite> PressedSprite;
};

class PanelSprite final : public engine::Component {
public:
    static void Describe(engine::Type<PanelSprite>& type) { type.Field("panelSprite", &PanelSprite::panelSprite); }

    engine::Ref<engine::Sprite> panelSprite;
};

}  // namespace MusicVideo
