/*
 * Turns a `SceneName` into the scene's own name and loads it.
 */
#include "games/recorder/flow/SceneController.h"

#include <array>

#include "platform/scene/Scenes.h"

namespace SigilIDCreator {

using namespace engine;

void SceneController::LoadScene(SceneName name) {
    // In the order of `SceneName`, whose values are the indices: `Result` is 2, and gives the
    // third name.
    constexpr std::array kNames{"Landing", "Record", "Result"};
    Scenes::Load(kNames.at(static_cast<std::size_t>(name)));
}

}  // namespace SigilIDCreator
