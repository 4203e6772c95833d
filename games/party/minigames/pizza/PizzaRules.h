#pragma once

#include <array>
#include <functional>
#include <vector>

namespace QEL::Pizza {

inline constexpr int kPizzaPlayers = 4;

/// A slice of the pizza, by its angles in degrees in the pizza's own frame, and whose ingredients lie on it.
struct PizzaSlice {
    float iniAngle = 0, endAngle = 0;
    std::array<bool, kPizzaPlayers> m_players{};
};

/// `slices` equal slices, the first from 0 degrees.
std::vector<PizzaSlice> MakeSlices(int slices);

/// The angle in the pizza's own frame that a sign at `playerAngle` points at, with the pizza turned to `wheelAngle`
/// and `lookAhead` degrees more of turn expected before the throw lands. From 0 to 360.
float AimedAngle(float playerAngle, float wheelAngle, float lookAhead);
/// The slice at `angle`; the last one for an angle that no slice holds.
int SliceAt(const std::vector<PizzaSlice>& slices, float angle);

/// Where a slot's ingredient lies on its slice: the angle and the distance from the centre, so that the four players'
/// ingredients on one slice do not overlap. `draw(lo, hi)` gives a uniform value between the two.
struct TokenSpot {
    float degrees, radius;
};
TokenSpot TokenPlacement(int slot, const PizzaSlice& slice, const std::function<float(float, float)>& draw);

/// The bots' tuning.
struct PizzaBotTuning {
    float coolToReact = 0.05f;               ///< Seconds between two decisions.
    float failChance = 0.5f;                 ///< Chance that a decision is turned round.
    int maxLastTries = 5, minLastTries = 2;  ///< Bounds of the misses planned for the last slice.
};

/// Whether a bot's decision is turned round: always while it has misses planned and one slice is left, else by
/// `failChance` against the draw `r` in [0, 1); with no misses planned only when `failChance` is 1 or more.
bool ShouldFail(const PizzaBotTuning& bot, int plannedMisses, int slicesLeft, float r);
/// A bot taps at a slice that lacks its ingredient, or, turned round, at one that has it.
inline bool BotTaps(bool filled, bool inverted) { return filled == inverted; }

}  // namespace QEL::Pizza
