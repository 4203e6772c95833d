#pragma once

#include "frameworks/common/LoadSceneButton.h"

namespace QBTrundleLine {

/// The game's scenes, by the number that content stores.
enum class SceneName { Home = 0, Menu = 1, Play = 2, CameraPermissions = 3 };

/// The game's only way to change scene: time runs at its normal pace again, and the scene loads alone.
struct SceneController {
    static void LoadScene(SceneName name);
};

using LoadSceneButton = Common::LoadSceneButton<SceneName, &SceneController::LoadScene>;

}  // namespace QBTrundleLine
