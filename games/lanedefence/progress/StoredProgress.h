#pragma once

#include <string>
#include <string_view>

namespace Wobbletons {

/// What the game remembers between runs, in the app's shared stored settings under the game's own prefix.
///
///     StoredProgress::SaveScore("Level 3", 3, stars);  // on a win; a loss reports -1 and changes nothing
///     int reached = StoredProgress::LoadProgress(30);   // the highest level won, of the 30
struct StoredProgress {
    static constexpr std::string_view kPrefix = "WobbletonSprigsS2.";

    static std::string Key(std::string_view name) { return std::string(kPrefix).append(name); }

    /// The highest level number won with a result of at least 1. One beyond `lastLevel` is set aside, and reads as 0.
    static int LoadProgress(int lastLevel);
    static bool IsGameComplete(int lastLevel) { return LoadProgress(lastLevel) >= lastLevel; }
    /// The best result of a level, by its name.
    static int LoadScore(std::string_view levelName);
    /// Raises the level's best result and the progress, never lowering either, and writes both out at once so that
    /// an app killed straight after a win keeps it.
    static void SaveScore(std::string_view levelName, int levelNumber, int result);
    /// Declares the progress and all else stored under the prefix to the checks over every sample.
    static void Declare();
    /// Forgets everything this game stored, and only that.
    static void EraseAll();
};

}  // namespace Wobbletons
