#pragma once

#include "platform/scene/Component.h"

namespace Variables {

/// Activates an object as it is enabled.
class SetGameObjectOnEnable final : public engine::Component {
public:
    static void Describe(engine::Type<SetGameObjectOnEnable>& type);

    engine::Ref<engine::SceneObject> m_saveObj;

private:
    void OnEnable() override;
};

/// As it is disabled, which also happens as its object goes inactive or is destroyed, destroys all its children.
class DestroyChildObjectsOnDisable final : public engine::Component {
private:
    void OnDisable() override;
};

}  // namespace Variables
