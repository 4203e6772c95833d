/*
 * Works out the shell game's decisions as free functions that keep no state: random draws come in
 * as arguments, so equal arguments give equal results. Table positions count places from the
 * lowest x, while shell numbers name the shells themselves and do not change when two of them swap
 * places.
 */
#include "games/party/minigames/shell/ShellRules.h"

#include <algorithm>
#include <cmath>

namespace QEL::Shell {

int TablePositionAt(float x) {
    // The centres are -3.75, -1.25, 1.25 and 3.75; an x of 1.3 gives 5.05 / 2.5, which rounds to
    // position 2.
    const float first = -0.5f * (kTablePositions - 1) * kShellSize;
    const int position = static_cast<int>(std::lround((x - first) / kShellSize));
    return std::clamp(position, 0, kTablePositions - 1);
}

ShellBotPlan PlanShellBot(const ShellAITuning& tuning, int ownPosition, double aim, int other, int cycles) {
    ShellBotPlan plan;
    plan.winner = tuning.winChance >= aim;
    // The other three positions in table order, skipping the bot's own.
    plan.target = plan.winner ? ownPosition : other + (other >= ownPosition ? 1 : 0);
    // Stopping on position 2 after two extra turns takes 2 + 2 * 4 = 10 taps. minCycles must not
    // exceed maxCycles, as std::clamp requires.
    plan.taps = plan.target + std::clamp(cycles, tuning.minCycles, tuning.maxCycles) * kTablePositions;
    return plan;
}

double NextShellTapWait(int tapsLeft, double r) {
    // With 12 taps left, r = 0.25 gives 0.3, lengthened to 0.8, while r = 0.5 gives 0.6 and stays.
    const double wait = tapsLeft / 10.0 * r;
    return wait <= 0.5 ? wait + 0.5 : wait;
}

int FirstShellToSwap(int humans, int lastSelectedFirst, std::span<const int, kTablePositions> tokenShell,
                     int randomShell) {
    if (lastSelectedFirst != 0) return tokenShell[0];
    return humans > 1 ? tokenShell[1] : randomShell;
}

std::vector<int> SecondShellCandidates(int first, int lastSelectedSecond,
                                       std::span<const double, kTablePositions> draws) {
    std::vector<int> candidates;
    for (int shell = 0; shell < kTablePositions; ++shell) {
        if (shell == first) continue;
        if (shell == lastSelectedSecond && draws[static_cast<std::size_t>(shell)] < kRepeatSecondChance) continue;
        candidates.push_back(shell);
    }
    return candidates;
}

int PickedShell(std::span<const float> shellX, float arrowX) {
    for (std::size_t shell = 0; shell < shellX.size(); ++shell)
        if (std::abs(shellX[shell] - arrowX) <= kPickReach) return static_cast<int>(shell);
    return -1;
}

}  // namespace QEL::Shell
