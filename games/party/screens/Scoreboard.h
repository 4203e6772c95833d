#pragma once

#include <array>
#include <optional>
#include <vector>

namespace QEL {

/// How a minigame's result turns into places and gems on the results popup.
struct Scoreboard {
    std::array<int, 4> places{-1, -1, -1, -1};  ///< 0-based, equal scores sharing one; -1 when not placed.
    std::array<int, 4> gems{};
    std::vector<int> order;  ///< The players as the rows show them, best first.
};

/// 15, 10, 5 and 3 gems for places 1 to 4; half as many again, rounded up, in a party's last rounds.
std::array<int, 4> PlaceGems(bool lastRounds);

/// Dense ranking of `scores` by the distinct values `points`, highest first. Players that scored 0 in a minigame that
/// knocks players out are placed by `eliminated`, the last one out first. A player whose score is not among the
/// values stays -1.
std::array<int, 4> DensePlaces(const std::vector<int>& points, const std::vector<int>& scores,
                               const std::vector<int>& eliminated);

/// The places and gems of a minigame's result. Without scores, the winners come first in their order and the others
/// in slot order.
Scoreboard CalculateScoreboard(const std::vector<int>& winners, const std::optional<std::vector<int>>& points,
                               const std::optional<std::vector<int>>& stats,
                               const std::optional<std::vector<int>>& eliminated, bool lastRounds);

/// Writes the place gems into the match, and in a party or rush pays them into its gems; a party also counts the
/// minigame for its first winner's award, when there is one. Gives each player's gems after the payment.
std::array<int, 4> PayResults(const Scoreboard& board, const std::vector<int>& winners);

/// Whether a party or rush ends after this minigame; counts the rush's rounds as it goes. `gems` are the match's.
bool IsMatchOver(bool rush, const std::array<int, 4>& gems);

}  // namespace QEL
