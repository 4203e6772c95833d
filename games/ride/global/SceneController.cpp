/*
 * Maps a scene number to its name and asks the engine to load it.
 */
#include "games/ride/global/SceneController.h"

#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace QBTrundleLine {

namespace {
// Indexed by `SceneName`, so the order must follow its values: Play is 2, the third entry.
constexpr const char* kSceneNames[] = {"Home", "Menu", "Play", "CameraPermissions"};
}

void SceneController::LoadScene(SceneName name) {
    engine::Time::SetScale(1);
    engine::Scenes::Load(kSceneNames[static_cast<int>(name)]);
}

}  // namespace QBTrundleLine
