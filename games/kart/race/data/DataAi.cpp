/*
 * Loads the tuning of the computer drivers and computes their speed corrections for a race.
 * Skills, personalities and power-up factors are plain records filled from the document.
 * DataAiLapMultiplier is stepped by its caller, who holds the variation and the index of the
 * awaited entry between calls. DataRubberband keeps nothing between calls: its result follows from
 * the arguments and the loaded numbers.
 */
#include "games/kart/race/data/DataAi.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace Zipwick {
namespace {

using namespace ConfigReaders;

// Completes the key names in DataRubberband: difficulty 0 reads "startSpeedAtEvenDistEasy". The
// order is the difficulty index, and there must be at least kDifficulties entries.
constexpr std::string_view kDifficultySuffixes[] = {"Easy", "Medium", "Hard"};

}  // namespace

DataAiSkill::DataAiSkill(const engine::Json& t) {
    id = String(t, "id");
    puDropType = Int(t, "puDropType");
    // Pairs each document key with the member it fills. A new float setting needs a row here, or
    // it keeps its default of 0; `puDropType` stays outside because it is an int.
    const std::pair<std::string_view, float*> floats[] = {
        {"visionForward", &visionForward},
        {"visionBackward", &visionBackward},
        {"internalOffset", &internalOffset},
        {"maxWeightDiff", &maxWeightDiff},
        {"minRefreshTime", &minRefreshTime},
        {"maxRefreshTime", &maxRefreshTime},
        {"airtrickChance", &airtrickChance},
        {"dynamicHazardsTimeError", &dynamicHazardsTimeError},
        {"mindlessTurboMinDelay", &mindlessTurboMinDelay},
        {"mindlessTurboMaxDelay", &mindlessTurboMaxDelay},
        {"maxPuTime", &maxPuTime},
        {"puReactionTime", &puReactionTime},
        {"mindlessPuMinDelay", &mindlessPuMinDelay},
        {"mindlessPuMaxDelay", &mindlessPuMaxDelay},
        {"dropGumballTime", &dropGumballTime},
        {"dropBombTime", &dropBombTime},
        {"staffDistFw", &staffDistFw},
        {"staffDistBack", &staffDistBack},
        {"keytarDistFw", &keytarDistFw},
        {"keytarDistBack", &keytarDistBack},
    };
    for (auto [key, field] : floats) *field = Float(t, key);
    dropOilTime = dropTwistTime = Float(t, "dropOilTime");
}

DataAiPersonality::DataAiPersonality(const engine::Json& t) {
    id = String(t, "id");
    skill = String(t, "skill");
    const std::pair<std::string_view, float*> floats[] = {{"accel", &accel},
                                                          {"maxSpeed", &maxSpeed},
                                                          {"handling", &handling},
                                                          {"slip", &slip},
                                                          {"normalDrive", &normalDrive},
                                                          {"anticipateCurve", &anticipateCurve},
                                                          {"boostPad", &boostPad},
                                                          {"conveyorBelt", &conveyorBelt},
                                                          {"coin", &coin},
                                                          {"puBox", &puBox},
                                                          {"evade", &evade}};
    for (auto [key, field] : floats) *field = Float(t, key);
    withFullTurbo = Bool(t, "withFullTurbo");
    carAggression = Int(t, "carAggression");
    carDefensiveness = Int(t, "carDefensiveness");
}

DataAiPuFactor::DataAiPuFactor(const engine::Json& t)
    : id(String(t, "id")),
      losing100m(Float(t, "losing100m")),
      even(Float(t, "even")),
      winning100m(Float(t, "winning100m")) {}

DataAiLapMultiplier::DataAiLapMultiplier(const std::vector<engine::Json>& entries) {
    // Document order is kept, without sorting, so the entries must already ascend by lap position.
    for (const engine::Json& entry : entries) {
        aiLapMultiplier.push_back(
            {Float(entry, "lapPercent"), {Float(entry, "speed1"), Float(entry, "speed2"), Float(entry, "speed3")}});
    }
}

int DataAiLapMultiplier::GetVariation() { return engine::Random::Range(0, VARIATIONS); }

// Checks one entry per call, so passing two positions at once takes two calls. With entries at
// 0.5, 1 and 1.5, index 1 at 0.8 laps gives false, and at 1 lap it gives that entry's speed and
// next index 2. On false `nextIndex` is -1 as well, so the caller must keep its old index then. An
// index of -1 passed back in throws `std::out_of_range`, as does a variation outside 0 to 2.
bool DataAiLapMultiplier::GetNextAiLapSpeedMultiplier(int variation, int index, float lapPercent,
                                                      float& speedMultiplier, int& nextIndex) const {
    const auto& [lapPosition, speeds] = aiLapMultiplier.at(static_cast<std::size_t>(index));
    if (lapPercent < lapPosition) {
        speedMultiplier = 0;
        nextIndex = -1;
        return false;
    }
    speedMultiplier = speeds.at(static_cast<std::size_t>(variation));
    nextIndex = index + 1 < static_cast<int>(aiLapMultiplier.size()) ? index + 1 : -1;
    return true;
}

DataRubberband::DataRubberband(const engine::Json& t) {
    for (std::size_t d = 0; d < kDifficulties; ++d) {
        const std::string suffix(kDifficultySuffixes[d]);
        startSpeedAtEvenDist[d] = Float(t, "startSpeedAtEvenDist" + suffix);
        endSpeedAtEvenDist[d] = Float(t, "endSpeedAtEvenDist" + suffix);
        distForVariation[d] = Float(t, "distForVariation" + suffix);
        variationAtMaxDist[d] = Float(t, "variationAtMaxDist" + suffix);
    }
}

// Moves from start to end speed over the race, then takes off a share for the computer's lead.
// With start 1, end 1.1, variation 0.2 and reach 100, a player at 1500 in 3 laps of 1000 and a
// computer at 1550 give 1 + 0.05 - 0.1 = 0.95. A computer 200 behind counts as 100 behind and gets
// 1.25. Race length and reach must be above zero, since both divide.
DataRubberband::Result DataRubberband::Evaluate(int difficulty, float playerDistance, float bestAiDistance,
                                                float lapLength, int laps) const {
    const auto d = static_cast<std::size_t>(difficulty);
    const float reach = distForVariation.at(d);
    const float progress = std::clamp(playerDistance / (lapLength * static_cast<float>(laps)), 0.0f, 1.0f);
    const float gap = std::clamp(bestAiDistance - playerDistance, -reach, reach);
    const float start = startSpeedAtEvenDist.at(d);
    return {start + progress * (endSpeedAtEvenDist.at(d) - start) - variationAtMaxDist.at(d) * gap / reach, gap};
}

}  // namespace Zipwick
