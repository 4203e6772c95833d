#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "frameworks/musicvideo/menus/SpriteSets.h"

namespace MusicVideo {

/// Beside a button's image, animator and event trigger: shows that a finger is on it. Hidden while one is, it comes
/// back at rest.
class AnimateBtnScale final : public CopyComponent {
public:
    static void Describe(engine::Type<AnimateBtnScale>& type);

    void SetBool() { ShowPressed(true); }
    void ResetBool() { ShowPressed(false); }
    /// They show from the next pointer event on.
    void SetSprites(const ButtonSprites& sprites);

    std::string animationBool;  ///< The animator's parameter.
    engine::Ref<engine::Sprite> overSprite;
    engine::Ref<engine::Sprite> normalSprite;

private:
    void OnStart() override;
    void OnDisable() override;
    void ShowPressed(bool pressed);

    bool isShownPressed = false;
};

/// Beside a button, its image and its animator: makes the button vanish, and brings it back.
class BlowUpButton final : public engine::Component {
public:
    static void Describe(engine::Type<BlowUpButton>& type);

    // These two also stop and restart the animator.
    void BlowUp();
    void Reset();

    void Hide() { SetShown(false); }
    void ReadyTest() { SetShown(true); }
    /// Hides it for a moment.
    engine::Routine TestBlowUp();

private:
    void SetShown(bool shown);
};

/// Beside an animator: plays its state "borderFlash".
class BorderFlash final : public CopyComponent {
public:
    static void Describe(engine::Type<BorderFlash>& type);

    void Flash();
};

}  // namespace MusicVideo
