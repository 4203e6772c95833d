/*
 * Moves the race camera behind the ship in fixed steps, in two alternative styles, and hands the
 * camera over from the intro. Each follower blends from the camera's present pose towards a wanted
 * one and does nothing without a target. CameraController turns both on or off together, while
 * KillAnimator detaches the camera from its animated parent.
 */
#include "games/airracer/race/Cameras.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kRollShare = 0.25f;
constexpr float kLookDownDegrees = 10;

}  // namespace

void FollowCam::Describe(engine::Type<FollowCam>& type) {
    type.RunOrder(1)
        .Field("target", &FollowCam::target)
        .Field("defaultDistance", &FollowCam::defaultDistance)
        .Field("distanceDamp", &FollowCam::distanceDamp)
        .Field("rotationDamp", &FollowCam::rotationDamp);
}

void FollowCam::OnCreate() {
    if (!target) return;
    shipHolder = target->Find("ShipHolder");
    lookAtTarget = target->Find("ShipHolder/LookAtReference");
}

void FollowCam::OnFixedUpdate() {
    if (!target) return;
    Transform& camera = transform();
    // The offset turns with the ship: the default of 0, 2, -10 means 2 above and 10 behind in the
    // ship's own axes.
    const Vec3 desired = target->position() + target->rotation() * defaultDistance;
    // Covers a share of the remaining gap: a damp of 10 and a step of 0.02 seconds close 0.2 of
    // it.
    camera.SetPosition(Lerp(camera.position(), desired, distanceDamp * Time::Delta()));
    camera.LookAt(lookAtTarget->position(), target->up());

    const Quat look = Quat::LookRotation(target->position() - camera.position(), target->up());
    // LookAt has just aimed at the reference point, so this blends from that aim towards the ship
    // itself, not from the previous step's rotation.
    Quat rotation = Lerp(camera.rotation(), look, rotationDamp * Time::Delta());
    // This is the quaternion's z component, not an angle: 0.4 on the model gives 0.1 here.
    rotation.z = kRollShare * shipHolder->rotation().z;
    camera.SetRotation(rotation);
}

void SmoothFollow3D::Describe(engine::Type<SmoothFollow3D>& type) {
    type.RunOrder(1)
        .Field("target", &SmoothFollow3D::target)
        .Field("distance", &SmoothFollow3D::distance)
        .Field("height", &SmoothFollow3D::height)
        .Field("heightDamping", &SmoothFollow3D::heightDamping)
        .Field("rotationDamping", &SmoothFollow3D::rotationDamping);
}

void SmoothFollow3D::OnFixedUpdate() {
    if (!target) return;
    Transform& camera = transform();
    const Vec3 wantedPosition = target->position() + target->rotation() * Vec3{0, height, -distance};
    const Quat wantedRotation = target->rotation() * Quat::Euler(kLookDownDegrees, 0, 0);
    camera.SetLocalRotation(Lerp(camera.rotation(), wantedRotation, rotationDamping * Time::Delta()));
    camera.SetLocalPosition(Lerp(camera.position(), wantedPosition, heightDamping * Time::Delta()));
}

void CameraController::Describe(engine::Type<CameraController>& type) {
    type.Method("EnableCameraFollow", &CameraController::EnableCameraFollow);
}

void CameraController::EnableCameraFollow(bool value) {
    RequireComponent<FollowCam>().SetEnabled(value);
    RequireComponent<SmoothFollow3D>().SetEnabled(value);
}

void KillAnimator::Describe(engine::Type<KillAnimator>& type) {
    type.Field("camera", &KillAnimator::camera).Method("Kill", &KillAnimator::Kill);
}

void KillAnimator::Kill() {
    camera->transform().SetParent(nullptr);
    Destroy(GetComponent<Animator>());
}

}  // namespace TQVarlowRacer
