/*
 * Pure rules for slices, aiming, token spots and bot mistakes, with randomness passed in by the
 * caller.
 */
#include "games/party/minigames/pizza/PizzaRules.h"

#include <cmath>

namespace QEL::Pizza {

std::vector<PizzaSlice> MakeSlices(int slices) {
    std::vector<PizzaSlice> made;
    // Eight slices span 45 degrees each; a count of 0 or less yields an empty list.
    const float each = slices > 0 ? 360.f / static_cast<float>(slices) : 360;
    for (int i = 0; i < slices; ++i)
        made.push_back({.iniAngle = static_cast<float>(i) * each, .endAngle = static_cast<float>(i + 1) * each});
    return made;
}

float AimedAngle(float playerAngle, float wheelAngle, float lookAhead) {
    // `fmod` keeps a negative sign, so negatives are lifted first: 10 - 350 = -340 becomes 20.
    float a = playerAngle - wheelAngle + lookAhead;
    while (a < 0) a += 360;
    return std::fmod(a, 360.f);
}

int SliceAt(const std::vector<PizzaSlice>& slices, float angle) {
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // The end is excluded, so 45 belongs to the second of eight slices.
        if (slices[i].iniAngle <= angle && angle < slices[i].endAngle) return static_cast<int>(i);
    }
    // Only rounding at the last edge can miss them all.
    return static_cast<int>(slices.size()) - 1;
}

TokenSpot TokenPlacement(int slot, const PizzaSlice& slice, const std::function<float(float, float)>& draw) {
    const float ini = slice.iniAngle, end = slice.endAngle;
    // For a slice from 0 to 45 these are 11.25 and 33.75.
    const float quarter = (3 * ini + end) / 4, threeQuarters = (ini + 3 * end) / 4;
    switch (slot) {
        case 0: return {(ini + end) / 2, 0.35f};
        case 1: return {draw(quarter, threeQuarters), 0.6f};
        case 2: return {quarter, 0.8f};
        default: return {threeQuarters, 0.8f};
    }
}

bool ShouldFail(const PizzaBotTuning& bot, int plannedMisses, int slicesLeft, float r) {
    // The forced miss on the last slice ends when the plan reaches 0.
    if (plannedMisses > 0) return slicesLeft == 1 || r <= bot.failChance;
    return bot.failChance >= 1;
}

}  // namespace QEL::Pizza
