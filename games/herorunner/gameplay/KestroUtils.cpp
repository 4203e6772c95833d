/*
 * Gives gameplay code its ray tests, box and direction maths, shakes, coin bursts, smoothing and
 * tags. A coin burst is a chain of routines: `SpawnCrateCoins` starts `CrateCoins` on
 * GameplayManager, which starts one `SpawnCrateCoin` a frame and afterwards sends a single icon to
 * the HUD through `SpawnToHud` and `FlyToHud`, the last running on ApplicationManager. These
 * routines span many frames, so they test their references again after waiting. The smoothing
 * types carry velocity from call to call, so each smoothed value needs its own instance.
 */
#include "games/herorunner/gameplay/KestroUtils.h"

#include "container/Platform.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/effects/Oscillator.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/hero/KestroMagnet.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/ui/HudWindow.h"
#include "platform/input/Input.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "container/Debug.h"
#include "games/herorunner/level/GameplayManager.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace KestroUtils {

constexpr float kSnap = 0.01f;  ///< A smoothed value that moves this little this close to its target snaps to it.

namespace {

constexpr float kRayLength = 100, kTiny = 1e-5f, kTurn = 6.2831855f;
const engine::Color kRayColor{1, 0, 0, 1};

// A vector too short to have a direction becomes zero instead of being divided by almost nothing.
engine::Vec3 NormalizedOrZero(engine::Vec3 v) {
    const float length = v.Length();
    return length <= kTiny ? engine::Vec3{} : v / length;
}

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

// Each frame sets an offset from the stored start, so the shake cannot drift, and the start is
// restored at the end. x and y get separate random phases so that they do not swing in step.
// `stretch` is in radians a second: 62.8 makes about ten swings a second.
engine::Routine ShakeRoutine(engine::Ref<engine::Transform> target, float amplitude, float stretch, float duration) {
    if (!target) co_return;
    const engine::Vec3 start = target->localPosition();
    const float rx = engine::Random::Range(0.0f, kTurn), ry = engine::Random::Range(0.0f, kTurn);
    for (float elapsed = 0; elapsed < duration && target; elapsed += engine::Time::Delta()) {
        target->SetLocalPosition(start + engine::Vec3{amplitude * std::sin(stretch * (elapsed + rx)),
                                                      amplitude * std::sin(stretch * (elapsed + ry)), 0});
        co_await engine::EndOfFrame();
    }
    if (target) target->SetLocalPosition(start);
}

}  // namespace

int TRACK_LAYER() { return engine::Layers::Named("Track"); }
int INTERACTABLE_LAYER() { return engine::Layers::Named("Interactable"); }
engine::LayerMask TRACK_MASK() { return engine::Layers::Bit(TRACK_LAYER()); }
engine::LayerMask INTERACTABLE_MASK() { return engine::Layers::Bit(INTERACTABLE_LAYER()); }

// The ray starts one unit above `from`, so a point resting on the surface still finds it, but the
// distance is measured from `from` itself: standing on the ground gives 0, not 1. `direction` may
// have any length. A miss returns an infinite distance.
RayResult Raycast(engine::Vec3 from, engine::Vec3 direction, engine::LayerMask mask, bool draw) {
    const engine::Ray ray{from + engine::Vec3{0, 1, 0}, NormalizedOrZero(direction)};
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(ray, kRayLength, {.layers = mask});
    if (!hit) {
        if (draw) Debug::DrawRay(from, engine::Vec3{0, -1, 0} * kRayLength, kRayColor);
        return {.distance = std::numeric_limits<float>::infinity()};
    }
    if (draw) Debug::DrawLine(from, hit->point, kRayColor);
    return {true, engine::Distance(from, hit->point), hit->point, hit->normal};
}

// Without ground the height is 0, which is also a valid height; the infinite distance tells the
// two apart.
GroundResult GroundInfo(engine::Vec3 from) {
    const RayResult ground = Raycast(from, {0, -1, 0}, TRACK_MASK(), true);
    return {ground.distance, ground.hit ? ground.point.y : 0.0f, ground.normal};
}

// Unlike `GroundInfo`, the ray starts at the position itself, reaches only `tolerance` down and is
// not limited to the track layer.
GroundedResult IsGrounded(engine::Vec3 position, float tolerance) {
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast({position, {0, -1, 0}}, tolerance);
    if (!hit) return {};
    return {true, hit->point, hit->normal};
}

