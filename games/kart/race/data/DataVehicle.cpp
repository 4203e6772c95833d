/*
 * Reads the values shared by all karts and the data of each racer, and works out a kart's stats
 * from them. A racer is built from two JSON tables, one for its identity and size and one for its
 * upgrades, whose lists land in arrays indexed by stat. GetStat then interpolates between the
 * lowest and highest value of a stat at one difficulty, and GetUpgradeCost looks up the price of a
 * step. The shared values also supply the share of an upgrade that a computer's kart receives.
 */
#include "games/kart/race/data/DataVehicle.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace Zipwick {
namespace {

using namespace ConfigReaders;

constexpr int kTopLevel = DataVehicle::kUpgradeLevels;
constexpr std::string_view kDifficultySuffixes[] = {"Easy", "Medium", "Hard"};

// The keys of one stat's three lists in the upgrades table: values without upgrades, values with
// all of them, and prices.
struct StatKeys {
    std::string_view min, max, cost;
};
// In the order of `DataVehicle::Stat`; the durability lists fill the weight.
constexpr StatKeys kStatKeys[] = {{"minAccel", "maxAccel", "accelCost"},
                                  {"minMaxSpeed", "maxMaxSpeed", "speedCost"},
                                  {"minHandling", "maxHandling", "handlingCost"},
                                  {"minDurability", "maxDurability", "durabilityCost"}};

// The enumerators count up from 0, so their order is also the order of the stat arrays, the key
// table and the ranges below.
std::size_t Index(DataVehicle::Stat stat) { return static_cast<std::size_t>(stat); }

/// A price for each step up to the top, none below nothing: a shorter list would leave a step unpriced, and a
/// negative price would pay the player for an upgrade.
std::vector<int> Costs(const engine::Json& upgrades, std::string_view key, std::string_view racer) {
    std::vector<int> costs = IntList(upgrades, key);
    // Only a shorter list is refused; one with more than three costs passes and is kept whole. A
    // cost of 0 passes as well, as the next check looks for negative ones.
    if (costs.size() < std::size_t{DataVehicle::kUpgradeLevels}) {
        throw engine::FormatError(fmt::format("\"{}\" of racer {} holds {} costs, where a stat has {} upgrades", key,
                                              engine::Strings::Excerpt(racer), costs.size(),
                                              DataVehicle::kUpgradeLevels));
    }
    if (const auto odd = std::ranges::find_if(costs, [](int cost) { return cost < 0; }); odd != costs.end()) {
        throw engine::FormatError(fmt::format("\"{}\" of racer {} holds a cost of {}, below nothing", key,
                                              engine::Strings::Excerpt(racer), *odd));
    }
    return costs;
}

}  // namespace

// Most values are copied as they stand. The crash values at the end are computed from ranges that
// are read into locals and then dropped.
DataVehicleCommon::DataVehicleCommon(const engine::Json& t) {
    numberOfOpponents = Int(t, "numberOfOpponents");
    gemsToUnlock = Int(t, "gemsToUnlock");
    const std::pair<std::string_view, float*> floats[] = {
        {"startingSpeed", &startingSpeed},
        {"gravity", &gravity},
        {"timeForDrift", &timeForDrift},
        {"afterDriftTurnTime", &afterDriftTurnTime},
        {"timeForDriftBoost", &timeForDriftBoost},
        {"speedAfterCrash", &speedAfterCrash},
        {"minSpeedAfterCrash", &minSpeedAfterCrash},
        {"crashDistanceStraight", &crashDistanceStraight},
        {"crashDistanceTurning", &crashDistanceTurning},
        {"crashTurnDeaccelTime", &crashTurnDeaccelTime},
        {"timeForCrashInvincibility", &timeForCrashInvincibility},
        {"maxDistBeforeJump", &maxDistBeforeJump},
        {"maxTimeBeforeJump ", &maxTimeBeforeJump},  // the content's key ends with a blank
        {"airtrickTime", &airtrickTime},
        {"speedAfterTumble", &speedAfterTumble},
        {"tumbleDuration", &tumbleDuration},
        {"turboCoinsRequired", &turboCoinsRequired},
        {"overMaxSpeedDeaccel", &overMaxSpeedDeaccel},
        {"mudMaxSpeedFactor", &mudMaxSpeedFactor},
        {"mudDeaccel", &mudDeaccel},
        {"iceTurnTimeMultiplier", &iceTurnTimeMultiplier},
        {"warningTime", &warningTime},
        {"voCooldownTime", &voCooldownTime},
        {"voCooldownTimeAI", &voCooldownTimeAI},
        {"aiUpgradeFactor", &aiUpgradeFactor},
    };
    for (auto [key, field] : floats) *field = Float(t, key);
    for (std::size_t d = 0; d < kDifficulties; ++d) {
        // The array position picks the suffix, so element 0 is read from curveCounterHandlingEasy
        // and element 2 from curveCounterHandlingHard.
        curveCounterHandling[d] = Float(t, "curveCounterHandling" + std::string(kDifficultySuffixes[d]));
    }
    crashInvincibilityPerCar = Bool(t, "crashInvincibilityPerCar");

    // This has to come before the two crash factors, which divide by it.
    maxWeightDelta = Float(t, "maxWeight") - Float(t, "minWeight");
    const float crashMinSpeed = Float(t, "crashMinSpeed"), crashMaxSpeed = Float(t, "crashMaxSpeed");
    const float crashMinDistance = Float(t, "crashMinDistance"), crashMaxDistance = Float(t, "crashMaxDistance");
    // Each crash range becomes a middle value and a slope per unit of weight difference. With
    // speeds from 10 to 20 and a weight range of 4, the average is 15 and the factor 5 / 4 = 1.25,
    // so a difference of +4 gives 15 + 5 = 20 and one of -4 gives 10.
    crashAvgSpeed = (crashMinSpeed + crashMaxSpeed) * 0.5f;
    crashSpeedFactor = (crashMaxSpeed - crashMinSpeed) * 0.5f / maxWeightDelta;
    crashAvgDistance = (crashMinDistance + crashMaxDistance) * 0.5f;
    crashDistanceFactor = (crashMaxDistance - crashMinDistance) * 0.5f / maxWeightDelta;
}

