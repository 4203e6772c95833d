#pragma once

#include <string_view>

namespace Jetvane {

/// The templates under "Screens".
namespace SCREEN {
inline constexpr std::string_view SPLASH = "ScreenSplash";
inline constexpr std::string_view LOADING = "ScreenLoading";
inline constexpr std::string_view GAMEPLAY = "ScreenGameplay";
inline constexpr std::string_view PAUSE = "ScreenPause";
inline constexpr std::string_view LEVEL_SELECT = "ScreenLevelSelect";
inline constexpr std::string_view UPGRADE = "ScreenUpgrade";
inline constexpr std::string_view LEVEL_COMPLETE = "ScreenLevelComplete";
inline constexpr std::string_view VIDEO = "ScreenVideo";
}  // namespace SCREEN

/// The game's keys in `QZV::Cloud`.
namespace CLOUD {
inline constexpr std::string_view BOOL_GAME_WIN = "bool_game_win";
inline constexpr std::string_view BOOL_GAME_LOSE = "bool_game_lose";
inline constexpr std::string_view BOOL_FIRST_PLAY = "bool_first_play";
inline constexpr std::string_view BOOL_NEW_LEVEL = "bool_new_level";  ///< The last level played unlocked another.
inline constexpr std::string_view BOOL_DRAIN_PLAYER_ENERGY = "BOOL_DRAIN_PLAYER_ENERGY";
inline constexpr std::string_view FLOAT_END_DISTANCE = "float_end_distance";
inline constexpr std::string_view FLOAT_PLAYER_DISTANCE = "float_player_distance";
/// What is left of the power-up: seconds, or pillows.
inline constexpr std::string_view FLOAT_POWERUP_DURATION = "FLOAT_POWERUP_DURATION";
inline constexpr std::string_view FLOAT_LOAD_PROGRESS = "float_load_progress";
inline constexpr std::string_view FLOAT_POWERUP_TIME_REMAINING = "float_powerup_time_remaining";
inline constexpr std::string_view FLOAT_POWERUP_TIME_TOTAL = "float_powerup_time_total";
inline constexpr std::string_view INT_LEVEL = "int_level";
inline constexpr std::string_view INT_NEXT_LEVEL = "int_next_level";  ///< How many levels have been won.
inline constexpr std::string_view INT_HEALTH = "int_health";
inline constexpr std::string_view INT_COINS = "int_coins";
inline constexpr std::string_view INT_OBJECTIVE_COUNT = "int_objective_count";
inline constexpr std::string_view INT_SCORE = "int_score";  ///< Runs on from level to level.
inline constexpr std::string_view INT_COIN_THRESHOLD = "int_coin_threshold";
inline constexpr std::string_view STRING_LEVEL_TYPE = "string_level_type";
inline constexpr std::string_view STRING_WORLD = "string_world";
}  // namespace CLOUD

/// The states of the flyer's animator.
namespace PLAYER_ANIM {
inline constexpr std::string_view IDLE = "idle";
inline constexpr std::string_view BOOST = "boost";
inline constexpr std::string_view HIT = "hit";
inline constexpr std::string_view DODGE = "dodge";
inline constexpr std::string_view FLAIL = "flail";
inline constexpr std::string_view FAIL = "fail";
inline constexpr std::string_view THUMBS_UP = "thumbs_up";
inline constexpr std::string_view TRIGGER_PUSH = "trigger_push";
inline constexpr std::string_view CELEBRATE_WAVE = "celebrate_wave";
inline constexpr std::string_view GAME_WIN = "game_win";
}  // namespace PLAYER_ANIM

/// A global shader value: 1 while the goggles pick out obstacles, else 0.
inline constexpr std::string_view kObstacleEffect = "_ObstacleEffect";

inline constexpr int kFullHealth = 3;

}  // namespace Jetvane
