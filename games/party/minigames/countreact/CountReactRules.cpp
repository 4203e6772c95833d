#include "games/party/minigames/countreact/CountReactRules.h"

#include <algorithm>

namespace QEL::CountReact {

int FrogsInRound(const CountReactTuning& tuning, int round) {
    if (tuning.creaturesPerRound.empty()) return 0;
    int frogs = tuning.creaturesPerRound.front();
    const std::size_t phases = std::min(tuning.creaturesPerRound.size(), tuning.changePhaseAtRound.size());
    for (std::size_t k = 1; k < phases; ++k)
        if (tuning.changePhaseAtRound[k] <= round) frogs = tuning.creaturesPerRound[k];
    return frogs;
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
