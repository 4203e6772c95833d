/*
 * Keeps the players' counts and computes door positions, speed stages and the pool size. After
 * construction only AddScore changes a count, and it keeps m_alive equal to the number of true
 * flags in m_alivePlayer. The free functions hold no state, so the caller stores the timer and the
 * stage.
 */
#include "games/party/minigames/gates/GateCounts.h"

#include <algorithm>

#include "platform/core/Bounds.h"

namespace QEL::Gates {
namespace {

/// Balls in the arena at once, each made when the game starts: the tuning keeps half a dozen.
constexpr int kMostBalls = 32;

}  // namespace

GateCounts::GateCounts(int initialLives) { m_scores.fill(initialLives); }

bool GateCounts::AddScore(int slot, int value) {
    const auto i = static_cast<std::size_t>(slot);
    // Throws for a slot outside 0 to 3, before any count changes.
    m_scores.at(i) += value;
    if (m_scores[i] >= 1) return false;
    m_scores[i] = 0;
    if (!m_alivePlayer[i]) return false;
    m_alivePlayer[i] = false;
    --m_alive;
    return true;
}

float DoorOffset(float travelTimer, float doorMoveTime, bool left) {
    constexpr float kHalfWidth = 1.25f;
    const float t = doorMoveTime > 0 ? std::clamp(travelTimer / doorMoveTime, 0.f, 1.f) : 0.f;
    // With a quarter of the slide left, t is 0.25, s is 0.15625 and x is about 0.86.
    const float s = 3 * t * t - 2 * t * t * t;
    const float x = kHalfWidth - 2 * kHalfWidth * s;
    return left ? -x : x;
}

int NextSpeedStage(std::span<const float> momentsForSpeedChange, int current, float elapsed) {
    const int stages = static_cast<int>(momentsForSpeedChange.size());
    if (current < stages - 1 && elapsed > momentsForSpeedChange[static_cast<std::size_t>(current + 1)])
        return current + 1;
    return current;
}

int BallPoolSize(int maxGemsOnScreen) {
    return engine::Bounded(maxGemsOnScreen, 0, kMostBalls, "CloseGatesParams", "maxGemsOnScreen");
}

}  // namespace QEL::Gates
