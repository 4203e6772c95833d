/*
 * Moves and turns the ride's cameras, mostly by easing: a step covers a share of the remaining
 * way, speed times frame time held to at most 1, so motion slows as it nears its goal. While the
 * tray is open, the god view's gesture parts are enabled; with it closed and the drive controls
 * showing, the rig turns its camera towards the vehicle instead. Pinch zoom places a camera
 * between two markers, and the restraints bound it in the late update, after the moves made in the
 * update.
 */
#include "games/ride/camera/Cameras.h"

#include "games/ride/play/PlayController.h"
#include "games/ride/tray/TrayController.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/input/Input.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kMoveToShare = 2;  ///< Shares of the way a second, towards a target that the rig follows.
}

void CameraFollowController::Describe(Type<CameraFollowController>& type) {
    type.Field("objectToFollow", &CameraFollowController::objectToFollow)
        .Field("offset", &CameraFollowController::offset)
        .Field("followSpeed", &CameraFollowController::followSpeed)
        .Field("lookSpeed", &CameraFollowController::lookSpeed);
}

// The look uses the position from before the move.
void CameraFollowController::OnFixedUpdate() {
    if (!objectToFollow) return;
    const Transform& target = *objectToFollow;
    const float seconds = Time::Delta();
    const Vec3 toTarget = target.position() - transform().position();
    // At the target's own position there is no direction to look in, so the rotation stays as it
    // is.
    if (toTarget.SqrLength() > 0) {
        const Quat look = Quat::LookRotation(toTarget, Vec3::Up);
        // At a speed of 10 and a step of 0.02 seconds the share is 0.2, a fifth of the remaining
        // turn; the clamp keeps a long step from overshooting.
        transform().SetRotation(engine::Lerp(transform().rotation(), look, Math::Clamp01(lookSpeed * seconds)));
    }
    // The offset runs along the target's own axes, so a negative z stays behind it however it
    // turns.
    const Vec3 goal =
        target.position() + target.forward() * offset.z + target.right() * offset.x + target.up() * offset.y;
    transform().SetPosition(Lerp(transform().position(), goal, Math::Clamp01(followSpeed * seconds)));
}

void CameraPinchZoom::Describe(Type<CameraPinchZoom>& type) {
    type.Field("cameraTransform", &CameraPinchZoom::cameraTransform)
        .Field("nearTransform", &CameraPinchZoom::nearTransform)
        .Field("farTransform", &CameraPinchZoom::farTransform)
        .Field("inertia", &CameraPinchZoom::inertia)
        .Field("nearClamp", &CameraPinchZoom::nearClamp)
        .Field("mobileSensitivity", &CameraPinchZoom::mobileSensitivity);
}

void CameraPinchZoom::OnUpdate() {
    if (Input::TouchCount() != 2) return;
    const Touch& first = Input::GetTouch(0);
    const Touch& second = Input::GetTouch(1);
    const float now = (first.position - second.position).Length();
    // Taking each finger's last movement off its position gives the earlier gap: a spread from 200
    // to 300 pixels is 100, which at a sensitivity of 0.0001 adds 0.01 to the zoom.
    const float before = ((first.position - first.delta) - (second.position - second.delta)).Length();
    Zoom((now - before) * mobileSensitivity);
}

void CameraPinchZoom::Zoom(float distance) {
    // With nearClamp at 0.1 the amount stops at 0.9, so the goal stays a tenth of the way short of
    // the near marker.
    amount = Math::Clamp(amount + distance, 0, 1 - nearClamp);
    if (!cameraTransform || !nearTransform || !farTransform) return;
    const Vec3 far = farTransform->position();
    const Vec3 goal = far + (nearTransform->position() - far) * amount;
    // One call covers only part of the way, so when the calls stop the camera rests where it is,
    // even short of the goal.
    cameraTransform->SetPosition(Lerp(cameraTransform->position(), goal, Math::Clamp01(inertia * Time::Delta())));
}

void CameraPositionRestraints::Describe(Type<CameraPositionRestraints>& type) {
    type.Field("cameraTransform", &CameraPositionRestraints::cameraTransform)
        .Field("xPosMin", &CameraPositionRestraints::xPosMin)
        .Field("xPosMax", &CameraPositionRestraints::xPosMax)
        .Field("zPosMin", &CameraPositionRestraints::zPosMin)
        .Field("zPosMax", &CameraPositionRestraints::zPosMax);
}

