#pragma once

#include <optional>

#include "games/match3/board/Level.h"

namespace Match3 {

/// Finds level N's file in the game-data bundle, else in the permanently loaded one, and reads it. Empty when there is
/// no such file (logged plainly: play has gone past the last level) or it is not a level (logged as an error).
std::optional<Level> LoadLevel(int level);
bool LevelExists(int level);

/// Where the bundles keep the level files.
inline constexpr const char* kLevelFolder = "Assets/Match3/";
inline constexpr const char* kGameDataBundle = "vlmo_mirrowkin_match_three_game_data";

}  // namespace Match3
