#include "frameworks/musicvideo/scenes/SceneLoader.h"

#include <array>
#include <map>

#include "platform/scene/Scenes.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr std::array<std::string_view, 4> kSceneNames{"Preload", "Landing", "HowToPlay", "Main"};

/// By copy. A song remembers this from one launch to the next, so it lasts for the whole run.
std::map<std::string_view, std::string> scenesLeft;

}  // namespace

std::string_view NameOf(SceneNames scene) { return kSceneNames.at(static_cast<std::size_t>(scene)); }

void SceneLoader::LoadScene(const Copy& copy, SceneNames sceneName) {
    scenesLeft[copy.name] = Scenes::Active().name();
    Scenes::Load(NameOf(sceneName));
}

std::string SceneLoader::previousScene(const Copy& copy) { return scenesLeft[copy.name]; }

}  // namespace MusicVideo
