#pragma once

#include <functional>

#include "platform/core/math/Vec.h"

namespace Kz9Tower {

enum class DamageType { KINETIC = 0, LASER = 1, EXPLOSIVE = 2, SPECIAL = 3, AIR_TO_AIR = 4 };

/// What an enemy is, as far as a hit is concerned.
struct HitTarget {
    float armor = 0;     ///< The enemy row's armour for the hit's damage type.
    float modArmor = 0;  ///< The summed "mod_armor" modifiers of its buffs.
    bool flier = false;
    bool camouflaged = false;
};

/// Hit points that a hit takes, before the clamp of the hit-point setter. Fliers take only air-to-air hits, and any
/// such hit defeats them; camouflaged enemies take only special hits. Returns 0 for a hit that does not count.
float DamageTaken(const HitTarget& target, float damage, DamageType type, float curHp);

/// The hit-point setter: a value at or below 0 leaves an already defeated enemy alone, anything else is clamped.
float ClampedHp(float value, float curHp, float maxHp);

/// Energy paid for a defeated enemy: the level's multiplier times the drop, rounded half to even.
int EnergyDrop(float levelMultiplier, float energyDrop);

/// What selling a tower gives back: 60 % of what was spent on it and its add-ons, truncated.
int SellValue(int accumulatedCost, int addOnsCost);

/// Where an enemy will be after some seconds; for a target standing still, its position.
using FuturePosition = std::function<engine::Vec3(float seconds)>;

/// A ballistic shot that rises `height` above its start and falls to `landingHeight`. `gravity` is the whole vertical
/// acceleration (negative). The aim is asked where the target will be when the shot lands.
engine::Vec3 LobVelocity(engine::Vec3 start, float landingHeight, float height, float gravity,
                         const FuturePosition& aim);

/// Seconds that such a shot flies.
float LobFlightTime(float startHeight, float landingHeight, float height, float gravity);

/// A straight shot at `speed`, led by a tenth more than the time that the target's present distance takes.
engine::Vec3 DirectShotVelocity(engine::Vec3 start, engine::Vec3 target, float speed, const FuturePosition& aim);

}  // namespace Kz9Tower
