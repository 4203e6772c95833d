#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Fades, locks or lets touches through everything at and below its object. Groups inside groups combine.
class CanvasGroup final : public Component {
public:
    /// What a chain of groups comes to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static void Describe(Type<CanvasGroup>& type);

    /// Of all enabled groups at and above the object.
    static Effect EffectOn(const SceneObject& object);
    Effect Within(Effect outer) const;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
