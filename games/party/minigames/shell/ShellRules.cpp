#include "games/party/minigames/shell/ShellRules.h"

#include <algorithm>
#include <cmath>

namespace QEL::Shell {

int TablePositionAt(float x) {
    const float first = -0.5f * (kTablePositions - 1) * kShellSize;
    const int position = static_cast<int>(std::lround((x - first) / kShellSize));
    return std::clamp(position, 0, kTablePositions - 1);
}

ShellBotPlan PlanShellBot(const ShellAITuning& tuning, int ownPosition, double aim, int other, int cycles) {
    ShellBotPlan plan;
    plan.winner = tuning.winChance >= aim;
    // The other three positions in table order, skipping the bot's own.
    plan.target = plan.winner ? ownPosition : other + (other >= ownPosition ? 1 : 0);
    plan.taps = plan.target + std::clamp(cycles, tuning.minCycles, tuning.maxCycles) * kTablePositions;
    return plan;
}

double NextShellTapWait(int tapsLeft, double r) {
    const double wait = tapsLeft / 10.0 * r;
    return wait <= 0.5 ? wait + 0.5 : wait;
}

int PickedShell(std::span<const float> shellX, float arrowX) {
    for (std::size_t shell = 0; shell < shellX.size(); ++shell)
        if (std::abs(shellX[shell] - arrowX) <= kPickReach) return static_cast<int>(shell);
    return -1;
}

}  // namespace QEL::Shell
