/*
 * Free functions for combat sums: damage and hit points, energy and sale values, and launch
 * velocities for lobbed and straight shots. They keep no state, and the caller passes the target's
 * movement in as a function of time.
 */
#include "games/towerdefence/data/Combat.h"

#include <algorithm>
#include <cmath>

namespace Kz9Tower {
namespace {

constexpr float kSellShare = 0.6f;
constexpr float kLeadMargin = 1.1f;
constexpr float kNoDistance = 0.00001f;

}  // namespace

// The flier test comes first, so camouflage does not matter for a flier. Otherwise both armours
// multiply: 100 damage against armor 0.5 and modArmor 0.2 leaves 0.5 * 100 * 0.8 = 40.
float DamageTaken(const HitTarget& target, float damage, DamageType type, float curHp) {
    if (target.flier) return type == DamageType::AIR_TO_AIR ? curHp : 0;
    if (target.camouflaged && type != DamageType::SPECIAL) return 0;
    return (1 - target.armor) * damage * (1 - target.modArmor);
}

float ClampedHp(float value, float curHp, float maxHp) {
    if (value <= 0 && curHp == 0) return curHp;
    return std::clamp(value, 0.0f, maxHp);
}

int EnergyDrop(float levelMultiplier, float energyDrop) {
    return static_cast<int>(std::nearbyint(levelMultiplier * energyDrop));  // The default mode rounds half to even.
}

int SellValue(int accumulatedCost, int addOnsCost) {
    return static_cast<int>(static_cast<float>(accumulatedCost + addOnsCost) * kSellShare);
}

// Gravity must be negative, and the peak no lower than the landing height, or a root has no real
// value. With gravity -10, height 5 and level ground, it takes 1 s up and 1 s down.
float LobFlightTime(float startHeight, float landingHeight, float height, float gravity) {
    const float rise = std::sqrt(-2 * gravity * height);
    return -std::sqrt((startHeight - landingHeight + height) * (-2 * gravity)) / gravity - rise / gravity;
}

engine::Vec3 LobVelocity(engine::Vec3 start, float landingHeight, float height, float gravity,
                         const FuturePosition& aim) {
    const float rise = std::sqrt(-2 * gravity * height);
    const float flight = LobFlightTime(start.y, landingHeight, height, gravity);
    const engine::Vec3 point = aim(flight);
    const engine::Vec2 across{point.x - start.x, point.z - start.z};
    const float distance = across.Length();
    // A target straight above or below has no direction across; zero avoids dividing by nothing.
    const engine::Vec2 direction = distance > kNoDistance ? across * (1 / distance) : engine::Vec2{};
    const float speed = distance / flight;
    return {direction.x * speed, rise, direction.y * speed};
}

engine::Vec3 DirectShotVelocity(engine::Vec3 start, engine::Vec3 target, float speed, const FuturePosition& aim) {
    const float lead = engine::Distance(start, target) / speed * kLeadMargin;
    return (aim(lead) - start).Normalized() * speed;
}

}  // namespace Kz9Tower
