/*
 * Finds the highest score, then gathers winners and distinct points in one pass over the slots.
 */
#include "games/party/minigames/common/TopScore.h"

#include <algorithm>

namespace QEL {

TopScoreResult ResolveTopScore(std::span<const int> scores) {
    TopScoreResult result;
    if (scores.empty()) return result;
    const int best = *std::ranges::max_element(scores);
    for (std::size_t slot = 0; slot < scores.size(); ++slot) {
        const int score = scores[slot];
        // Scores of 3, 5 and 5 give winners 1 and 2, and points 3 and 5.
        if (score == best) result.winners.push_back(static_cast<int>(slot));
        if (std::ranges::find(result.points, score) == result.points.end()) result.points.push_back(score);
    }
    return result;
}

}  // namespace QEL
