#pragma once

#include <array>
#include <vector>

namespace QEL {

/// One end-of-party award: who wins it, which of the three it is (1 minigame master, 2 impressnator, 3 most
/// persistent), and its extra gems.
struct Award {
    int winner = -1;
    int award = 0;
    int gems = 0;
};

/// The awards of a party, from the counters in `Global`; a player wins at most one, so a counter whose leader already
/// won passes to the next best. An award that nobody earned is left out, the minigame master's too when no minigame
/// was won. The counters of the players who won are cleared as they win.
std::vector<Award> ChooseAwards(std::array<int, 4>& minigameMaster, std::array<int, 4>& impressneitor,
                                std::array<int, 4>& mostPersistent, const std::array<int, 3>& gems);

/// The players by gems, most first; equal gems go to the lower player number.
std::array<int, 4> RankByGems(const std::array<int, 4>& gems);

}  // namespace QEL
