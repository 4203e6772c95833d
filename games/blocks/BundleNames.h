#pragma once

/// The names of the game's bundles.
namespace Plinkett::BundleNames {

inline constexpr char AB_INIT_ASSETS[] = "vx_init_assets";
inline constexpr char AB_COMMON_ASSETS[] = "vx_common_assets";
inline constexpr char AB_GAME_COMMON_ASSETS[] = "vx_gameplay_common_assets";

}  // namespace Plinkett::BundleNames
