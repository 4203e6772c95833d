#pragma once

#include "frameworks/common/LoadSceneButton.h"
#include "games/recorder/flow/SceneController.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// Loads a scene when the button beside it is clicked.
using LoadSceneButton = Common::LoadSceneButton<SceneName, &SceneController::LoadScene>;

/// The click sound of the button beside it. The scene binds where the button leads.
class HomeButton final : public engine::Component {
private:
    void OnStart() override;
};

/// Ten taps flip the developer flag.
class DebugButton final : public engine::Component {
public:
    static void Describe(engine::Type<DebugButton>& type);

    void Tap();

    int tapCount = 0;
};

}  // namespace SigilIDCreator
