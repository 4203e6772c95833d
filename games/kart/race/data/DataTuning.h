#pragma once

#include <array>
#include <string>

#include "games/kart/race/data/ConfigReaders.h"

namespace Zipwick {

/// Three points of the distance-to-volume curve of sounds placed on the track. Each sound takes a copy.
struct DataSpatialSound {
    DataSpatialSound() = default;
    explicit DataSpatialSound(const engine::Json& table);

    float minDistance = 0, minDistanceVol = 0, midDistance = 0, midDistanceVol = 0, maxDistance = 0, maxDistanceVol = 0,
          doppler = 0;
};

/// The thresholds of three trophies.
struct DataAchievements {
    DataAchievements() = default;
    explicit DataAchievements(const engine::Json& table);

    int wickedlyFastTracks = 0, vehiclesToHit = 0, turboAmount = 0;
};

/// One kind of missile.
struct DataProjectile {
    DataProjectile() = default;
    explicit DataProjectile(const engine::Json& table);

    std::string projectileId;
    int pattern = 0;
    float speed = 0, handling = 0, halfWidth = 0, frontLength = 0, backLength = 0, maxDistance = 0, visionForward = 0;
    std::string hitFx, sfxShoot, sfxHit, sfxMove;
};

/// How an effect on a kart changes its collisions.
enum class CollisionChange { None, Replace, Multiply };

/// One effect that a power-up or a hazard puts on a kart.
struct DataCarEffect {
    DataCarEffect() = default;
    explicit DataCarEffect(const engine::Json& table);

    std::string effectId;
    float duration = 0;
    int reapply = 0;
    float addMaxSpeed = 0, addAccel = 0, addHandling = 0, impulseFactor = 0, maxImpulse = 0;
    bool strongBoost = false;
    float scaleDistance = 0, scaledDuration = 0, scaledAddMaxSpd = 0, halfWidth = 0, frontLength = 0, backLength = 0;
    int hitboxType = 0;
    std::string hitboxArg;
    int maxTargets = 0;
    float distForward = 0, distBackward = 0, delay = 0;
    std::string targetEffect;
    bool invincible = false;
    float slipFactor = 0;
    bool affectsInvulnerable = false;
    float colHalfWidth = 0, colFrontLength = 0, colBackLength = 0;
    CollisionChange collisionType = CollisionChange::None;
    std::string sfxStart, sfxLoop, sfxStop;
};

/// A row of the chances of the shared power-ups, from this distance behind the leader on.
struct DataPowerupGlobal {
    static constexpr int kCount = 10;  ///< Power-ups 1 to 10.

    DataPowerupGlobal() = default;
    explicit DataPowerupGlobal(const engine::Json& table);

    int distance = 0;
    std::array<float, kCount> chance{};  ///< Element n - 1 is the weight of power-up n.
};

/// A row of the chances of the series' own power-ups.
struct DataPowerupExclusive {
    static constexpr int kFirst = 11;
    static constexpr int kCount = 27;  ///< Power-ups 11 to 37.

    DataPowerupExclusive() = default;
    explicit DataPowerupExclusive(const engine::Json& table);

    int distance = 0;
    std::array<float, kCount> chance{};  ///< Element n - 11 is the weight of power-up n.
};

}  // namespace Zipwick
