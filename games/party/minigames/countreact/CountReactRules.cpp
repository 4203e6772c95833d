/*
 * Sizes the rounds of a frog-counting game, plans what its jumps show and judges the taps. Random
 * draws come in as arguments, so the free functions give the same result for the same input. State
 * that lasts between calls sits in JumpCycle's counter and in CountReactRound, which keeps scores,
 * lock-outs and the hold after a right tap. After a win, Begin has to come before the next taps
 * can score, and Step runs the timers down frame by frame.
 */
#include "games/party/minigames/countreact/CountReactRules.h"

#include <algorithm>

#include "platform/core/Bounds.h"
#include "platform/core/math/Math.h"

namespace QEL::CountReact {
namespace {

/// Frogs on the ring in one round, each made afresh: the phases count a dozen or so.
constexpr int kMostFrogs = 64;

}  // namespace

int FrogsInRound(const CountReactTuning& tuning, int round) {
    if (tuning.creaturesPerRound.empty()) return 0;
    int frogs = tuning.creaturesPerRound.front();
    const std::size_t phases = std::min(tuning.creaturesPerRound.size(), tuning.changePhaseAtRound.size());
    // Later phases overwrite earlier ones, so the start rounds must rise. With starts 1, 4, 7 and
    // counts 12, 14, 16, round 5 has passed 4 but not 7 and gets 14.
    for (std::size_t k = 1; k < phases; ++k)
        if (tuning.changePhaseAtRound[k] <= round) frogs = tuning.creaturesPerRound[k];
    return engine::Bounded(frogs, 0, kMostFrogs, "CountReact2Params", "creaturesPerRound");
}

int ColoursInRound(const CountReactTuning& tuning, int round) {
    if (tuning.colorsPerRound.empty()) return 1;
    const std::size_t last = tuning.colorsPerRound.size() - 1;
    return tuning.colorsPerRound[std::min(static_cast<std::size_t>(std::max(round - 1, 0)), last)];
}

std::vector<int> FrogPalette(int target, int colours, int maxColors) {
    std::vector<int> palette{target};
    for (int c = 1; c <= maxColors; ++c) {
        if (static_cast<int>(palette.size()) >= colours) break;
        if (c != target) palette.push_back(c);
    }
    return palette;
}

int FrogColour(int target, int left, int slots, float u, int pick, std::span<const int> palette) {
    // Whole-number division gives 1 or more only when `left` reaches `slots`: 3 left for 3 places
    // gives 1, which a draw below 1 always meets, while 3 left for 10 places gives 0.
    const int q = slots > 0 ? left / slots : 1;
    return u <= static_cast<float>(q) ? target : palette[static_cast<std::size_t>(pick)];
}

std::vector<int> PlanSteps(int target, int jumps, const std::function<float()>& noise) {
    std::vector<int> steps;
    for (int j = 1; j <= jumps; ++j) {
        // For target 5 and 3 jumps the values before noise are 1.25, 2.5 and 3.75; the cap at 4
        // keeps the target itself for the last step.
        const float v = static_cast<float>(target * j) / static_cast<float>(jumps + 1) + noise();
        steps.push_back(std::min(engine::Math::RoundToInt(v), target - 1));
    }
    steps.push_back(target);
    return steps;
}

int JumpCycle::Next(int target, int offset) {
    ++m_jumpCount;
    if (m_jumpCount < 3) return target + offset;
    m_jumpCount = 0;
    return target;
}

int ValidFrogSwaps(int total, int inside, int goal) {
    const int out = total - goal;
    return out < 0 ? inside : std::min(inside, out);
}

bool BotReacts(const CountReactBotTuning& bot, int inside, int target, float r) {
    if (inside >= target) return true;
    if (inside == target - 1) return r <= bot.chanceWrongBy1;
    if (inside == target - 2) return r <= bot.chanceWrongBy2;
    return false;
}

CountReactRound::Tap CountReactRound::OnTap(int slot, int inside, int target) {
    auto& cooldown = m_cooldown.at(static_cast<std::size_t>(slot));
    if (cooldown > 0 || m_timerForNextRound > 0) return Tap::Ignored;
    // m_roundWon outlasts the hold and stays set until Begin, so a tap in between can't score the
    // same round twice.
    if (inside != target || m_roundWon) {
        cooldown = m_tuning.wrongCooldown;
        return Tap::Wrong;
    }
    m_timerForNextRound = kRoundHold;
    m_roundWon = true;
    ++m_scores[static_cast<std::size_t>(slot)];
    return Tap::Right;
}

bool CountReactRound::Step(float s) {
    for (float& cooldown : m_cooldown) cooldown = std::max(0.0f, cooldown - s);
    if (m_timerForNextRound <= 0) return false;
    m_timerForNextRound -= s;
    return m_timerForNextRound <= 0;
}

void CountReactRound::LockOut(int slot, float seconds) {
    auto& cooldown = m_cooldown.at(static_cast<std::size_t>(slot));
    cooldown = std::max(cooldown, seconds);
}

bool CountReactRound::GameOver() const {
    return std::ranges::any_of(m_scores, [&](int score) { return score >= m_tuning.pointsToWin; });
}

}  // namespace QEL::CountReact
