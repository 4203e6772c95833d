#pragma once

#include "frameworks/musicvideo/menus/SpriteSets.h"

namespace MusicVideo {

// Each dresses the image beside it from a template's sprite set, once, as it is created.

class ImageCreator final : public engine::Component {
public:
    static void Describe(engine::Type<ImageCreator>& type);

    const std::vector<engine::Ref<engine::Sprite>>& GetImageSprites() const;

    engine::Ref<engine::SceneObject> ImagePrefab;  ///< Has an `ImageSprite`.
    bool setNativesize = true;
    bool isAnimated = false;  ///< Also sets the override sprite.
    bool isColored = false;
    bool isBookend = false;  ///< Has an `AspectRatioCalc` beside it.

private:
    void OnCreate() override;
};

/// Also gives its sprites to the `AnimateBtnScale` beside it.
class ButtonCreator final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonCreator>& type);

    engine::Ref<engine::SceneObject> ButtonPrefab;  ///< Has `ButtonSprites`.

private:
    void OnCreate() override;
};

class PanelCreator final : public engine::Component {
public:
    static void Describe(engine::Type<PanelCreator>& type);

    engine::Ref<engine::SceneObject> PanelPrefab;  ///< Has a `PanelSprite`.

private:
    void OnCreate() override;
};

}  // namespace MusicVideo
