#pragma once

#include <span>
#include <vector>

namespace QEL::Shell {

inline constexpr int kTablePositions = 4;
inline constexpr float kShellSize = 2.5f;  ///< Distance between table positions.
inline constexpr float kPickReach = 0.5f;  ///< How near the arrow a shell must stand to be the one picked.

/// The bots' tuning, on the first child of "AI".
struct ShellAITuning {
    double winChance = 0.25;  ///< Of aiming at the shell that hides the bot's own token.
    int minCycles = 1;        ///< Extra full turns of the arrow before it stops, at least...
    int maxCycles = 3;        ///< ...and at most.
};

/// What a bot will pick in a round, decided when the picking begins.
struct ShellBotPlan {
    bool winner = false;  ///< It aims at its own token.
    int target = 0;       ///< The table position it stops on.
    int taps = 0;         ///< Taps that bring the arrow from position 0 to the target after the extra turns.
};

/// The table position 0 to 3 of a shell standing at `x`; the positions lie `kShellSize` apart around 0.
int TablePositionAt(float x);

/// Plans a bot's round. `ownPosition` is where the shell hiding the bot's token stands when the picking begins;
/// `aim` in [0, 1) decides whether it aims there, `other` (0 to 2) picks among the other three positions, and
/// `cycles` is the number of extra turns drawn between the tuning's bounds.
ShellBotPlan PlanShellBot(const ShellAITuning& tuning, int ownPosition, double aim, int other, int cycles);

/// Seconds to a bot's next tap with `tapsLeft` taps to go and a draw `r` in [0, 1): never half a second or less.
double NextShellTapWait(int tapsLeft, double r);

/// The first shell of a swap. The humans' tokens are moved far more often: slot 0's while the last first shell was
/// not shell 0, else slot 1's with two humans or `randomShell` with one. `tokenShell` holds the shell that hides
/// each slot's token.
int FirstShellToSwap(int humans, int lastSelectedFirst, std::span<const int, kTablePositions> tokenShell,
                     int randomShell);

inline constexpr double kRepeatSecondChance = 0.3;  ///< Of leaving out the last second shell from the draw.

/// The shells that may be the second of a swap: every shell but `first`, and the last second shell only when its
/// draw in `draws` (one per shell, by identity) is at least `kRepeatSecondChance`.
std::vector<int> SecondShellCandidates(int first, int lastSelectedSecond,
                                       std::span<const double, kTablePositions> draws);

/// The shell that an arrow at `arrowX` picks: the first, by identity, within `kPickReach` of it; -1 for none.
int PickedShell(std::span<const float> shellX, float arrowX);

}  // namespace QEL::Shell
