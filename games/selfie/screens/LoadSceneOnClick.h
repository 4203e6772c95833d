#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace Selfie {

/// A button that changes scene through the app's loading screen, which also swaps the bundles and saves. It listens
/// to its button only while it is enabled.
class LoadSceneOnClick final : public engine::Component {
public:
    enum class LoadSceneMode : std::int32_t { Single, Additive };
    static void Describe(engine::Type<LoadSceneOnClick>& type);

    std::string m_sceneToLoad;
    LoadSceneMode m_loadSceneMode = LoadSceneMode::Single;  ///< Not read: the loading screen replaces the scene.
    bool m_isAsync = true;                                  ///< Not read: the loading screen always loads in steps.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    engine::Ref<engine::Button> m_button;
};

}  // namespace Selfie
