#include "frameworks/stagekit/sample/Stage.h"

namespace content::stagekit {
namespace {

/// Held upright, the canvas is laid out on a narrower reference than the sideways one, so that screens made sideways
/// are not shrunk until the whole sideways width fits into the phone's: their words and buttons keep about the size
/// that they have on a tablet held sideways.
constexpr engine::Vec2 kUprightReference{900, 720};

}  // namespace

Stage::Stage(Game& game, std::string_view mainType, engine::Color wipeColor)
    : bundle(game.bundle()),
      scene(game.MainScene()),
      main(scene.Add("Main").With(mainType).With("StageKit.QZVInputLite")),
      canvas(main.Add(ui::Canvas("Main Canvas", ui::kLandscape, 10)
                          .With("UprightFields", {{"target", ".:CanvasScaler"},
                                                  {"values", {{"referenceResolution", kUprightReference}}}}))),
      screens(main.Add("Screens")),
      sounds(main.Add("Sounds").With("StageKit.Sounds")),
      manager(scene.Add("GameManager").With("StageKit.GameManager").With("StageKit.ABSceneLoader")) {
    scene.Add("SoundManager").With("QZV.Sound.SoundManager");
    AddScreen("ScreenTransitionWipe", "StageKit.ScreenTransitionBase").Add(ui::Shade("Image", wipeColor));
}

Node& Stage::AddScreen(std::string name, std::string_view type, const Json& fields) {
    return screens.Add(ui::Group(std::move(name)).Inactive().With(type, fields));
}

Stage& Stage::AddSound(const std::string& name, const Sound& sound) {
    bundle.Add(name, sound);
    clipNames.emplace_back(name);
    sounds.Set("StageKit.Sounds", {{"availableClips", clipNames}});
    return *this;
}

Stage& Stage::AddLevel(const std::string& sceneName, const std::string& bundleName) {
    levels.push_back({{"sceneName", sceneName}, {"bundleName", bundleName}});
    manager.Set("StageKit.GameManager", {{"levels", levels}});
    return *this;
}

}  // namespace content::stagekit