DataVehicle::DataVehicle(const engine::Json& v, const engine::Json& upgrades) {
    id = Int(v, "id");
    carType = Int(v, "carType");
    guiId = Int(v, "guiId");
    state = static_cast<State>(Int(v, "state"));
    series = EnumOf<int>(v, "series", kSeriesCount);
    halfWidth = Float(v, "halfWidth");
    frontLength = Float(v, "frontLength");
    backLength = Float(v, "backLength");
    vehicleId = String(v, "vehicleId");
    analyticsId = String(v, "analyticsId");
    version = String(v, "version");
    prefab = String(v, "prefab");
    endlevelPrefab = String(v, "endlevelPrefab");
    introCutscene = String(v, "introCutscene");
    outroCutscene = String(v, "outroCutscene");
    podiumCutscene = String(v, "podiumCutscene");
    newDate = DateOf(v, "newDate");
    // The stat lists come after vehicleId has been read, because Costs names the racer in its
    // errors.
    for (std::size_t s = 0; s < kStats; ++s) {
        minStat[s] = FloatList(upgrades, kStatKeys[s].min);
        maxStat[s] = FloatList(upgrades, kStatKeys[s].max);
        upgradeCosts[s] = Costs(upgrades, kStatKeys[s].cost, vehicleId);
    }
}

DataVehicle::DataVehicle(float minSpeed, float maxSpeed, float minAccel, float maxAccel, float minHandling,
                         float maxHandling, float minWeight, float maxWeight) {
    // The parameters start with speed, but the Stat enum starts with acceleration, so the pairs
    // are put in enum order here. Swapping the first two would exchange these stats without any
    // error from the compiler.
    const std::pair<float, float> ranges[] = {
        {minAccel, maxAccel}, {minSpeed, maxSpeed}, {minHandling, maxHandling}, {minWeight, maxWeight}};
    // One value is repeated for each difficulty, so the getters work as for a racer read from
    // JSON. The cost lists stay empty, and GetUpgradeCost throws std::out_of_range for such a
    // racer.
    for (std::size_t s = 0; s < kStats; ++s) {
        minStat[s].assign(kDifficulties, ranges[s].first);
        maxStat[s].assign(kDifficulties, ranges[s].second);
    }
}

float DataVehicle::GetStat(Stat stat, int upgradeLevel, int difficulty, bool player,
                           const DataVehicleCommon& common) const {
    const float share = player ? 1 : common.aiUpgradeFactor;
    const int level = std::min(upgradeLevel, static_cast<int>(minStat.at(Index(stat)).size()));
    // The level is made a float before the division, as whole numbers would turn 1 / 3 into 0. A
    // negative level counts as no upgrade.
    const float t = std::clamp(static_cast<float>(level) / kTopLevel, 0.0f, 1.0f);
    const float min = GetMinStat(stat, difficulty);
    // With a minimum of 10, a maximum of 16 and level 2, t is 2/3 and the player gets 10 + 4 = 14.
    // A computer's kart with a share of 0.5 gets 12.
    return min + t * share * (GetMaxStat(stat, difficulty) - min);
}

float DataVehicle::GetMinStat(Stat stat, int difficulty) const {
    // A difficulty outside the list throws std::out_of_range; a negative one does too, since the
    // cast makes it a huge index.
    return minStat.at(Index(stat)).at(static_cast<std::size_t>(difficulty));
}

float DataVehicle::GetMaxStat(Stat stat, int difficulty) const {
    return maxStat.at(Index(stat)).at(static_cast<std::size_t>(difficulty));
}

int DataVehicle::GetUpgradeCost(Stat stat, int upgradeLevel) const {
    // Level 0 gives the price of the first upgrade. With three costs, level 3 has no next step and
    // throws std::out_of_range.
    return upgradeCosts.at(Index(stat)).at(static_cast<std::size_t>(upgradeLevel));
}

}  // namespace Zipwick
