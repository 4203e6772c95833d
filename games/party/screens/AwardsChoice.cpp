/*
 * Hands out the awards in a fixed order, each choice striking its winner from the counters still
 * to be read, and ranks players by sorting their indices instead of their gems.
 */
#include "games/party/screens/AwardsChoice.h"

#include <algorithm>
#include <numeric>

#include "games/party/core/Global.h"

namespace QEL {

std::vector<Award> ChooseAwards(std::array<int, 4>& minigameMaster, std::array<int, 4>& impressneitor,
                                std::array<int, 4>& mostPersistent, const std::array<int, 3>& gems) {
    std::vector<Award> awards;
    const int master = Global::GetExtraGemWinner(minigameMaster);
    if (master >= 0) {
        // Has to come before the two lookups below, which read these counters: with a 0 here the
        // later awards look past this player.
        impressneitor[static_cast<std::size_t>(master)] = 0;
        mostPersistent[static_cast<std::size_t>(master)] = 0;
        awards.push_back({master, 1, gems[0]});
    }
    const int impressive = Global::GetExtraGemWinner(impressneitor);
    if (impressive >= 0) {
        mostPersistent[static_cast<std::size_t>(impressive)] = 0;
        awards.push_back({impressive, 2, gems[1]});
    }
    if (const int persistent = Global::GetExtraGemWinner(mostPersistent); persistent >= 0) {
        awards.push_back({persistent, 3, gems[2]});
    }
    return awards;
}

std::array<int, 4> RankByGems(const std::array<int, 4>& gems) {
    std::array<int, 4> players{};
    std::iota(players.begin(), players.end(), 0);
    // Stability over the ascending start 0, 1, 2, 3 settles ties: gems {10, 40, 40, 5} give {1, 2,
    // 0, 3}.
    std::ranges::stable_sort(
        players, [&](int a, int b) { return gems[static_cast<std::size_t>(a)] > gems[static_cast<std::size_t>(b)]; });
    return players;
}

}  // namespace QEL
