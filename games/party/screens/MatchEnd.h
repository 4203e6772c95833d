#pragma once

#include <array>
#include <vector>

namespace QEL {

/// What the winner popup does at the end of a party or rush, before it shows anything.
struct MatchEnd {
    std::array<int, 4> ranking{};  ///< Players, the winner first; equal gems go to the lower player.
    std::array<int, 4> gems{};     ///< By player.
    int bankedGems = 0;            ///< The human players' gems, added to the saved balance.
    std::vector<int> trophies;     ///< Newly earned, in the order of the events.
};

/// Ranks the match, banks the humans' gems in the save and tells the trophies how the match ended.
MatchEnd FinishMatch();

}  // namespace QEL
