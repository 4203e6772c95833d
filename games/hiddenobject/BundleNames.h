#pragma once

/// The names of the game's bundles.
namespace TrvHidden::BundleNames {

inline constexpr char AB_INIT_ASSETS[] = "trv_init_assets";
inline constexpr char AB_CONTENT_ASSETS[] = "trv_content_assets";
inline constexpr char AB_ELEMENTS_ASSETS[] = "trv_elements_assets";
inline constexpr char AB_GAMEPLAY_SCENE[] = "trv_gameplay_scene";
inline constexpr char AB_GAMEPLAY_ASSETS[] = "trv_gameplay_assets";

}  // namespace TrvHidden::BundleNames
