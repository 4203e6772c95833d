#pragma once

#include <string>
#include <vector>

#include "frameworks/common/LoadSceneButton.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

enum class SceneName { Landing, CharacterSelect, Customizer, LevelSelect, Race };

struct SceneController {
    /// Also sets time going, as a race may be left while it is paused.
    static void LoadScene(SceneName name);
};

/// Makes the button beside it load a scene.
using LoadSceneButton = Common::LoadSceneButton<SceneName, &SceneController::LoadScene>;

class LandingController final : public engine::Component {
public:
    static void Describe(engine::Type<LandingController>& type);

    /// Leads to the choice of a pilot, or past it.
    void PlayNow();

    std::vector<std::string> VOZibboChoices;
};

}  // namespace TQVarlowRacer
