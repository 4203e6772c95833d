/*
 * Turns kills into points, health into stars and a running score into a goal met once.
 */
#include "games/lanedefence/score/Score.h"

#include <algorithm>
#include <cmath>

namespace Wobbletons {
namespace {
constexpr float kStarEnemyFactor = 2;
}

int KillPoints(float points, bool starEnemy) {
    // Ordinary kills round up too: 2.5 points give 3, or 5 from a star enemy.
    return static_cast<int>(std::ceil((starEnemy ? kStarEnemyFactor : 1.0f) * points));
}

int StarsAtEnd(int health) { return std::min(health, kMaxStars); }

int StarsLit(int stars) { return stars >= 1 && stars <= kMaxStars ? stars : 0; }

bool ScoreTally::Add(int points) {
    score += points;
    // With a target of 100, going from 95 to 105 answers true, and every later addition false.
    if (completed || score < target) return false;
    return completed = true;
}

}  // namespace Wobbletons
