/*
 * Points the camera and decides what a tap picks. Input arrives through events: one sets the mode,
 * another switches the looking on and off, and drags and taps come from the hub. In gyroscope mode
 * each frame copies the device's attitude to the camera, while in drag mode only OnDrag turns it.
 * LookAhead then casts a ray through the middle of the view and remembers what it met, and
 * OnUserTap acts on that memory, not on the tapped point.
 */
#include "games/detective/stage/GyroControlCamera.h"

#include "frameworks/stagekit/app/MainBase.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/core/Timer.h"
#include "platform/devices/MotionSensors.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace NivraOstrell {
namespace {

using engine::Gyroscope;
using engine::Quat;
using StageKit::MainBase;

constexpr float kMaxPitch = 30;
constexpr float kSightDistance = 1000;
constexpr float kGyroscopeDelay = 0.1f;
constexpr std::string_view kGyroscopeTimer = "SetCheck";

// Converts the sensor's right-handed rotation to a left-handed one by flipping z and w. This
// equals flipping x and y instead, since a quaternion and its negative are the same rotation.
Quat LeftHandedAttitude() {
    const Quat attitude = Gyroscope::Attitude();
    return {attitude.x, attitude.y, -attitude.z, -attitude.w};
}

bool IsTeaching() { return StageKit::ScreenManager::IsScreenOpen(SCREEN::TUTORIAL); }

}  // namespace

void GyroControlCamera::Describe(engine::Type<GyroControlCamera>& type) {
    type.Field("offsetRotation", &GyroControlCamera::offsetRotation);
}

// Angles read back run from 0 to 360, so looking up shows as values just under 360. Thus 40
// becomes 30, 320 becomes 330 and 350 stays. A drag may also push a small pitch below zero: 5 - 40
// gives -35, which the first test turns into 330.
float GyroControlCamera::ClampPitch(float degrees) {
    if (degrees < -kMaxPitch) return 360 - kMaxPitch;
    return degrees <= 270 ? std::min(degrees, kMaxPitch) : std::max(degrees, 360 - kMaxPitch);
}

void GyroControlCamera::OnStart() {
    Events().eventRecenter.Add(this, &GyroControlCamera::OnRecenter);
    Events().eventAllowRaycast.Add(this, [this](bool allow) { doRaycast = allow; });
    Events().eventChangeInput.Add(this, &GyroControlCamera::SetInput);
    Hub().eventTap.Add(this, &GyroControlCamera::OnUserTap);
    Hub().eventDoDrag.Add(this, &GyroControlCamera::OnDrag);
    SetInput(Mystery().inputType());
}

void GyroControlCamera::SetInput(INPUT_TYPE type) {
    // NONE leaves the current mode as it is.
    if (type == INPUT_TYPE::NONE) return;
    input = type;
    if (type == INPUT_TYPE::GYRO) {
        engine::Timer::After(kGyroscopeDelay, {this, &GyroControlCamera::SetCheck}, kGyroscopeTimer);
    } else {
        // A switch to dragging within the 0.1 second delay must drop the pending SetCheck, which
        // would otherwise turn following on again.
        engine::Timer::Cancel(*this, kGyroscopeTimer);
        followsGyroscope = false;
    }
}

void GyroControlCamera::SetCheck() {
    OnRecenter();
    followsGyroscope = Gyroscope::IsSupported();
}

void GyroControlCamera::OnRecenter() {
    if (Gyroscope::IsSupported()) transform().SetRotation(Quat::Euler(90, 0, 0) * LeftHandedAttitude());
}

void GyroControlCamera::OnUpdate() {
    if (MainBase::PAUSED()) return;
    if (followsGyroscope) CheckRotation();
    if (doRaycast && !IsTeaching()) LookAhead();
}

void GyroControlCamera::CheckRotation() {
    const Quat offset = Quat::Euler(offsetRotation + engine::Vec3{0, 180, 0});
    transform().SetLocalRotation(offset * Quat::Euler(0, 0, 180) * Quat::Euler(-90, 0, 0) * LeftHandedAttitude());
}

void GyroControlCamera::LookAhead() {
    // Cleared first, so that a ray that meets nothing leaves nothing to pick.
    curViewObject = nullptr;
    curSnackObject = nullptr;
    const auto hit =
        engine::Physics::Raycast(RequireComponent<engine::Camera>().ViewportPointToRay({0.5f, 0.5f}), kSightDistance);
    // A hit that has a physics body counts as nothing.
    if (!hit || hit->body) return;
    curViewObject = hit->object().GetComponent<ViewObject>();
    if (curViewObject) {
        curViewObject->DidView();
    } else {
        curSnackObject = hit->object().GetComponent<ViewSnacks>();
    }
}

void GyroControlCamera::OnUserTap(engine::Vec2 position) {
    if (input == INPUT_TYPE::NONE || MainBase::PAUSED() || IsTeaching()) return;
    if (!graphicRaycaster || !graphicRaycaster->IsActiveAndEnabled()) return;
    // Exactly one interface element under the finger counts as a tap on the scene. A second one,
    // such as a button on top, or none at all, makes the tap ignored.
    if (graphicRaycaster->Raycast(position).size() != 1) return;

    if (curViewObject) {
        curViewObject->InteractWithObject();
    } else if (curSnackObject) {
        curSnackObject->ClickedSnack();
    } else if (CoinFlip() && doRaycast) {
        NivraSoundManager::PlayIncorrectVO();
    }
}

void GyroControlCamera::OnDrag(float dx, float dy) {
    // Unlike taps, drags still work while the tutorial is open, as it asks for turns.
    if (input != INPUT_TYPE::DRAG || MainBase::PAUSED()) return;
    const engine::Vec3 angles = transform().eulerAngles();
    transform().SetEulerAngles({ClampPitch(angles.x + dy), angles.y - dx, 0});
}

}  // namespace NivraOstrell
