#pragma once

#include <string>
#include <string_view>

#include "tools/content/Game.h"
#include "tools/content/Widgets.h"

namespace content::stagekit {

/// Builds the first scene of a game on the kit: the root "Main", which outlasts scene loads, holding "Main Canvas",
/// "Screens" with the wipe, "Sounds" and the input; and the roots "GameManager" and "SoundManager".
///
///     Stage stage(game, "Orchard.Main");
///     stage.AddScreen("ScreenSplash", "Orchard.ScreenSplash").Add(ui::Button("Play", "Play", Call("ScreenSplash",
///     "startClick"))); stage.AddSound("click", Tone(880));
///     game.AddBundle("orchard_menu").AddScene("menu").Add(Camera2D());
class Stage {
public:
    /// `mainType` is the game's subclass of `MainBase`. Everything goes into `game.bundle()`.
    Stage(Game& game, std::string_view mainType, engine::Color wipeColor = kPurple);

    /// Adds an inactive template that fills the canvas, with the screen's component on it. An open screen is a copy,
    /// whose name ends in "(Clone)".
    Node& AddScreen(std::string name, std::string_view type, const Json& fields = {});
    /// Adds a clip to the bundle and to the list in "Sounds".
    Stage& AddSound(const std::string& name, const Sound& sound);
    /// Appends to the manager's levels.
    Stage& AddLevel(const std::string& sceneName, const std::string& bundleName);

    Bundle& bundle;
    Scene& scene;
    Node& main;
    Node& canvas;

private:
    Node& screens;
    Node& sounds;
    Node& manager;
    std::vector<Json> clipNames;
    std::vector<Json> levels;
};

}  // namespace content::stagekit
