/*
 * Works out each frame where the camera stands and what it looks at. ChangeMode keeps the old and
 * the new settings, and Update blends the two until the time is up, then uses the new ones alone.
 * Hand-held sway and shake are kept apart from the view, so neither builds up in it. The field of
 * view also decides how much width the camera keeps.
 */
#include "games/flyingrunner/camera/CameraManager.h"

#include <algorithm>

#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/effects/WorldTurnManager.h"
#include "games/flyingrunner/levels/LaneData.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr Vec3 kFlyersHead{0, 0.25f, 0.25f};
constexpr Vec2 kSwayRadiansPerSecond{2, 5};
constexpr float kSwayReach = 0.1f;
constexpr float kShakePerSecondLeft = 0.2f;

/// Held upright, a field of view as narrow as the power-up driver's close-up would take in little more than the width
/// of what it looks at, and on the way into and out of it the camera passes close above the flyer, which would then
/// fill the width. The narrower the field than normal play's, the more width the camera keeps (seeing more height
/// instead): from a field of 50 degrees down, as much as a tablet held sideways sees. Normal play keeps its height.
constexpr float kNormalFieldOfView = CameraData{}.fov;
constexpr float kWidestCloseFieldOfView = 50;
constexpr float kCloseKeptAspect = 4.f / 3;

// Gives 0 at the normal field of view or wider, 4/3 at 50 degrees or narrower, and 2/3 halfway
// between. The normal field has to be wider than 50 degrees for this to hold.
float KeptAspectAt(float fieldOfView) {
    const float closeness =
        std::clamp((kNormalFieldOfView - fieldOfView) / (kNormalFieldOfView - kWidestCloseFieldOfView), 0.f, 1.f);
    return kCloseKeptAspect * closeness;
}
}  // namespace

CameraManager::CameraManager(Camera& camera, Transform& flyer, WorldTurnManager& turns)
    : camera(camera), flyer(flyer), turns(turns) {}

void CameraManager::ChangeMode(const CameraData& data, float duration, QZV::EaseDelegate curve) {
    previous = std::exchange(current, data);
    // A duration of 0 cuts straight to the new mode: Update then skips Blend, so the curve is
    // never given a length of 0.
    blendLeft = blendLength = duration;
    ease = curve;
}

void CameraManager::SetFocusTarget(float duration, Vec3 offset, Ref<SceneObject> target, float fov, float handcam) {
    ChangeMode(
        {.mode = CAMERA_MODE::FOCUS_TARGET, .offset = offset, .fov = fov, .handcam = handcam, .focusTarget = target},
        duration);
}

// A short shake does not cut off a longer one: with 0.5 seconds left, a request for 0.2 changes
// nothing.
void CameraManager::ScreenShake(float duration) { shakeLeft = std::max(shakeLeft, duration); }

void CameraManager::Update(float dt) {
    AdvancePhase(swayPhase.x, kSwayRadiansPerSecond.x * dt);
    AdvancePhase(swayPhase.y, kSwayRadiansPerSecond.y * dt);
    if (blendLeft > 0) {
        Blend(dt);
    } else {
        view = Calculate(current, dt);
        SetFieldOfView(current.fov);
        CalculateHandcam(current.handcam);
    }
    Shake(dt);
}

void CameraManager::Blend(float dt) {
    blendLeft -= dt;
    const auto eased = [this](float from, float to) {
        // The curve takes the time gone by, the start, the change and the full length. With 0.5
        // seconds left of 2, it is asked for the point at 1.5.
        return ease(blendLength - blendLeft, from, to - from, blendLength);
    };
    // Both ends are worked out afresh each frame, so the blend keeps up with a moving flyer and a
    // spin goes on turning at either end.
    const View from = Calculate(previous, dt);
    const View to = Calculate(current, dt);
    const float share = eased(0, 1);
    view = {Lerp(from.position, to.position, share), Lerp(from.target, to.target, share)};
    CalculateHandcam(eased(previous.handcam, current.handcam));
    SetFieldOfView(eased(previous.fov, current.fov));
}

void CameraManager::SetFieldOfView(float degrees) {
    camera->fieldOfView = degrees;
    // Set along with the field of view, so the kept width changes smoothly through a blend instead
    // of jumping at its end.
    camera->keepsWidthBelowAspect = KeptAspectAt(degrees);
}

// Although const, this moves on the spin in the `data` passed to it, so each set of settings
// should be passed only once a frame.
CameraManager::View CameraManager::Calculate(CameraData& data, float dt) const {
    const Vec3 player = flyer->position();
    const Vec3 stand = player + data.offset;
    switch (data.mode) {
        case CAMERA_MODE::FOLLOW: return CalculateFollow(data.offset);
        case CAMERA_MODE::TARGET_PLAYER: return {stand, player + kFlyersHead};
        case CAMERA_MODE::FOCUS_TARGET:
            // Without a target the camera looks straight ahead from where it stands.
            return {stand, data.focusTarget ? data.focusTarget->transform().position() : stand + Vec3::Forward};
        case CAMERA_MODE::SPIN: {
            data.spin += data.spinSpeed * dt;
            // The spin is counted in turns: 0.25 is a quarter turn. At 0 the direction is (0, 0,
            // 1), which puts the camera behind the flyer by the length of the offset.
            const Vec3 phase = data.spin * kFullTurn;
            const Vec3 around{std::sin(phase.x), std::sin(phase.y), std::cos(phase.z)};
            return {player - around * data.offset.Length(), player + kFlyersHead};
        }
    }
    return view;
}

CameraManager::View CameraManager::CalculateFollow(Vec3 offset) const {
    const Vec3 player = flyer->position();
    const float restHeight = LaneData::OffsetY() + LaneData::kCenterHeight;
    // The anchor follows the flyer only in part, so the flyer moves about within the picture. At x
    // 5 and 2 above the rest height, the anchor is at x 3 and 2 above it.
    const Vec3 anchor{0.6f * player.x, restHeight + 1 + 0.5f * (player.y - restHeight), player.z};
    const Vec3 base = anchor + offset;
    const Vec3 pull = player.WithZ(base.z) - base;
    const Vec3 bend{turns->turnRate(), turns->slope(), 0};
    // The target takes more of the turn and slope than the position does, 0.5 against 0.125, so
    // the camera looks into the bend.
    return {base + 0.25f * pull + 0.125f * bend, anchor + 0.3f * pull + 0.5f * bend};
}

void CameraManager::CalculateHandcam(float strength) {
    const auto [x, y] = swayPhase;
    // Each axis adds two waves of at most 1, so the sway stays within 0.2 times the strength.
    sway = Vec3{std::sin(x) + std::cos(y), std::cos(x) + std::sin(y), 0} * (kSwayReach * strength);
}

void CameraManager::Shake(float dt) {
    // Cleared first, so the last offset does not remain once the shake is over.
    shake = {};
    if (shakeLeft <= 0) return;
    shakeLeft -= dt;
    // The reach shrinks with the time left, so the shake fades out: 0.5 seconds left allow 0.1
    // either way.
    const float reach = kShakePerSecondLeft * shakeLeft;
    shake = {QZV::Random::RandomFloat(-reach, reach), QZV::Random::RandomFloat(-reach, reach), 0};
}

}  // namespace Jetvane
