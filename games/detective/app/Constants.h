/*
 * Collects the enums and strings that the detective game's code shares, so that a cloud key, scene
 * or screen is spelled in one place. The compiler checks the name of a constant but not whether
 * its string matches what it refers to, so a changed string has to be changed on the other side as
 * well.
 */
#pragma once

#include <string_view>

namespace NivraOstrell {

// Numbers follow the order, NIVRA 0 to TOVALI 3; inserting one in the middle shifts those after
// it.
enum class CHARACTERS { NIVRA, DESSA, PRINCE_OSKEL, TOVALI };

/// How the child looks around a stage.
enum class INPUT_TYPE { NONE, GYRO, DRAG };

/// Keys of `QZV::Cloud`.
namespace CLOUD {
// The prefix tells the type of the value: DebugSceneLoaded reads bool_is_debug with GetBool.
inline constexpr std::string_view BOOL_GAME_WIN = "bool_game_win";
inline constexpr std::string_view BOOL_GAME_LOSE = "bool_game_lose";
inline constexpr std::string_view BOOL_IS_DEBUG = "bool_is_debug";
inline constexpr std::string_view BOOL_IS_FIRST_PLAY = "bool_is_first_play";
inline constexpr std::string_view INT_LEVEL = "int_level";
inline constexpr std::string_view STRING_WORLD = "string_world";
inline constexpr std::string_view STRING_LEVEL_TYPE = "string_level_type";
}  // namespace CLOUD

namespace LEVEL_TYPE {
inline constexpr std::string_view STANDARD = "standard";
inline constexpr std::string_view OBJECTIVE = "objective";
}  // namespace LEVEL_TYPE

namespace SCENE {
inline constexpr std::string_view MENU = "menu";
// From here on the scene strings begin with world_, unlike the menu's.
inline constexpr std::string_view BIKESHOP = "world_bikeshop";
inline constexpr std::string_view BOUTIQUE = "world_boutique";
inline constexpr std::string_view CLOCK_TOWER = "world_clocktower";
inline constexpr std::string_view MARKET = "world_market";
// The first park's string has no digit: PARK_1 is world_park, and only PARK_2 carries its number.
inline constexpr std::string_view PARK_1 = "world_park";
inline constexpr std::string_view PARK_2 = "world_park2";
inline constexpr std::string_view WATERFRONT = "world_waterfront";
}  // namespace SCENE

namespace SCREEN {
// These match the class names of screens that Register adds.
inline constexpr std::string_view SPLASH = "ScreenSplash";
inline constexpr std::string_view HOME = "ScreenHome";
inline constexpr std::string_view INTRO = "ScreenIntro";
inline constexpr std::string_view OUTTRO = "ScreenOuttro";
inline constexpr std::string_view NARRATION = "ScreenNarration";
inline constexpr std::string_view LOADING = "ScreenLoading";
inline constexpr std::string_view GAMEPLAY = "ScreenGameplay";
inline constexpr std::string_view PAUSE = "ScreenPause";
inline constexpr std::string_view CLUES = "ScreenClues";
inline constexpr std::string_view REWARD = "ScreenReward";
inline constexpr std::string_view CHOICE = "ScreenChoice";
inline constexpr std::string_view TUTORIAL = "ScreenTutorial";
inline constexpr std::string_view QUIZ = "ScreenQuiz";
}  // namespace SCREEN

}  // namespace NivraOstrell
