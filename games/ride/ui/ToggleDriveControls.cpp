/*
 * Swaps groups of on-screen controls by sliding them between two recorded positions. OnStart
 * records those positions and then applies the stored layout through SetMode, which later layout
 * changes also go through. SetMode moves the groups first, then updates `currentMode` and writes
 * the choice to the player's record when there is one.
 */
#include "games/ride/ui/ToggleDriveControls.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace QBTrundleLine {

using namespace engine;

namespace {

/// Records where a group stands as its place on screen, and the same place 500 lower as its place off screen.
void Remember(const Ref<SceneObject>& group, Vec3& starting, Vec3& offScreen) {
    // A group the scene leaves out keeps its positions unset, which does no harm because Slide
    // skips it too.
    if (!group) return;
    starting = group->transform().position();
    // The height off screen is absolute: a group standing at y 120 goes to y -500, a move of 620,
    // with x and z kept.
    offScreen = {starting.x, ToggleDriveControls::kOffScreenY, starting.z};
}

}  // namespace

void ToggleDriveControls::Describe(Type<ToggleDriveControls>& type) {
    type.Field("currentMode", &ToggleDriveControls::currentMode)
        .Field("numberOfControlsAllowed", &ToggleDriveControls::numberOfControlsAllowed)
        .Field("joysticks", &ToggleDriveControls::joysticks)
        .Field("driveButtons", &ToggleDriveControls::driveButtons)
        .Field("joystickAndDirButtons", &ToggleDriveControls::joystickAndDirButtons)
        .Field("singleJoystick", &ToggleDriveControls::singleJoystick)
        .Field("swapAnimationSpeed", &ToggleDriveControls::swapAnimationSpeed)
        .Field("swapAnimationEase", &ToggleDriveControls::swapAnimationEase)
        .Field("playerProgress", &ToggleDriveControls::playerProgress)
        .Method("SetMode", &ToggleDriveControls::SetMode)
        .Method("Toggle", &ToggleDriveControls::Toggle)
        .Method("ShowJoysticks", &ToggleDriveControls::ShowJoysticks)
        .Method("HideJoysticks", &ToggleDriveControls::HideJoysticks)
        .Method("ShowDriveButtons", &ToggleDriveControls::ShowDriveButtons)
        .Method("HideDriveButtons", &ToggleDriveControls::HideDriveButtons)
        .Method("ShowJoyStickDirButtons", &ToggleDriveControls::ShowJoyStickDirButtons)
        .Method("HideJoyStickDirButtons", &ToggleDriveControls::HideJoyStickDirButtons)
        .Method("ShowSingleJoystick", &ToggleDriveControls::ShowSingleJoystick)
        .Method("HideSingleJoystick", &ToggleDriveControls::HideSingleJoystick);
}

// On start rather than on enable, so that the record has been loaded by then.
void ToggleDriveControls::OnStart() {
    // The positions must be recorded before SetMode runs, since its slides would otherwise head
    // for places not yet known and the starting places would be lost.
    Remember(singleJoystick, singleJoystickStartingPos, singleJoystickOffScreenPos);
    Remember(joysticks, joysticksStartingPos, joysticksOffScreenPos);
    Remember(driveButtons, driveButtonStartingPos, driveButtonOffScreenPos);
    Remember(joystickAndDirButtons, joystickAndDirButtonsStartingPos, joystickAndDirButtonsOffScreenPos);
    SetMode(Progress() ? Progress()->data.cookies.joystickNum : Cookies{}.joystickNum);
}

void ToggleDriveControls::SetMode(int modeNum) {
    // Leaving before the first slide keeps the groups, `currentMode` and the record in step when
    // the number is not a layout.
    if (modeNum != kStickAndButtons && modeNum != kSingleStick) return;
    HideJoysticks();
    HideDriveButtons();
    if (modeNum == kSingleStick) {
        HideJoyStickDirButtons();
        ShowSingleJoystick();
    } else {
        ShowJoyStickDirButtons();
        HideSingleJoystick();
    }
    currentMode = modeNum;
    // Without a record the layout still changes, and `currentMode` alone holds it.
    if (!Progress()) return;
    Progress()->data.cookies.joystickNum = modeNum;
    Progress()->Save();
}

void ToggleDriveControls::Toggle() {
    // The stored choice takes precedence over `currentMode`, which counts only when there is no
    // record.
    int next = (Progress() ? Progress()->data.cookies.joystickNum : currentMode) + 1;
    // With two controls allowed, 1 steps to 2, which is past the last index 1, and wraps to 0.
    if (next > numberOfControlsAllowed - 1) next = 0;
    currentMode = next;
    SetMode(next);
    Debug::Log(fmt::format("currentMode: {}", next));
}

void ToggleDriveControls::Slide(const Ref<SceneObject>& group, Vec3 to) const {
    if (group) Tween::Move(group->transform(), to, swapAnimationSpeed).SetEase(swapAnimationEase);
}

Ref<PlayerProgress> ToggleDriveControls::Progress() {
    // Only a successful search is kept, so a record that appears later is still found by the next
    // call.
    if (!playerProgress) playerProgress = FindComponent<PlayerProgress>();
    return playerProgress;
}

}  // namespace QBTrundleLine
