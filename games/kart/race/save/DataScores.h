#pragma once

#include <string>
#include <vector>

#include "platform/core/Type.h"

namespace Korvane::Zipwick::Game::Data {

/// The leaderboard of one track, as the server sends it and the save file keeps it. Entry i of each list is one
/// run, in the server's order.
struct DataScores {
    static void Describe(engine::Type<DataScores>& type);

    std::string updated;  ///< The server's stamp of the board.
    int size = 0;         ///< 0: the reply is of no use.
    std::vector<std::string> ids;
    std::vector<std::string> names;
    std::vector<std::string> avatars;  ///< Picture addresses.
    std::vector<int> characters;       ///< Numeric racer ids.
    std::vector<int> scores;           ///< Milliseconds.
    std::vector<int> tokens;           ///< Coins.
};

}  // namespace Korvane::Zipwick::Game::Data

namespace Zipwick {
using Korvane::Zipwick::Game::Data::DataScores;
}
