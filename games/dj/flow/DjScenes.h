#pragma once

#include <optional>
#include <string>

#include "games/dj/progress/Progression.h"

namespace Dj {

inline constexpr const char* kMainMenuScene = "Assets/Scenes/MainMenu.orvant";
inline constexpr const char* kLevelSelectScene = "Assets/Scenes/LevelSelect.orvant";
inline constexpr const char* kGameScene = "Assets/Scenes/Game.orvant";
inline constexpr const char* kGalleryScene = "Assets/Scenes/Gallery.orvant";

/// Changes scene behind the app's loading screen, which writes the save first.
void LoadDjScene(const std::string& scenePath);

/// The best stars of each level, as the save holds them.
StarsOf SavedStars();

/// Empty, or only white space: content leaves such names for "none".
bool IsBlank(const std::string& text);

}  // namespace Dj
