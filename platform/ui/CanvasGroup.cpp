/*
 * Combines the canvas groups above an object from the outermost inwards: EffectOn recurses to the
 * parent first, then an enabled group on the object narrows that result through Within.
 */
#include "platform/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    const Ref<SceneObject> parent = object.parent();
    const Effect outer = parent ? EffectOn(*parent) : Effect{};
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    return group && group->enabled() ? group->Within(outer) : outer;
}

CanvasGroup::Effect CanvasGroup::Within(Effect outer) const {
    // Starting from the defaults drops what the groups above added: 0.5 inside 0.5 gives 0.25, but
    // 0.5 here.
    if (ignoreParentGroups) outer = {};
    return {outer.alpha * Math::Clamp01(alpha), outer.interactable && interactable,
            outer.blocksRaycasts && blocksRaycasts};
}

}  // namespace engine
