#pragma once

#include <optional>

#include "games/match3/board/Level.h"

namespace Match3 {

/// Finds level N's file in the game-data bundle, else in the permanently loaded one, and reads it. Empty when there is
/// no such file (logged plainly: play has gone past the last level) or it is not a level (logged as an error).
std::optional<Level> LoadLevel(int level);
bool LevelExists(int level);

/// The level itself when the content has its file, else the last level before it that the content has; the level
/// itself when the content has none up to it.
int NearestLevel(int level);
/// The save's level, taken back to the nearest level that the content has, which the save then keeps. Winning the
/// content's last level stores the one after it, and a save may come from content of more levels. This is decided
/// where a level is opened, and not where the save is read: the save comes before the game-data bundle, which may
/// hold the level files.
int LevelToPlay();

/// Where the bundles keep the level files.
inline constexpr const char* kLevelFolder = "Assets/Match3/";
inline constexpr const char* kGameDataBundle = "vlmo_mirrowkin_match_three_game_data";

}  // namespace Match3
