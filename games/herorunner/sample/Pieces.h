#pragma once

#include "tools/content/Bundle.h"
#include "tools/content/Palette.h"

namespace samples::herorunner {

using namespace content;

inline constexpr engine::Color kNight = engine::Color::Bytes(28, 36, 84), kDusk = engine::Color::Bytes(236, 120, 72);

/// What the game's canvases are laid out in: 720 units along the screen's short side, whichever way it is held, so
/// that a phone held upright shows the windows as large as one held sideways. Every window fits 720 units across.
inline constexpr engine::Vec2 kShortSide{720, 720};

/// A window of the kit: it covers the canvas.
Node Window(std::string name, std::string_view type, Json fields = Json::Object());
/// A kit button: a rounded box that sends `method` to a window, with a dimmed look while inactive.
Node KitButton(std::string name, std::string_view caption, std::string_view window, std::string_view method,
               Json argument, engine::Color color);

/// The music's switch for `window`, from the main bundle's pictures: a speaker while the music plays, a crossed-out one
/// while it is off.
Node MusicToggle(std::string_view window);
/// The sounds that play in a level, a beep each, for the general bank.
std::vector<std::string> LevelSounds();
/// The bent world's material and the glow materials, in the main bundle.
void AddLooks(Bundle& bundle);
/// The heroes' templates, their tuning and the camera's, the web ball and the rooms' pick-ups, in the main bundle.
void AddHeroes(Bundle& bundle);
/// The in-level windows: the HUD, and the pause, count-down and try-again popups.
void AddLevelWindows(Bundle& bundle);
/// Level 1's rooms and tuning; `level` is the data's name.
void AddRunData(Bundle& bundle, const std::string& level);
/// The tutorial's lesson room, its tuning and the window whose hand shows the gesture.
void AddTutorialData(Bundle& bundle, const std::string& level);
/// The boss level's rooms and tuning.
void AddBossData(Bundle& bundle, const std::string& level);
/// A level scene that runs on its data; the boss level also holds the boss.
void AddRunLevel(Bundle& bundle, const std::string& scene);
void AddBossLevel(Bundle& bundle, const std::string& scene);

}  // namespace samples::herorunner
