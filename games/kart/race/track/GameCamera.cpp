/*
 * Places the chase camera after the kart has moved, in `OnLateUpdate`. Each pass blends the
 * waypoints' camera frames into `currFrame`, adds the rail node's own offsets, and eases the
 * sideways offset and the height towards the result, while the roll goes through an elastic value.
 * `ForceCamera` sets the eased values directly. The view angle runs on a separate timer, started
 * by `OnSpeedBoost` and turned back by `UpdateFov`.
 */
#include "games/kart/race/track/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "games/kart/race/session/Hud.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/utils/Shaker.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr float kBackToNormalFov = 0.8f;
constexpr float kSameRotation = 0.999999f;
constexpr std::string_view kWater = "WaterCollision";

void ShowWaterVignetteIn(const engine::Collider& water, bool show) {
    if (water.object().name() != kWater) return;
    if (const engine::Ref<Hud> hud = Hud::instance()) hud->ShowWaterVignette(show);
}

float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
// Quick at first, then settling: 0 gives 0, 0.5 gives 0.875 and 1 gives 1.
float CubicOut(float x) { return (x - 1) * (x - 1) * (x - 1) + 1; }
float SineOut(float x) { return std::sin(x * engine::Math::kPi / 2); }

float LocalHeight(const engine::Ref<engine::SceneObject>& part) {
    return part ? part->transform().localPosition().y : 0;
}

}  // namespace

void GameCamera::Describe(engine::Type<GameCamera>& type) {
    type.Field("height", &GameCamera::height)
        .Field("distance", &GameCamera::distance)
        .Field("xOffsetFactor", &GameCamera::xOffsetFactor)
        .Field("pitch", &GameCamera::pitch)
        .Field("heightDamping", &GameCamera::heightDamping)
        .Field("xOffsetDamping", &GameCamera::xOffsetDamping)
        .Field("rollMass", &GameCamera::rollMass)
        .Field("rollMaxSpeed", &GameCamera::rollMaxSpeed)
        .Field("fovIncrease", &GameCamera::fovIncrease);
}

void GameCamera::OnCreate() {
    cameraComp = GetComponent<engine::Camera>();
    if (!cameraComp) cameraComp = object().GetComponentInChildren<engine::Camera>();
    // `iniFov` is the resting view angle: boosts widen from it and `UpdateFov` returns to it.
    if (cameraComp) iniFov = tgFov = oldFov = cameraComp->fieldOfView;
    shakerComp = cameraComp ? cameraComp->object().GetComponent<Zipwick::Shaker>() : nullptr;
    currRoll = ElasticFloat(rollMass, rollMaxSpeed);
    currRoll.isAngle = true;
    // No rail node yet, so the first late update with the kart on a node takes up that node's
    // camera frame.
    currNode = -1;
    prevFrame = currFrame = nextFrame = {};
    camFrameTime = 4;
}

void GameCamera::OnTriggerEnter(engine::Collider& other) { ShowWaterVignetteIn(other, true); }

void GameCamera::OnTriggerExit(engine::Collider& other) { ShowWaterVignetteIn(other, false); }

void GameCamera::ForceCamera() {
    if (!tgVehicle) return;
    // The eased values are set outright, so the next late update goes on from here instead of
    // swinging in from old ones. A timer of 0 also ends any blend, and `nextFrame` then counts in
    // full.
    horizontalOffset = tgVehicle->horizontal * xOffsetFactor;
    currHeight = height;
    camFrameTimer = 0;
    const engine::Transform& kart = tgVehicle->sceneObject->transform();
    transform().SetPosition(kart.position() - kart.forward() * (distance + currFrame.zOffset) + kart.up() * currHeight +
                            kart.right() * horizontalOffset);
}

void GameCamera::AdjustHeight(const Vehicle& vehicle, float step) {
    // Added past the damping; later updates ease the height back towards its target.
    if (tgVehicle.Get() == &vehicle) currHeight += step;
}

