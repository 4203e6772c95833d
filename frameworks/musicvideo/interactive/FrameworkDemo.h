#pragma once

#include "platform/scene/Component.h"

namespace MusicVideo {

/// Switches the demonstrations of the newest features. The rub reveal and the spotlight never show together.
class FrameworkDemo final : public engine::Component {
public:
    static void Describe(engine::Type<FrameworkDemo>& type);

    void ToggleRubReveal();
    void ToggleSpotLight();
    void ToggleQuestion() { questionGO->SetActive(question = !question); }

    engine::Ref<engine::SceneObject> rubRevealGO;
    engine::Ref<engine::SceneObject> questionGO;
    engine::Ref<engine::SceneObject> spotLightGO;

private:
    bool rub = false;
    bool question = true;
    bool spotLight = false;
};

}  // namespace MusicVideo
