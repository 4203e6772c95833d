#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/kart/race/data/ConfigReaders.h"

namespace Zipwick {

inline constexpr int kDifficulties = 3;  ///< Easy, medium, hard.
inline constexpr int kSeriesCount = 14;  ///< The shows whose characters race; content names them.

/// The values that all karts share.
struct DataVehicleCommon {
    DataVehicleCommon() = default;
    explicit DataVehicleCommon(const engine::Json& table);

    int numberOfOpponents = 0;
    float startingSpeed = 0, gravity = 0;
    std::array<float, kDifficulties> curveCounterHandling{};
    float timeForDrift = 0, afterDriftTurnTime = 0, timeForDriftBoost = 0;
    float speedAfterCrash = 0, minSpeedAfterCrash = 0, crashDistanceStraight = 0, crashDistanceTurning = 0;
    float crashTurnDeaccelTime = 0;
    // Derived from the weight range and the crash ranges, which are not kept.
    float maxWeightDelta = 0, crashAvgSpeed = 0, crashSpeedFactor = 0, crashAvgDistance = 0, crashDistanceFactor = 0;
    bool crashInvincibilityPerCar = false;
    float timeForCrashInvincibility = 0;
    float maxDistBeforeJump = 0;  ///< Before a ramp's end, from where an air trick counts.
    float maxTimeBeforeJump = 0;  ///< After leaving a ramp, while an air trick still counts.
    float airtrickTime = 0, turboCoinsRequired = 0, overMaxSpeedDeaccel = 0, speedAfterTumble = 0;
    float tumbleDuration = 0, mudMaxSpeedFactor = 0, mudDeaccel = 0, iceTurnTimeMultiplier = 0, warningTime = 0;
    float voCooldownTime = 0, voCooldownTimeAI = 0;
    float aiUpgradeFactor = 0;  ///< The share of an upgrade's gain that a computer's kart gets.
    int gemsToUnlock = 0;       ///< Lifetime coins for each racer unlocked.
};

/// One racer and its kart.
struct DataVehicle {
    enum class Stat { Accel, MaxSpeed, Handling, Weight };
    enum class State { Unlocked, Locked, ComingSoon, Unavailable };
    static constexpr int kStats = 4;
    /// How often each stat can be upgraded; a racer's cost list prices each of these steps.
    static constexpr int kUpgradeLevels = 3;

    DataVehicle() = default;
    DataVehicle(const engine::Json& vehicle, const engine::Json& upgrades);
    /// Only the stat ranges, the same at every difficulty.
    DataVehicle(float minSpeed, float maxSpeed, float minAccel, float maxAccel, float minHandling, float maxHandling,
                float minWeight, float maxWeight);

    /// From the minimum, unupgraded, to the maximum after three upgrades; a computer's kart gains only the share
    /// `common.aiUpgradeFactor`.
    float GetStat(Stat stat, int upgradeLevel, int difficulty, bool player, const DataVehicleCommon& common) const;
    float GetMinStat(Stat stat, int difficulty) const;
    float GetMaxStat(Stat stat, int difficulty) const;
    /// The price of the step from `upgradeLevel` to the next.
    int GetUpgradeCost(Stat stat, int upgradeLevel) const;

    int id = 0;  ///< Sent with leaderboard scores.
    std::string vehicleId;
    int series = 0;
    int carType = 0;
    float halfWidth = 0, frontLength = 0, backLength = 0;
    std::string prefab;
    int guiId = 0;  ///< The racer's number in the menus.
    State state = State::Unlocked;
    std::string endlevelPrefab, introCutscene, outroCutscene, podiumCutscene;
    ConfigReaders::Date newDate;
    std::string analyticsId;
    std::string version;
    std::array<std::vector<float>, kStats> minStat, maxStat;  ///< By difficulty.
    std::array<std::vector<int>, kStats> upgradeCosts;        ///< By upgrade level.
};

}  // namespace Zipwick
