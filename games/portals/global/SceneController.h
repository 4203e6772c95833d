#pragma once

#include "frameworks/common/LoadSceneButton.h"

namespace Portals {

/// An edition's scenes, by the number that content stores.
enum class SceneName { Home = 0, CameraPermissions = 1, Lobby = 2, Landing = 3 };

/// The one way to change scene: time runs at its normal pace again, and the scene replaces every open one.
struct SceneController {
    static void LoadScene(SceneName name);
};

using LoadSceneButton = Common::LoadSceneButton<SceneName, &SceneController::LoadScene>;

}  // namespace Portals