void GameCamera::OnLateUpdate() {
    if (!tgVehicle || !tgVehicle->sceneObject) return;
    const float dt = engine::Time::Delta();
    Vehicle& kart = *tgVehicle;
    if (kart.SplineNode() != currNode) OnChangeWaypoint();
    if (camFrameTimer > 0) camFrameTimer -= dt;
    // The share runs from 0 to 1 as the timer runs down: with 1 s left of 4 it is 0.75.
    currFrame.SetValuesFromInterpolation(prevFrame, nextFrame, 1 - camFrameTimer / camFrameTime);

    const SplineNode node = kart.GetRailNode();
    const float lateral = currFrame.xOffset + kart.horizontal * xOffsetFactor + node.camPosOffset.x;
    // Closes a share of the gap per frame: at a damping of 10, a frame of 0.02 s closes a fifth.
    // The clamp keeps a frame longer than 0.1 s from overshooting.
    horizontalOffset += (lateral - horizontalOffset) * Clamp01(dt * xOffsetDamping);
    // The kart's bobbing is followed, but not what lifts it off the road nor the mud's rattle.
    const float bobbing = LocalHeight(kart.relativeX) + LocalHeight(kart.relativeY) -
                          kart.Effects().GetEffectsHeight() - kart.TrembleHeight;
    const float up = bobbing + currFrame.yOffset + node.camPosOffset.y + height;
    currHeight += (up - currHeight) * Clamp01(dt * heightDamping);

    const engine::Transform& pose = kart.sceneObject->transform();
    const engine::Vec3 forward = pose.forward();
    const engine::Vec3 upward = pose.up();
    // Positive z offsets bring the camera closer: a distance of 13 with a frame offset of 2 leaves
    // it 11 behind the kart.
    transform().SetPosition(pose.position() - forward * (distance - currFrame.zOffset - node.camPosOffset.z) +
                            upward * currHeight + pose.right() * horizontalOffset);

    // The kart's rotation turned about its right axis, forward towards up, by the pitch.
    const float p = pitch + currFrame.pitch - node.camRotOffset.x;
    // This pose looks along the kart's up axis, a quarter turn from the kart's own. Turning part
    // of the way there is the pitch: 9 degrees of 90 is a share of 0.1. A negative pitch gives a
    // negative share and dips the view, which is why the slerp is unclamped.
    const engine::Quat above = engine::Quat::LookRotation(upward, -forward);
    // Rounding can push the dot product past 1, where `acos` gives no number. Nearly equal
    // rotations count as an angle of 0, which the division below must not meet.
    const float dot = std::min(std::abs(engine::Dot(pose.rotation(), above)), 1.f);
    const float theta = dot > kSameRotation ? 0 : 2 * std::acos(dot) * engine::Math::kRadToDeg;
    engine::Quat rotation =
        theta == 0 ? above : engine::SlerpUnclamped(pose.rotation(), above, std::min(1.f, p / theta));
    rotation = rotation * engine::Quat::Euler({0, currFrame.yaw + node.camRotOffset.y, 0});

    const engine::Vec3 euler = rotation.EulerAngles();
    // Only the roll is smoothed; pitch and yaw follow the kart at once, so the angles are taken
    // apart and put together again.
    currRoll.Target(euler.z + currFrame.roll + node.camRotOffset.z);
    currRoll.Update(dt);
    transform().SetRotation(engine::Quat::Euler({euler.x, euler.y, currRoll.Value()}));
    UpdateFov(dt);
}

void GameCamera::OnChangeWaypoint() {
    // Noted before the early returns, so a node without an active frame is looked up once, and the
    // blend under way carries on.
    currNode = tgVehicle->SplineNode();
    const auto race = RailsGame::instance();
    if (!race) return;
    const std::vector<CameraFrame>& frames = race->Track().Waypoints().CameraFrames();
    if (currNode < 0 || currNode >= static_cast<int>(frames.size())) return;
    const CameraFrame& frame = frames[static_cast<std::size_t>(currNode)];
    if (!frame.isActive) return;
    // Starts from what is shown now, not from the last target, so a blend cut short by the next
    // waypoint does not jump.
    prevFrame = currFrame;
    nextFrame = frame;
    camFrameTimer = camFrameTime;
}

void GameCamera::OnSpeedBoost(float time) {
    if (!cameraComp) return;
    fovTimer = fovTime = time;
    // With a resting angle of 60 and an increase of 25, half of the time gives 60 + 25 * 0.875,
    // about 81.9. A boost during another starts from the angle reached so far.
    tgFov = iniFov + fovIncrease;
    oldFov = cameraComp->fieldOfView;
    fovProgFunction = [this] { return CubicOut(1 - fovTimer / fovTime); };
}

// Car effects are what keep a boost going; with none active the view narrows back.
void GameCamera::UpdateFov(float deltaTime) {
    if (!cameraComp) return;
    const bool boosting = tgVehicle && tgVehicle->Effects().HasBoost();
    // Lowering `tgFov` to `iniFov` makes this condition false, so the narrowing starts once and
    // its timer is not reset on every frame.
    if (cameraComp->fieldOfView > iniFov && tgFov > iniFov && !boosting) {
        fovTimer = fovTime = kBackToNormalFov;
        tgFov = iniFov;
        oldFov = cameraComp->fieldOfView;
        fovProgFunction = [this] { return SineOut(1 - fovTimer / fovTime); };
    }
    if (fovTimer <= 0 || !fovProgFunction) return;
    // Stopping at exactly 0 makes the last progress 1, so the view lands on `tgFov` before the
    // check above ends the change.
    fovTimer = std::max(fovTimer - deltaTime, 0.f);
    cameraComp->fieldOfView = oldFov + (tgFov - oldFov) * Clamp01(fovProgFunction());
}

}  // namespace Zipwick
