#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Common {

/// Makes the button beside it load one of the game's scenes, by the game's own loader. A game names its scenes with an
/// enum, registers its instance under its own namespace, and the scene sets the field:
///
///     using LoadSceneButton = Common::LoadSceneButton<SceneName, &SceneController::LoadScene>;
///     types.Alias<LoadSceneButton>("Orchard.LoadSceneButton");
template <class SceneName, void (*LoadScene)(SceneName)>
class LoadSceneButton final : public engine::Component {
public:
    static void Describe(engine::Type<LoadSceneButton>& type) {
        type.Field("sceneNameToLoad", &LoadSceneButton::sceneNameToLoad)
            .Method("GoToScene", &LoadSceneButton::GoToScene);
    }

    void GoToScene() { LoadScene(sceneNameToLoad); }

    SceneName sceneNameToLoad{};

private:
    void OnStart() override {
        if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) {
            button->onClick.Add(this, &LoadSceneButton::GoToScene);
        }
    }
};

}  // namespace Common
