/*
 * Moves the gameplay camera after the hero, centres the world's bend on the hero's z, and shakes
 * the gameplay and HUD cameras. OnStart finds the hero and aims the camera. From then on the fixed
 * step picks a wanted height, adds the asset's offset and damps the camera toward the result,
 * while OnUpdate sends the bend to the shaders. The wanted height carries over between steps, so a
 * step that leaves it alone keeps the camera level. Shakes are routines that displace the local
 * position and put it back when they finish.
 */
#include "games/herorunner/cameras/KestroCamera.h"

#include <cmath>
#include <numbers>

#include "games/herorunner/app/GameData.h"
#include "games/herorunner/hero/KestroAnimation.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/hero/KestroWebSling.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Shader.h"

namespace Kestro {
namespace {

constexpr float kGrounded = 0.05f;
constexpr float kLevelChange = 0.1f;
constexpr float kSwingFollowSeconds = 0.5f;
constexpr float kSpeedSmoothing = 0.1f;
constexpr float kLowOnScreen = 0.1f, kScreenSpan = 0.4f;
constexpr float kTurn = 6.2831855f;

}  // namespace

void WorldBend::Set(float horizontalSize, float verticalSize, float horizontalOffset, float verticalOffset) {
    engine::ShaderValues& globals = engine::Shader::Globals();
    globals.SetFloat("_BendHorizontalSize", horizontalSize);
    globals.SetFloat("_BendVerticalSize", verticalSize);
    globals.SetFloat("_BendHorizontalOffset", horizontalOffset);
    globals.SetFloat("_BendVerticalOffset", verticalOffset);
}

void KestroCameraData::Describe(engine::Type<KestroCameraData>& type) {
    type.Field("offset", &KestroCameraData::offset)
        .Field("lookAtOffset", &KestroCameraData::lookAtOffset)
        .Field("limitX", &KestroCameraData::limitX)
        .Field("limitY", &KestroCameraData::limitY)
        .Field("smoothXSpeed", &KestroCameraData::smoothXSpeed)
        .Field("smoothYSpeed", &KestroCameraData::smoothYSpeed);
}

void KestroCamera::Shake::Describe(engine::Type<Shake>& type) {
    type.Field("amplitude", &Shake::amplitude).Field("stretch", &Shake::stretch).Field("duration", &Shake::duration);
}

void KestroCamera::Describe(engine::Type<KestroCamera>& type) {
    type.Field("defaultShake", &KestroCamera::defaultShake)
        .Field("intenseShake", &KestroCamera::intenseShake)
        .Field("data", &KestroCamera::data)
        .Method("StopFollowing", &KestroCamera::StopFollowing)
        .Method("ShakeDefault", &KestroCamera::ShakeDefault)
        .Method("ShakeIntense", &KestroCamera::ShakeIntense)
        .Method("HardLookAtTarget", &KestroCamera::HardLookAtTarget);
}

// Without a hero this gives the origin, and OnUpdate then centres the bend on z = 0.
engine::Vec3 KestroCamera::PlayerPosition() const { return target ? target->transform().position() : engine::Vec3{}; }

// Keeps just the distance along the run: a hero at (0.4, 2, 30) gives (0, 0, 30).
engine::Vec3 KestroCamera::BoxPosition() const { return engine::Vec3::Forward * PlayerPosition().z; }

void KestroCamera::OnCreate() { myCamera = object().GetComponentInChildren<engine::Camera>(engine::Inactive::Include); }

void KestroCamera::OnStart() {
    if (LevelManager::Exists()) target = LevelManager::Instance()->Kestro;
    HardLookAtTarget();
}

// Places the camera without damping. The rotation is set here and not in OnFixedUpdate, so the
// angle chosen now lasts while the camera follows. With the default offsets, a hero at (0, 0, 10)
// puts the camera at (0, 4, 6), looking at (0, 0, 17).
void KestroCamera::HardLookAtTarget() {
    if (!target || !data) return;
    wantedCameraPosition = PlayerPosition() + data->offset;
    transform().SetPosition(wantedCameraPosition);
    transform().LookAt(PlayerPosition() + data->lookAtOffset);
}

void KestroCamera::OnUpdate() {
    if (!isFollowing || !LevelManager::Exists() || !LevelManager::Instance()->LevelData) return;
    const engine::Vec2 bending = LevelManager::Instance()->LevelData->bending;
    const float z = PlayerPosition().z;
    WorldBend::Set(bending.x, bending.y, z, z);
}

void KestroCamera::OnFixedUpdate() {
    if (!isFollowing || !target || !data) return;
    const float step = engine::Time::Delta();
    webslingIntroTimer += step;
    const float distance = target->GroundInfo.distance, ground = target->GroundInfo.height;
    const int jumps = target->MovementModule ? target->MovementModule->JumpCount() : 0;
    const bool swinging = target->WebSlingModule && target->WebSlingModule->IsActive;
    const bool highJump = jumps >= 1 && distance >= data->limitY;
    const bool edgeFall = jumps < 1 && distance > kGrounded;
    // `lockHeight` holds the ground height at the last lock, so a step up from 0 to 0.3 counts as
    // a new level once, not on every step. A jump that stays under `limitY` over level ground
    // meets none of the three conditions and leaves the camera's height alone.
    if (!lockHeightToTarget && !swinging && (highJump || edgeFall || std::abs(ground - lockHeight) > kLevelChange)) {
        lockHeightToTarget = true;
        lockHeight = ground;
    }
    // This must follow the test above: a grounded hero on a new level stores that height there and
    // is released here in the same step.
    if (distance <= kGrounded) lockHeightToTarget = false;

    const engine::Vec3 hero = PlayerPosition();
    if (swinging) {
        const bool inDoubleJump = target->AnimationModule && target->AnimationModule->InDoubleJump();
        // For the first half second of a swing the camera keeps its height, or follows a double
        // jump; after that it settles to height 0 plus the offset. The timer restarts because
        // steps without a swing set it to 0.
        if (webslingIntroTimer >= kSwingFollowSeconds) {
            wantedCameraHeight = 0;
        } else if (inDoubleJump) {
            wantedCameraHeight = hero.y;
        }
    } else {
        webslingIntroTimer = 0;
        // The jump count matters at take-off: a hero who has jumped but is still within
        // `kGrounded` of the ground no longer pulls the camera up.
        if (lockHeightToTarget || (distance <= kGrounded && jumps < 1)) wantedCameraHeight = hero.y;
    }
    // `limitX` must not be negative, as std::clamp needs its lower bound first. With 0.5, a hero
    // at x = 1.2 is followed as if at 0.5.
    wantedTargetPosition = {std::clamp(hero.x, -data->limitX, data->limitX), wantedCameraHeight, hero.z};
    wantedCameraPosition = wantedTargetPosition + data->offset;

    float wantedSmoothing = data->smoothYSpeed.max;
    const bool falling = target->Rigidbody && target->Rigidbody->velocity().y < 0;
    if (falling && myCamera) {
        const float onScreen = myCamera->WorldToViewportPoint(hero).y;
        // A falling hero low in the picture moves the smoothing toward `min`. With the default 0.1
        // to 0.4, a viewport height of 0.3 gives t = 0.5 and a smoothing of 0.25; at 0.5 or higher
        // it stays at `max`.
        const float t = std::clamp((onScreen - kLowOnScreen) / kScreenSpan, 0.0f, 1.0f);
        wantedSmoothing = data->smoothYSpeed.min + (data->smoothYSpeed.max - data->smoothYSpeed.min) * t;
    }
    smoothSpeedY = heightSpeedDamp.Smooth(smoothSpeedY, wantedSmoothing, kSpeedSmoothing);
    const engine::Vec3 next =
        positionDamp.Smooth(transform().position(), wantedCameraPosition, {data->smoothXSpeed, smoothSpeedY, 0});
    // The damped z is dropped, so the camera never lags along the run.
    transform().SetPosition({next.x, next.y, hero.z + data->offset.z});
}

void KestroCamera::ShakeDefault() {
    // Both kinds of shake share one handle, so a running default shake also blocks an intense one.
    if (!shaking.IsRunning()) shaking = StartRoutine(Shaking(defaultShake));
}

void KestroCamera::ShakeIntense() {
    if (!shaking.IsRunning()) shaking = StartRoutine(Shaking(intenseShake));
}

// Takes the settings by value: the routine keeps its own copy across frames, and later edits to
// the fields don't reach a running shake.
engine::Routine KestroCamera::Shaking(Shake shake) {
    const engine::Vec3 start = transform().localPosition();
    const float rx = engine::Random::Range(0.0f, kTurn), ry = engine::Random::Range(0.0f, kTurn);
    for (float elapsed = 0; elapsed < shake.duration; elapsed += engine::Time::Delta()) {
        // Random phases keep x and y from moving alike. Offsets are taken from `start`, not from
        // the last position, so they don't add up and stay within `amplitude` on both axes.
        transform().SetLocalPosition(start + engine::Vec3{std::sin(shake.stretch * (elapsed + rx)),
                                                          std::sin(shake.stretch * (elapsed + ry)), 0} *
                                                 shake.amplitude);
        co_await engine::EndOfFrame();
    }
    transform().SetLocalPosition(start);
}

void KestroHudCamera::Describe(engine::Type<KestroHudCamera>& type) {
    type.Field("amplitude", &KestroHudCamera::amplitude)
        .Field("duration", &KestroHudCamera::duration)
        .Method("ShakeDefault", &KestroHudCamera::ShakeDefault)
        .Method("EndShake", &KestroHudCamera::EndShake);
}

void KestroHudCamera::OnCreate() {
    myCamera = object().GetComponent<engine::Camera>();
    originalPosition = transform().localPosition();
}

void KestroHudCamera::ShakeDefault() {
    if (shaking.IsRunning()) return;
    StopAllRoutines();
    shaking = StartRoutine(PlayCameraShakeAnimation(amplitude, duration));
}

engine::Routine KestroHudCamera::PlayCameraShakeAnimation(float shakeAmplitude, float shakeDuration) {
    if (!myCamera) co_return;
    // Read again for this shake, so the camera returns to where it stood just before, even if it
    // has moved since OnCreate.
    originalPosition = transform().localPosition();
    for (float elapsed = 0, left = shakeDuration; elapsed < left;) {
        transform().SetLocalPosition(originalPosition + engine::Random::InsideSphere() * shakeAmplitude);
        left -= engine::Time::Delta();
        elapsed += engine::Time::Delta();
        co_await engine::EndOfFrame();
    }
    transform().SetLocalPosition(originalPosition);
}

void KestroHudCamera::EndShake() {
    StopAllRoutines();
    // A stopped routine doesn't reach its own last line, so the position is restored here.
    transform().SetLocalPosition(originalPosition);
    shaking = {};
}

}  // namespace Kestro
