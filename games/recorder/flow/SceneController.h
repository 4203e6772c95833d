#pragma once

namespace SigilIDCreator {

enum class SceneName { Landing, Record, Result };

struct SceneController {
    /// Replaces the current scene.
    static void LoadScene(SceneName name);
};

}  // namespace SigilIDCreator
