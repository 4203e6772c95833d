#include "games/party/minigames/gates/GateCounts.h"

namespace QEL::Gates {

GateCounts::GateCounts(int initialLives) { m_scores.fill(initialLives); }

bool GateCounts::AddScore(int slot, int value) {
    const auto i = static_cast<std::size_t>(slot);
    m_scores.at(i) += value;
    if (m_scores[i] >= 1) return false;
    m_scores[i] = 0;
    if (!m_alivePlayer[i]) return false;
    m_alivePlayer[i] = false;
    --m_alive;
    return true;
}

int NextSpeedStage(std::span<const float> momentsForSpeedChange, int current, float elapsed) {
    const int stages = static_cast<int>(momentsForSpeedChange.size());
    if (current < stages - 1 && elapsed > momentsForSpeedChange[static_cast<std::size_t>(current + 1)])
        return current + 1;
    return current;
}

}  // namespace QEL::Gates
