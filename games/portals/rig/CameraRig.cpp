#include "games/portals/rig/CameraRig.h"

#include <algorithm>

#include "games/portals/global/GameManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Pointers.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kPitchLimit = 90;
constexpr float kNoDirection = 0.00001f;
// A finger's movement is already a distance, so a drag turns the view by the same angle however long the frames are:
// as it does at sixty frames a second, which the sensitivity is set for.
constexpr float kDragFrameSeconds = 1.f / 60;

bool MayWalk() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->playerProgress && manager->playerProgress->data.cookies.tappedDoorOnce;
}
}  // namespace

void CameraDolly::Describe(Type<CameraDolly>& type) {
    type.Field("moveSpeed", &CameraDolly::moveSpeed)
        .Field("rotResetDuration", &CameraDolly::rotResetDuration)
        .Field("isMoving", &CameraDolly::isMoving)
        .Field("targetZ", &CameraDolly::targetZ)
        .Field("isLobby", &CameraDolly::isLobby)
        .Method("SetCameraTargetZ", [](CameraDolly& dolly, float z) { dolly.SetCameraTargetZ(z, false); });
}

void CameraDolly::SetCameraTargetZ(float val, bool lobby) {
    isLobby = lobby;
    isMoving = true;
    targetZ = val;
}

Ref<FirstPersonController> CameraDolly::Walker() const { return GetComponent<FirstPersonController>(); }

// The rig stands in line with the doorway in the lobby, where the scene puts it.
void CameraDolly::OnCreate() { doorwayX = transform().position().x; }

void CameraDolly::OnUpdate() {
    if (!isMoving) return;
    const Vec3 at = transform().position();
    const float step = moveSpeed * Time::Delta();
    // A rig walked aside first comes back in line with the doorway, so that it passes through the door and not
    // through the wall beside it, where the portal would never see the camera cross.
    if (at.x != doorwayX) {
        transform().SetPosition(MoveTowards(at, {doorwayX, at.y, at.z}, step));
        return;
    }
    if (at.z != targetZ) {
        transform().SetPosition(MoveTowards(at, {at.x, at.y, targetZ}, step));
        return;
    }
    isMoving = false;
    if (!isLobby) return;
    StartRoutine(AnimateRotationTowards(transform(), Quat::Identity, rotResetDuration));
    if (transform().ChildCount() > 0) {
        StartRoutine(AnimateRotationTowards(transform().Child(0), Quat::Identity, rotResetDuration));
    }
    if (const Ref<FirstPersonController> walker = Walker()) walker->ResetCameraPitch();
    isLobby = false;
}

Routine CameraDolly::AnimateRotationTowards(Ref<Transform> target, Quat rot, float dur) {
    const Quat start = target->rotation();
    for (float t = 0; t < dur; t += Time::Delta()) {
        target->SetRotation(Slerp(start, rot, t / dur));
        co_await NextFrame();
    }
    target->SetRotation(rot);
    if (const Ref<FirstPersonController> walker = Walker()) walker->FinishedResetting();
}

void FirstPersonController::Describe(Type<FirstPersonController>& type) {
    type.Field("cameraTransform", &FirstPersonController::cameraTransform)
        .Field("characterController", &FirstPersonController::characterController)
        .Field("lookJoystick", &FirstPersonController::lookJoystick)
        .Field("moveJoystick", &FirstPersonController::moveJoystick)
        .Field("cameraSensitivityOrvant", &FirstPersonController::cameraSensitivityOrvant)
        .Field("cameraSensitivityDevice", &FirstPersonController::cameraSensitivityDevice)
        .Field("moveSpeed", &FirstPersonController::moveSpeed)
        .Field("moveInputDeadZone", &FirstPersonController::moveInputDeadZone)
        .Method("ResetCameraPitch", &FirstPersonController::ResetCameraPitch)
        .Method("FinishedResetting", &FirstPersonController::FinishedResetting);
}

void FirstPersonController::ResetCameraPitch() {
    resetting = true;
    cameraPitch = 0;
}

// The phone has no look stick: a finger drives the look.
void FirstPersonController::OnStart() {
    rightFingerId = -1;
    isEditor = false;
    if (lookJoystick) lookJoystick->object().SetActive(false);
}

void FirstPersonController::OnUpdate() {
    if (!MayWalk() || resetting) return;
    if (isEditor && lookJoystick) {
        lookInput = lookJoystick->direction() * cameraSensitivityOrvant * Time::Delta();
        LookAround();
    } else if (ReadLookFinger()) {
        LookAround();
    }
    Move();
}

bool FirstPersonController::LandsOnTheMoveStick(const Touch& touch) const {
    if (!moveJoystick) return false;
    const SceneObject& stick = moveJoystick->object();
    for (Ref<SceneObject> under = Pointers::ObjectUnder(touch.fingerId); under; under = under->parent()) {
        if (under.Get() == &stick) return true;
    }
    return false;
}

// A finger that lifts in the frame of its last moves still turns the view by them: a quick flick ends that way.
bool FirstPersonController::ReadLookFinger() {
    bool looks = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // A finger that lands has not moved: the turn of the last drag's last frame is not made again. One that
            // lands on the move stick walks: were it the look's too, every push ahead would tilt the view up.
            if (rightFingerId == -1 && !LandsOnTheMoveStick(touch)) {
                rightFingerId = touch.fingerId;
                lookInput = Vec2::Zero;
            }
            continue;
        }
        if (touch.fingerId != rightFingerId) continue;
        const bool moved = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended;
        lookInput = moved ? touch.delta * cameraSensitivityDevice * kDragFrameSeconds : Vec2::Zero;
        looks = true;
        if (touch.IsLifted()) rightFingerId = -1;
    }
    return looks || rightFingerId != -1;
}

void FirstPersonController::LookAround() {
    cameraPitch = std::clamp(cameraPitch - lookInput.y, -kPitchLimit, kPitchLimit);
    if (cameraTransform) cameraTransform->SetLocalRotation(Quat::Euler(cameraPitch, 0, 0));
    transform().Rotate({0, lookInput.x, 0});
}

void FirstPersonController::Move() {
    moveInput = moveJoystick ? moveJoystick->direction() : Vec2::Zero;
    if (moveInput.SqrLength() <= moveInputDeadZone || !characterController) return;
    const Vec2 step = moveInput.Normalized() * moveSpeed * Time::Delta();
    characterController->Move(transform().right() * step.x + transform().forward() * step.y);
}

void JoystickController::Describe(Type<JoystickController>& type) {
    type.Field("lookJoystick", &JoystickController::lookJoystick)
        .Field("moveJoystick", &JoystickController::moveJoystick)
        .Field("cam", &JoystickController::cam)
        .Field("moveSpeed", &JoystickController::moveSpeed)
        .Field("rotationDist", &JoystickController::rotationDist);
}

void JoystickController::OnUpdate() {
    MoveJoyStick();
    LookJoyStick();
}

void JoystickController::LookJoyStick() {
    if (lookJoystick) rotation = {-lookJoystick->vertical(), lookJoystick->horizontal()};
}

void JoystickController::MoveJoyStick() {
    if (!moveJoystick) return;
    const Vec3 direction{moveJoystick->horizontal(), 0, moveJoystick->vertical()};
    const Vec3 step = direction.Length() > kNoDirection ? direction.Normalized() : Vec3::Zero;
    transform().SetPosition(transform().position() + step * moveSpeed);
}

}  // namespace Portals
