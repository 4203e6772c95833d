#pragma once

#include <span>
#include <vector>

namespace QEL {

/// The ending of the minigames that the highest score wins: every slot with that score wins, nobody loses, and the
/// points list holds each distinct score once, in slot order.
struct TopScoreResult {
    std::vector<int> winners;
    std::vector<int> points;
};

TopScoreResult ResolveTopScore(std::span<const int> scores);

}  // namespace QEL
