/*
 * Ties other objects to a component's own switching: one class turns an object on with it, the
 * other clears away children when it goes off.
 */
#include "frameworks/selfievariables/ChildObjects.h"

namespace Variables {

void SetGameObjectOnEnable::Describe(engine::Type<SetGameObjectOnEnable>& type) {
    type.Field("m_saveObj", &SetGameObjectOnEnable::m_saveObj);
}

void SetGameObjectOnEnable::OnEnable() { m_saveObj->SetActive(true); }

void DestroyChildObjectsOnDisable::OnDisable() {
    for (const engine::Ref<engine::Transform>& child : transform().Children()) engine::Destroy(&child->object());
}

}  // namespace Variables
