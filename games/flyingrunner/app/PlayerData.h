#pragma once

#include <array>
#include <string>

#include "games/flyingrunner/levels/Level.h"

namespace Jetvane {

/// The progress that outlasts the app: levels won, their stars, and the mute switch.
struct PlayerData {
    /// The stars of each level's latest win, 1 to 3; or 0.
    using Ranks = std::array<int, kLevelCount>;

    /// Declares the ranks, the one record that can be unreadable, to the checks.
    static void DeclareStoredRecords();
    static void Load();
    static void Save();
    static Ranks& LevelRanks();

    /// "3.1.0...": a piece that is missing or is no rank counts as 0.
    static Ranks ParseRanks(std::string_view text);
    static std::string ArrayToString(const Ranks& ranks);
};

}  // namespace Jetvane