// With one choice a repeat cannot be avoided, so 0 is returned at once. Otherwise `maxAttempts`
// bounds the redraws, not the draws: 2 allows three draws in all, after which `ignore` itself may
// be returned.
int GetRandomIndexWithoutRepeat(int amount, int ignore, int maxAttempts) {
    if (amount == 1) return 0;
    int index = engine::Random::Range(0, amount);
    while (index == ignore && maxAttempts > 0) {
        --maxAttempts;
        index = engine::Random::Range(0, amount);
    }
    return index;
}

// Expects `from` below `to`, since their span is the divisor. From 10 to 20, a value of 15 gives
// 0.5, 8 gives 0 and 25 gives 1.
float NormalizeInRange(float value, float from, float to) {
    const float span = std::abs(to - from);
    return std::clamp(std::clamp(value - from, 0.0f, span) / span, 0.0f, 1.0f);
}

// The box is given by its centre and full size: centre 0 and size 2 span -1 to 1, so 1.5 becomes
// 1. Sizes must not be negative, as `std::clamp` needs the low bound first.
engine::Vec3 ClampWithBox(engine::Vec3 position, engine::Vec3 boxPosition, engine::Vec3 boxSize) {
    const engine::Vec3 low = boxPosition - boxSize / 2, high = boxPosition + boxSize / 2;
    return {std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y),
            std::clamp(position.z, low.z, high.z)};
}

// A point on a face counts as inside, because clamping leaves it where it is.
bool IsInsideBox(engine::Vec3 position, engine::Vec3 boxPosition, engine::Vec3 boxSize) {
    return ClampWithBox(position, boxPosition, boxSize) == position;
}

// `compare` picks the test: 1 or more asks for at least `value`, -1 or less for at most `value`,
// and 0 ignores the sign, so 0.9 accepts a target ahead or behind. `direction` is not normalized
// here; the result is a cosine only if it has unit length.
DotResult Dot(engine::Vec3 from, engine::Vec3 to, engine::Vec3 direction, float value, int compare) {
    const float dot = engine::Dot(NormalizedOrZero(to - from), direction);
    if (compare >= 1) return {dot >= value, dot};
    if (compare <= -1) return {dot <= value, dot};
    return {std::abs(dot) >= value, dot};
}

// Keeps the longest axis as a signed unit vector: {0.2, -0.9, 0.4} gives {0, -1, 0}. Ties go to x,
// then y, so a zero vector gives {1, 0, 0}.
engine::Vec3 AbsoluteDirection(engine::Vec3 direction) {
    const engine::Vec3 n = NormalizedOrZero(direction);
    const float x = std::abs(n.x), y = std::abs(n.y), z = std::abs(n.z);
    if (x >= y && x >= z) return {Sign(n.x), 0, 0};
    if (y >= z) return {0, Sign(n.y), 0};
    return {0, 0, Sign(n.z)};
}

engine::SceneObject& SpawnElement(const engine::SceneObject& pattern, engine::Vec3 position) {
    return engine::Clone(pattern, engine::Placement{nullptr, position, engine::Quat{}});
}