void CameraPositionRestraints::OnLateUpdate() {
    if (!cameraTransform) return;
    Vec3 at = cameraTransform->position();
    // Only x and z are bounded; the height passes through, which leaves the zoom free to change
    // it.
    at.x = Math::Clamp(at.x, xPosMin, xPosMax);
    at.z = Math::Clamp(at.z, zPosMin, zPosMax);
    cameraTransform->SetPosition(at);
}

void GodViewCameraRig::Describe(Type<GodViewCameraRig>& type) {
    type.Field("twistRotateAxis", &GodViewCameraRig::twistRotateAxis)
        .Field("dragToMove", &GodViewCameraRig::dragToMove)
        .Field("cameraPinchZoom", &GodViewCameraRig::cameraPinchZoom)
        .Field("cameraPositionRestraints", &GodViewCameraRig::cameraPositionRestraints)
        .Field("camera", &GodViewCameraRig::camera)
        .Field("speed", &GodViewCameraRig::speed)
        .Field("trayController", &GodViewCameraRig::trayController)
        .Field("cameraFollowOffset", &GodViewCameraRig::cameraFollowOffset)
        .Method("StopFollowingTarget", &GodViewCameraRig::StopFollowingTarget);
}

// The camera was hidden while it last turned, from wherever the rig stood, so it looks at the target at once: a tray
// opened straight away stops all turning, and would leave the view over the meadow at the sky.
void GodViewCameraRig::JumpToPosition(Transform& target) {
    // With the flag left set, OnUpdate would go on pulling the rig towards the earlier target.
    targeting = false;
    const Vec3 at = target.position();
    transform().SetPosition({at.x, transform().position().y, at.z});
    // The look is measured from the camera's position, so the rig moves first; a share of 1 makes
    // the whole turn at once.
    TurnTowards(target, 1);
}

void GodViewCameraRig::TurnTowards(const Transform& target, float share) {
    if (!camera) return;
    Transform& view = camera->transform();
    const Vec3 look = target.position() - view.position() + cameraFollowOffset;
    if (look.SqrLength() > 0) view.SetRotation(Slerp(view.rotation(), Quat::LookRotation(look), share));
}

// Only records the target: the rig itself moves in OnUpdate, a share of the way each frame.
void GodViewCameraRig::FollowTarget(Transform& target) {
    targeting = true;
    targetTransform = target;
    if (dragToMove) dragToMove->SetEnabled(false);
}

void GodViewCameraRig::StopFollowingTarget() {
    if (dragToMove) dragToMove->SetEnabled(true);
    // The flag alone ends the move; targetTransform keeps its last value.
    targeting = false;
}

// Makes one eased step across the ground, keeping the rig's own height, so it has to be called
// each frame to arrive. A frame of 0.02 seconds covers 4 percent of what remains.
void GodViewCameraRig::MoveToPosition(Transform& target) {
    const float share = Math::Clamp01(kMoveToShare * Time::Delta());
    const Vec3 at = transform().position();
    const Vec3 goal = target.position();
    transform().SetPosition({Math::Lerp(at.x, goal.x, share), at.y, Math::Lerp(at.z, goal.z, share)});
}

void GodViewCameraRig::OnUpdate() {
    const Ref<PlayController> play = PlayController::Instance();
    // A rig without a tray counts as having a closed one.
    const bool open = trayController && trayController->maximized;
    lockOntarget = !open && play && play->uiControlsToShow && play->uiControlsToShow->IsActive();
    const auto enable = [open](const auto& part) {
        if (part) part->SetEnabled(open);
    };
    enable(twistRotateAxis);
    enable(dragToMove);
    enable(cameraPinchZoom);
    enable(cameraPositionRestraints);
    // lockOntarget is true only when play exists, so it needs no second test here.
    if (lockOntarget && play->vehicleController) {
        TurnTowards(play->vehicleController->transform(), Math::Clamp01(speed * Time::Delta()));
        // Watching the vehicle takes the place of moving to a target; a move under way resumes
        // once the lock ends.
        return;
    }
    if (targeting && targetTransform) MoveToPosition(*targetTransform);
}

void CameraFacingBillboard::Describe(Type<CameraFacingBillboard>& type) {
    type.Field("m_Camera", &CameraFacingBillboard::m_Camera);
}

void CameraFacingBillboard::OnLateUpdate() {
    // Looked up again each frame until a main camera exists.
    if (!m_Camera) m_Camera = Camera::Main();
    if (!m_Camera) return;
    const Transform& view = m_Camera->transform();
    // Copying the view's directions, not aiming at the camera's position, keeps the sign parallel
    // to the screen, even at its edges or when the camera rolls.
    transform().SetRotation(Quat::LookRotation(view.forward(), view.up()));
}

}  // namespace QBTrundleLine
