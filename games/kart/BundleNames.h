#pragma once

#include "frameworks/pavo/bundles/BundleTraits.h"

/// The names of the game's bundles. "{0}" stands for a track; a racer's id follows a kart's prefix.
namespace Zipwick::BundleNames {

inline constexpr char AB_PRELOAD[] = "zpw_preload";
inline constexpr char AB_INIT_ASSETS[] = "zpw_init_assets";
inline constexpr char AB_COMMON_ASSETS[] = "zpw_common_assets";
inline constexpr char AB_GAME_COMMON_ASSETS[] = "zpw_gameplay_common_assets";
inline constexpr char AB_CHAR_SELECT_SCENE[] = "zpw_gui_character_select_scene";
inline constexpr char AB_MAIN_MENU_SCENE[] = "zpw_gui_main_menu_scene";
inline constexpr char AB_END_CUP_SCENE[] = "zpw_gui_end_cup_scene";
inline constexpr char AB_UPGRADES_SCENE[] = "zpw_gui_upgrades_scene";
inline constexpr char AB_GAME_KART[] = "zpw_gameplay_kart_";
inline constexpr char AB_UI_KART[] = "zpw_kart_";
inline constexpr char AB_TRACK[] = "zpw_gameplay_track_{0}_assets";

}  // namespace Zipwick::BundleNames

/// The game's kinds of bundle beside the framework's own.
namespace Zipwick::BundleKinds {

inline constexpr Pavo::AssetType UI_KART{"UI_KART"};      ///< The menus' karts, a bundle for each racer.
inline constexpr Pavo::AssetType GAME_KART{"GAME_KART"};  ///< The race's karts, a bundle for each racer.
inline constexpr Pavo::AssetType TRACK{"TRACK"};          ///< Of the current track.
inline constexpr Pavo::AssetType PRELOAD{"PRELOAD"};

}  // namespace Zipwick::BundleKinds