namespace {

constexpr float kIconDelay = 0.75f;
constexpr float kCoinSpread = 0.5f;
constexpr float kGrabDelay = 0.1f, kDropDelay = 2;
constexpr float kArrival = 0.1f, kIconSmoothing = 0.1f;
constexpr float kIconDrop = 0.1f;

// The pattern and curve are taken by value because the routine outlives the call that starts it.
engine::Routine SpawnCrateCoin(engine::Ref<engine::SceneObject> pattern, engine::Vec3 start, engine::Curve curve,
                               float force, bool autoCollect) {
    if (!pattern) co_return;
    engine::Ref<engine::SceneObject> coin = &SpawnElement(*pattern, start);
    coin->SetActive(true);
    // The collider and the Oscillator are off while the loop below sets the position; this routine
    // does not switch them on again.
    if (const engine::Ref<engine::Collider> collider = coin->GetComponentInChildren<engine::Collider>()) {
        collider->SetEnabled(false);
    }
    if (const engine::Ref<Oscillator> bob = coin->GetComponent<Oscillator>()) bob->SetEnabled(false);
    // Normalizing makes the throw `force` long at any spread: with force 5, a sideways draw of 0
    // lands 5 ahead, and 0.5 lands about 4.5 ahead and 2.2 aside.
    const engine::Vec3 direction = engine::Vec3{engine::Random::Range(-kCoinSpread, kCoinSpread), 0, 1}.Normalized();
    const engine::Vec3 end = start + direction * force;
    // The last key's time is the length of the flight. A curve without keys gives 0, which skips
    // the loop and its division.
    const float duration = curve.keys.empty() ? 0.0f : curve.keys.back().time;
    for (float elapsed = 0; elapsed < duration && coin;) {
        elapsed += engine::Time::Delta();
        const float p = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // The curve is read in seconds and gives height above the start. x and z use the clamped
        // share `p`, so a last frame that overshoots still ends exactly at `end`.
        coin->transform().SetPosition({engine::Math::Lerp(start.x, end.x, p), start.y + curve.Evaluate(elapsed),
                                       engine::Math::Lerp(start.z, end.z, p)});
        co_await engine::EndOfFrame();
    }
    if (!coin) co_return;
    if (!autoCollect) {
        co_await engine::Seconds(kDropDelay);
        if (coin) engine::Destroy(*coin);
        co_return;
    }
    co_await engine::Seconds(kGrabDelay);
    const engine::Ref<Player::Kestro> hero = LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr;
    if (coin && hero && hero->KestroMagnet) hero->KestroMagnet->ForceGrab(*coin, true);
}

engine::Routine CrateCoins(engine::Ref<engine::SceneObject> pattern, engine::Vec3 position, int amount,
                           engine::Curve curve, float force, bool autoCollect) {
    // One coin a frame; the pattern and the manager are tested each time because either may have
    // gone during the wait.
    for (int i = 0; i < amount && pattern && GameplayManager::Exists(); ++i) {
        GameplayManager::Instance()->StartRoutine(SpawnCrateCoin(pattern, position, curve, force, autoCollect));
        co_await engine::EndOfFrame();
    }
    // Counted from the last launch, not from a landing. One icon follows, whatever `amount` was.
    co_await engine::Seconds(kIconDelay);
    const engine::Ref<Player::Kestro> hero = LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr;
    if (!hero || !hero->Hud || !hero->Hud->BoltUIPrefab() || !hero->Hud->BoltsMeter()) co_return;
    const engine::Ref<VYK::WindowManager> windows =
        VYK::WindowManager::Exists() ? VYK::WindowManager::Instance() : nullptr;
    SpawnToHud(*hero->Hud->BoltUIPrefab(), hero->transform().position(),
               hero->Hud->BoltsMeter()->transform().position(), windows ? windows->MainCanvas() : nullptr,
               windows ? windows->UICamera() : nullptr, engine::Camera::Main(), hero->Hud->PsCoinsGlow());
}

engine::Routine FlyToHud(engine::Ref<engine::SceneObject> pattern, engine::Vec3 from, engine::Vec3 to,
                         engine::Ref<engine::Camera> uiCamera, engine::Ref<engine::Camera> worldCamera,
                         engine::Ref<engine::ParticleSystem> glow) {
    const engine::Ref<VYK::BaseWindow> hud = WindowEnum::HudWindow.Get();
    if (!hud || !pattern || hud->transform().ChildCount() == 0) co_return;
    engine::Ref<engine::SceneObject> icon = &engine::Clone(*pattern, hud->transform().Child(0));
    icon->SetActive(true);
    if (worldCamera && uiCamera) {
        // Goes from world to screen and back through the UI camera, so the icon starts over the
        // hero as seen on screen.
        icon->transform().SetPosition(uiCamera->ScreenToWorldPoint(worldCamera->WorldToScreenPoint(from)));
    }
    const engine::Vec2 destination{to.x, to.y - kIconDrop};
    engine::Vec2 velocity;
    const engine::Vec3 place = icon->transform().position();
    const float side = destination.x - place.x > 0.5f ? -1.0f : 1.0f;
    const engine::Vec3 goal{destination.x, destination.y, 0};
    const float first = engine::Distance(place, goal);
    const engine::Ref<Player::Kestro> hero = LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr;
    while (icon && LevelManager::Exists() && engine::Distance(icon->transform().position(), goal) > kArrival) {
        const float distance = engine::Distance(icon->transform().position(), goal);
        // The curve is read at the share of the way left: 2 of 8 units reads it at 0.25. The loop
        // is entered only when `first` exceeds `kArrival`, so the division is never by zero.
        const float curve = hero && hero->data ? hero->data->collectedEnergyCurve.Evaluate(distance / first) : 0.0f;
        const engine::Vec3 now = icon->transform().position();
        const engine::Vec2 next =
            engine::SmoothDamp(engine::Vec2{now.x, now.y}, engine::Vec2{side * curve, destination.y}, velocity,
                               kIconSmoothing, engine::Time::Delta());
        icon->transform().SetPosition({next.x, next.y, 0});
        co_await engine::EndOfFrame();
    }
    if (glow) glow->Emit(1);
    if (icon) engine::Destroy(*icon);
}

}  // namespace

