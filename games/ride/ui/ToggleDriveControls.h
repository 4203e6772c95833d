#pragma once

#include "games/ride/global/PlayerProgress.h"
#include "platform/tween/Ease.h"

namespace QBTrundleLine {

/// Chooses which group of on-screen drive controls is on screen, slides the others 500 below, and stores the choice.
/// Two layouts are offered: 1, the single stick (the default), and 0, a stick with direction buttons. The two-stick
/// and the button groups stay off screen.
class ToggleDriveControls final : public engine::Component {
public:
    static void Describe(engine::Type<ToggleDriveControls>& type);

    static constexpr int kStickAndButtons = 0;
    static constexpr int kSingleStick = 1;
    static constexpr float kOffScreenY = -500;

    /// Shows layout 0 or 1 and saves it; any other number changes nothing.
    void SetMode(int modeNum);
    /// Asks for the next layout, back to 0 after the last that `numberOfControlsAllowed` allows.
    void Toggle();

    void ShowJoysticks() { Slide(joysticks, joysticksStartingPos); }
    void HideJoysticks() { Slide(joysticks, joysticksOffScreenPos); }
    void ShowDriveButtons() { Slide(driveButtons, driveButtonStartingPos); }
    void HideDriveButtons() { Slide(driveButtons, driveButtonOffScreenPos); }
    void ShowJoyStickDirButtons() { Slide(joystickAndDirButtons, joystickAndDirButtonsStartingPos); }
    void HideJoyStickDirButtons() { Slide(joystickAndDirButtons, joystickAndDirButtonsOffScreenPos); }
    void ShowSingleJoystick() { Slide(singleJoystick, singleJoystickStartingPos); }
    void HideSingleJoystick() { Slide(singleJoystick, singleJoystickOffScreenPos); }

    int currentMode = kSingleStick;
    int numberOfControlsAllowed = 4;
    engine::Ref<engine::SceneObject> joysticks, driveButtons, joystickAndDirButtons, singleJoystick;
    float swapAnimationSpeed = 0.5f;  ///< Seconds a slide takes.
    engine::Ease swapAnimationEase = engine::Ease::OutQuad;
    engine::Ref<PlayerProgress> playerProgress;  ///< The game's record, found when not set. Absent: nothing is saved.

    engine::Vec3 singleJoystickStartingPos, singleJoystickOffScreenPos;
    engine::Vec3 joysticksStartingPos, joysticksOffScreenPos;
    engine::Vec3 driveButtonStartingPos, driveButtonOffScreenPos;
    engine::Vec3 joystickAndDirButtonsStartingPos, joystickAndDirButtonsOffScreenPos;

private:
    void OnStart() override;
    void Slide(const engine::Ref<engine::SceneObject>& group, engine::Vec3 to) const;
    engine::Ref<PlayerProgress> Progress();
};

}  // namespace QBTrundleLine
