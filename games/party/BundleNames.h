#pragma once

#include "frameworks/pavo/bundles/BundleTraits.h"

/// The names of the game's bundles. "{0}" stands for a minigame, a character or a board.
namespace QEL::BundleNames {

inline constexpr char AB_PRELOAD[] = "qel_preload";
inline constexpr char AB_INIT_ASSETS[] = "init_assets";
inline constexpr char AB_COMMON_ASSETS[] = "common_assets";
inline constexpr char AB_GAME_COMMON_ASSETS[] = "gameplay_common_assets";
inline constexpr char AB_PROTOTYPE_ASSETS[] = "prototype_assets";
inline constexpr char AB_GAME_ASSETS[] = "gameplay_mg_{0}_assets";
inline constexpr char AB_GAME_SCENE[] = "gameplay_mg_{0}_scene";
inline constexpr char AB_GAME_CHARACTERS[] = "gameplay_ch_{0}_assets";
inline constexpr char AB_GAME_BOARD_COMMON_ASSETS[] = "gameplay_mg_partyboard_assets";
inline constexpr char AB_GAME_BOARD_ASSETS[] = "gameplay_board_{0}_assets";
inline constexpr char AB_GAME_BOARD_SCENE[] = "gameplay_board_{0}_scene";

}  // namespace QEL::BundleNames

/// The game's kinds of bundle beside the framework's own.
namespace QEL::BundleKinds {

inline constexpr Pavo::AssetType PROTOTYPE{"PROTOTYPE"};
inline constexpr Pavo::AssetType GAME_ASSETS{"GAME_ASSETS"};  ///< Of the current minigame.
inline constexpr Pavo::AssetType GAME_SCENE{"GAME_SCENE"};    ///< Of the current minigame.
inline constexpr Pavo::AssetType GAME_CHARACTERS{"GAME_CHARACTERS"};
inline constexpr Pavo::AssetType BOARD_ASSETS{"BOARD_ASSETS"};  ///< Of the board chosen.
inline constexpr Pavo::AssetType BOARD_COMMON_ASSETS{"BOARD_COMMON_ASSETS"};
inline constexpr Pavo::AssetType BOARD_SCENE{"BOARD_SCENE"};  ///< Of the board chosen.
inline constexpr Pavo::AssetType PRELOAD{"PRELOAD"};

}  // namespace QEL::BundleKinds