void SpawnCrateCoins(const engine::SceneObject& pattern, engine::Vec3 position, int amount, const engine::Curve& curve,
                     float force, bool autoCollect) {
    if (!GameplayManager::Exists()) return;
    // The cast only lets the pattern be held as a reference that can be tested later; the routines
    // clone it and do not change it.
    GameplayManager::Instance()->StartRoutine(
        CrateCoins(const_cast<engine::SceneObject*>(&pattern), position, amount, curve, force, autoCollect));
}

// The canvas is ignored. With the HUD window closed the icon is dropped, not queued.
void SpawnToHud(const engine::SceneObject& pattern, engine::Vec3 from, engine::Vec3 to, engine::Ref<engine::Canvas>,
                engine::Ref<engine::Camera> uiCamera, engine::Ref<engine::Camera> worldCamera,
                engine::Ref<engine::ParticleSystem> hudGlowParticles) {
    if (!WindowEnum::HudWindow.IsOpen() || !ApplicationManager::Exists()) return;
    ApplicationManager::Instance()->StartRoutine(
        FlyToHud(const_cast<engine::SceneObject*>(&pattern), from, to, uiCamera, worldCamera, hudGlowParticles));
}

bool DeveloperKey(engine::Key key) {
    return OrvantContainer::AppPlatform::Platform::IsDebug() && engine::Input::KeyDown(key);
}

void Shake(engine::Transform& target, float amplitude, float stretch, float duration) {
    if (GameplayManager::Exists()) {
        GameplayManager::Instance()->StartRoutine(ShakeRoutine(target, amplitude, stretch, duration));
    }
}

}  // namespace KestroUtils

// Each axis has its own velocity and smoothing time. The step uses the frame's delta, so call it
// once a frame for each value.
engine::Vec3 Vector3SmoothDamp::Smooth(engine::Vec3 current, engine::Vec3 wanted, engine::Vec3 smoothTime) {
    const float delta = engine::Time::Delta();
    damp = {engine::Math::SmoothDamp(current.x, wanted.x, vel.x, smoothTime.x, delta),
            engine::Math::SmoothDamp(current.y, wanted.y, vel.y, smoothTime.y, delta),
            engine::Math::SmoothDamp(current.z, wanted.z, vel.z, smoothTime.z, delta)};
    return damp;
}

float FloatSmoothDamp::Smooth(float current, float wanted, float smoothTime) {
    const float smoothed = engine::Math::SmoothDamp(current, wanted, vel, smoothTime, engine::Time::Delta());
    // Both tests are needed: the first keeps a value rushing through its target from stopping
    // there, the second keeps a slow one from jumping the rest of the way. With a target of 5,
    // moving from 4.985 to 4.993 passes both and returns 5.
    const bool settled =
        std::abs(smoothed - damp) < KestroUtils::kSnap && std::abs(wanted - smoothed) < KestroUtils::kSnap;
    if (settled) vel = 0;
    damp = settled ? wanted : smoothed;
    return damp;
}

void KestroTag::Describe(engine::Type<KestroTag>& type) { type.Field("tagType", &KestroTag::tagType); }

KestroTag::TagEnum KestroTag::Tag() const {
    if (tagType == "none") return TagEnum::none;
    if (tagType == "EndRoomEntered") return TagEnum::EndRoomEntered;
    if (tagType == "ZaptorProjectile") return TagEnum::ZaptorProjectile;
    throw std::invalid_argument("There is no tag " + engine::Strings::Excerpt(tagType));
}

// Searches up through the parents, so a child's collider can find the tag on its root. No tag
// gives the same answer as a tag set to "none", while an unknown name throws.
KestroTag::TagEnum KestroTag::GetTag(const engine::SceneObject& object) {
    const engine::Ref<KestroTag> tag = object.GetComponentInParent<KestroTag>();
    return tag ? tag->Tag() : TagEnum::none;
}

}  // namespace Kestro
