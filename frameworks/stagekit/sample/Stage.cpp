#include "frameworks/stagekit/sample/Stage.h"

namespace content::stagekit {

Stage::Stage(Game& game, std::string_view mainType, engine::Color wipeColor)
    : bundle(game.bundle()),
      scene(game.MainScene()),
      main(scene.Add("Main").With(mainType).With("StageKit.QZVInputLite")),
      canvas(main.Add(ui::Canvas("Main Canvas", ui::kLandscape, 10))),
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
