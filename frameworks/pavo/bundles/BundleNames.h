/*
 * Holds bundle names as compile-time constants, grouped by game. `BundleTable` appends a name
 * unchanged to the base address, so each has to match the published bundle exactly once its "{0}"
 * is filled. None contains a ".", which the table reads as the start of a variant.
 */
#pragma once

/// The names of each game's bundles. "{0}" stands for a minigame, a character, a board or a track.
namespace Pavo::BundleNames {

namespace QEL {
inline constexpr char AB_PRELOAD[] = "qel_preload";
// Unlike the preload bundle above, these names carry no game prefix.
inline constexpr char AB_INIT_ASSETS[] = "init_assets";
inline constexpr char AB_COMMON_ASSETS[] = "common_assets";
inline constexpr char AB_GAME_COMMON_ASSETS[] = "gameplay_common_assets";
inline constexpr char AB_PROTOTYPE_ASSETS[] = "prototype_assets";
// `AssetManager::Fill` puts the part in: "chess" gives "gameplay_mg_chess_assets".
inline constexpr char AB_GAME_ASSETS[] = "gameplay_mg_{0}_assets";
inline constexpr char AB_GAME_SCENE[] = "gameplay_mg_{0}_scene";
inline constexpr char AB_GAME_CHARACTERS[] = "gameplay_ch_{0}_assets";
// Equals the minigame asset pattern filled with "partyboard", so both ways of naming lead to one
// bundle and one reference count.
inline constexpr char AB_GAME_BOARD_COMMON_ASSETS[] = "gameplay_mg_partyboard_assets";
inline constexpr char AB_GAME_BOARD_ASSETS[] = "gameplay_board_{0}_assets";
inline constexpr char AB_GAME_BOARD_SCENE[] = "gameplay_board_{0}_scene";
}  // namespace QEL

namespace TrvHidden {
inline constexpr char AB_INIT_ASSETS[] = "trv_init_assets";
inline constexpr char AB_CONTENT_ASSETS[] = "trv_content_assets";
inline constexpr char AB_ELEMENTS_ASSETS[] = "trv_elements_assets";
inline constexpr char AB_GAMEPLAY_SCENE[] = "trv_gameplay_scene";
inline constexpr char AB_GAMEPLAY_ASSETS[] = "trv_gameplay_assets";
}  // namespace TrvHidden

namespace Plinkett {
inline constexpr char AB_INIT_ASSETS[] = "vx_init_assets";
inline constexpr char AB_COMMON_ASSETS[] = "vx_common_assets";
inline constexpr char AB_GAME_COMMON_ASSETS[] = "vx_gameplay_common_assets";
}  // namespace Plinkett

namespace Zipwick {
inline constexpr char AB_PRELOAD[] = "zpw_preload";
inline constexpr char AB_INIT_ASSETS[] = "zpw_init_assets";
inline constexpr char AB_COMMON_ASSETS[] = "zpw_common_assets";
inline constexpr char AB_GAME_COMMON_ASSETS[] = "zpw_gameplay_common_assets";
inline constexpr char AB_CHAR_SELECT_SCENE[] = "zpw_gui_character_select_scene";
inline constexpr char AB_MAIN_MENU_SCENE[] = "zpw_gui_main_menu_scene";
inline constexpr char AB_END_CUP_SCENE[] = "zpw_gui_end_cup_scene";
inline constexpr char AB_UPGRADES_SCENE[] = "zpw_gui_upgrades_scene";
// This and the next are prefixes without a "{0}". They suit `AssetManager::GetVehicleBundle`,
// which appends the lowercase id; `Fill` would return them as they are.
inline constexpr char AB_GAME_KART[] = "zpw_gameplay_kart_";
inline constexpr char AB_UI_KART[] = "zpw_kart_";
// Takes its part in the middle, so it goes through `Fill`, not through an appended id.
inline constexpr char AB_TRACK[] = "zpw_gameplay_track_{0}_assets";
}  // namespace Zipwick

namespace Kz9Tower {
inline constexpr char AB_INIT_ASSETS[] = "kz9_init_assets";
}  // namespace Kz9Tower

}  // namespace Pavo::BundleNames
