/*
 * Registers the tuning of the fishing game and of its bots under string names; values in the
 * nested `FishingTuning` go through the helper `Tuned`.
 */
#include "games/party/minigames/fishing/FishingParams.h"

namespace QEL::Fishing {
namespace {

// `Value` is deduced from the member pointer, so one helper serves members of different types and
// keeps getter and setter on the same one. The lambdas capture `field` by value, so they stay
// valid after this function returns.
template <class Value>
void Tuned(engine::Type<FishingParams>& type, const char* name, Value FishingTuning::* field) {
    type.Property(
        name, [field](FishingParams& p) { return p.tuning.*field; },
        [field](FishingParams& p, Value v) { p.tuning.*field = v; });
}

}  // namespace

void FishingParams::Describe(engine::Type<FishingParams>& type) {
    type.Field("totalTimer", &FishingParams::totalTimer)
        .Field("spawnBaseTime", &FishingParams::spawnBaseTime)
        .Field("spawnRandomness", &FishingParams::spawnRandomness)
        .Field("fakeFishChance", &FishingParams::fakeFishChance)
        .Field("bigFishChance", &FishingParams::bigFishChance);
    Tuned(type, "fishScore", &FishingTuning::fishScore);
    Tuned(type, "bigFishScore", &FishingTuning::bigFishScore);
    Tuned(type, "fakeFishScore", &FishingTuning::fakeFishScore);
    Tuned(type, "tapCooldown", &FishingTuning::tapCooldown);
    Tuned(type, "fakeCooldown", &FishingTuning::fakeCooldown);
}

void FishingAIParams::Describe(engine::Type<FishingAIParams>& type) {
    type.Field("randomWaitMin", &FishingAIParams::randomWaitMin)
        .Field("randomWaitMax", &FishingAIParams::randomWaitMax)
        .Field("tapOnFakeChance", &FishingAIParams::tapOnFakeChance);
}

}  // namespace QEL::Fishing
