#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "games/kart/race/data/DataVehicle.h"

namespace Zipwick {

/// How well a computer driver sees, reacts and uses its power-ups.
struct DataAiSkill {
    DataAiSkill() = default;
    explicit DataAiSkill(const engine::Json& table);

    std::string id;
    float visionForward = 0, visionBackward = 0, internalOffset = 0, maxWeightDiff = 0, minRefreshTime = 0,
          maxRefreshTime = 0, airtrickChance = 0, dynamicHazardsTimeError = 0, mindlessTurboMinDelay = 0,
          mindlessTurboMaxDelay = 0, maxPuTime = 0, puReactionTime = 0, mindlessPuMinDelay = 0, mindlessPuMaxDelay = 0;
    int puDropType = 0;
    float dropGumballTime = 0, dropBombTime = 0, dropOilTime = 0;
    float dropTwistTime = 0;  ///< Always the same as `dropOilTime`: the content has no key of its own for it.
    float staffDistFw = 0, staffDistBack = 0, keytarDistFw = 0, keytarDistBack = 0;
};

/// A computer driver's character: what it goes for, and how much.
struct DataAiPersonality {
    DataAiPersonality() = default;
    explicit DataAiPersonality(const engine::Json& table);

    std::string id;
    std::string skill;  ///< The id of its `DataAiSkill`.
    float accel = 0, maxSpeed = 0, handling = 0, slip = 0, normalDrive = 0, anticipateCurve = 0, boostPad = 0,
          conveyorBelt = 0, coin = 0;
    bool withFullTurbo = false;
    float puBox = 0, evade = 0;
    int carAggression = 0, carDefensiveness = 0;
};

/// The weight factor of one power-up for a computer driver, by how far the leading computer is from the player.
struct DataAiPuFactor {
    DataAiPuFactor() = default;
    explicit DataAiPuFactor(const engine::Json& table);

    std::string id;  ///< A power-up's name.
    float losing100m = 0, even = 0, winning100m = 0;
};

/// Speed multipliers of the computers' karts as the race goes on, in three variations, one drawn for each race.
struct DataAiLapMultiplier {
    static constexpr int VARIATIONS = 3;

    DataAiLapMultiplier() = default;
    explicit DataAiLapMultiplier(const std::vector<engine::Json>& entries);

    static int GetVariation();
    /// False, and nothing to take, while `lapPercent` (laps raced) is short of entry `index`; otherwise its speed
    /// of `variation`, and the next entry to wait for, or -1 after the last.
    bool GetNextAiLapSpeedMultiplier(int variation, int index, float lapPercent, float& speedMultiplier,
                                     int& nextIndex) const;

    std::vector<std::pair<float, std::array<float, VARIATIONS>>> aiLapMultiplier;  ///< Ascending lap positions.
};

/// Keeps the computers near the player: their speed factor from how far the best of them leads.
struct DataRubberband {
    DataRubberband() = default;
    explicit DataRubberband(const engine::Json& table);

    struct Result {
        float factor;    ///< Multiplies each computer kart's top speed.
        float distance;  ///< The leading computer's lead, clamped.
    };
    /// `playerDistance` and `bestAiDistance` are total race distances.
    Result Evaluate(int difficulty, float playerDistance, float bestAiDistance, float lapLength, int laps) const;

    std::array<float, kDifficulties> startSpeedAtEvenDist{}, endSpeedAtEvenDist{}, distForVariation{},
        variationAtMaxDist{};
};

}  // namespace Zipwick
