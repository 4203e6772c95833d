#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "frameworks/musicvideo/menus/Creators.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

/// Steps an `ImageCreator`'s image through the sprites of its set, with a pop and a fade.
class ImageChange final : public CopyComponent {
public:
    static void Describe(engine::Type<ImageChange>& type);

    /// Shows the next sprite, with the effects.
    void ChangeImageSprite();
    /// Shows that sprite, and changes nothing else.
    void SetImageSprite(int index) { image().sprite = imageSprites.at(index); }
    /// Makes that sprite the next one.
    void UpdateImageIndex(int index) { imageIndex = std::max(index, 0) - 1; }

    engine::Ref<ImageCreator> targetImageCreator;
    std::vector<engine::Ref<engine::Sprite>> imageSprites;  ///< The set's are appended.
    int imageIndex = 0;
    bool fadeEffect = false;
    bool hasTarget = false;  ///< The image is transparent at every sprite but `target`.
    int target = 0;

    // The copy's `Pop` says which of these apply.
    bool scaleX = false;
    bool scaleY = false;
    float startScale = 0;   ///< Where the pop settles.
    float targetScale = 0;  ///< Where it begins.
    bool scaledUp = false;
    float scaleDownTo = 0;

private:
    struct Motion {
        bool alongX, alongY;
        float from, to;
    };

    void OnCreate() override;
    void OnStart() override;

    engine::Image& image() const { return targetImageCreator->RequireComponent<engine::Image>(); }
    void TakeSprites();
    Motion PopMotion() const;
    void PopIn();

    engine::Tween fade;
};

/// Lets an animation show the sprites of an `ImageCreator`'s set by their numbers.
class AnimationSpriteInjector final : public CopyComponent {
public:
    static void Describe(engine::Type<AnimationSpriteInjector>& type);

    void CycleSprite(int index) { targetImage->overrideSprite = cycleSprites.at(index); }

    engine::Ref<engine::Image> targetImage;
    std::vector<engine::Ref<engine::Sprite>> cycleSprites;  ///< The set's are appended.

private:
    void OnStart() override;
};

}  // namespace MusicVideo
