#include "games/herorunner/gameplay/KestroUtils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "container/Debug.h"
#include "games/herorunner/level/GameplayManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace KestroUtils {

constexpr float kSnap = 0.01f;  ///< A smoothed value this close to its last one snaps to its target.

namespace {

constexpr float kRayLength = 100, kTiny = 1e-5f, kTurn = 6.2831855f;
const engine::Color kRayColor{1, 0, 0, 1};

engine::Vec3 NormalizedOrZero(engine::Vec3 v) {
    const float length = v.Length();
    return length <= kTiny ? engine::Vec3{} : v / length;
}

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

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

GroundResult GroundInfo(engine::Vec3 from) {
    const RayResult ground = Raycast(from, {0, -1, 0}, TRACK_MASK(), true);
    return {ground.distance, ground.hit ? ground.point.y : 0.0f, ground.normal};
}

GroundedResult IsGrounded(engine::Vec3 position, float tolerance) {
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast({position, {0, -1, 0}}, tolerance);
    if (!hit) return {};
    return {true, hit->point, hit->normal};
}

int GetRandomIndexWithoutRepeat(int amount, int ignore, int maxAttempts) {
    if (amount == 1) return 0;
    int index = engine::Random::Range(0, amount);
    while (index == ignore && maxAttempts > 0) {
        --maxAttempts;
        index = engine::Random::Range(0, amount);
    }
    return index;
}

float NormalizeInRange(float value, float from, float to) {
    const float span = std::abs(to - from);
    return std::clamp(std::clamp(value - from, 0.0f, span) / span, 0.0f, 1.0f);
}

engine::Vec3 ClampWithBox(engine::Vec3 position, engine::Vec3 boxPosition, engine::Vec3 boxSize) {
    const engine::Vec3 low = boxPosition - boxSize / 2, high = boxPosition + boxSize / 2;
    return {std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y),
            std::clamp(position.z, low.z, high.z)};
}

bool IsInsideBox(engine::Vec3 position, engine::Vec3 boxPosition, engine::Vec3 boxSize) {
    return ClampWithBox(position, boxPosition, boxSize) == position;
}

DotResult Dot(engine::Vec3 from, engine::Vec3 to, engine::Vec3 direction, float value, int compare) {
    const float dot = engine::Dot(NormalizedOrZero(to - from), direction);
    if (compare >= 1) return {dot >= value, dot};
    if (compare <= -1) return {dot <= value, dot};
    return {std::abs(dot) >= value, dot};
}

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

void Shake(engine::Transform& target, float amplitude, float stretch, float duration) {
    if (GameplayManager::Exists()) {
        GameplayManager::Instance()->StartRoutine(ShakeRoutine(target, amplitude, stretch, duration));
    }
}

}  // namespace KestroUtils

engine::Vec3 Vector3SmoothDamp::Smooth(engine::Vec3 current, engine::Vec3 wanted, engine::Vec3 smoothTime) {
    const float delta = engine::Time::Delta();
    damp = {engine::Math::SmoothDamp(current.x, wanted.x, vel.x, smoothTime.x, delta),
            engine::Math::SmoothDamp(current.y, wanted.y, vel.y, smoothTime.y, delta),
            engine::Math::SmoothDamp(current.z, wanted.z, vel.z, smoothTime.z, delta)};
    return damp;
}

float FloatSmoothDamp::Smooth(float current, float wanted, float smoothTime) {
    const float smoothed = engine::Math::SmoothDamp(current, wanted, vel, smoothTime, engine::Time::Delta());
    const bool settled = std::abs(smoothed - damp) < KestroUtils::kSnap;
    damp = settled ? wanted : smoothed;
    return damp;
}

void KestroTag::Describe(engine::Type<KestroTag>& type) { type.Field("tagType", &KestroTag::tagType); }

KestroTag::TagEnum KestroTag::Tag() const {
    if (tagType == "none") return TagEnum::none;
    if (tagType == "EndRoomEntered") return TagEnum::EndRoomEntered;
    if (tagType == "ZaptorProjectile") return TagEnum::ZaptorProjectile;
    throw std::invalid_argument("There is no tag " + tagType);
}

KestroTag::TagEnum KestroTag::GetTag(const engine::SceneObject& object) {
    const engine::Ref<KestroTag> tag = object.GetComponentInParent<KestroTag>();
    return tag ? tag->Tag() : TagEnum::none;
}

}  // namespace Kestro
