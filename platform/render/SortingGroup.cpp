/*
 * Registers a group's layer and order, and finds the group an object belongs to by climbing from
 * the object through its parents.
 */
#include "platform/render/SortingGroup.h"

#include "platform/scene/SceneObject.h"

namespace engine {

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("sortingLayer", &SortingGroup::sortingLayer).Field("sortingOrder", &SortingGroup::sortingOrder);
}

const SortingGroup* SortingGroup::Of(const SceneObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent().Get()) {
        // A group that is switched off is passed over, so one further up can still apply.
        if (const Ref<SortingGroup> group = at->object().GetComponent<SortingGroup>();
            group && group->IsActiveAndEnabled())
            return group.Get();
    }
    return nullptr;
}

}  // namespace engine
