#pragma once

#include "frameworks/variables/values/InstanceVariables.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Selfie {

/// A copy of `original` under `parent`, or at the scene's root without one.
inline engine::SceneObject& Place(const engine::SceneObject& original, const engine::Ref<engine::Transform>& parent) {
    return parent ? engine::Clone(original, *parent) : engine::Clone(original);
}

/// Sets the object's own copy of a shared variable; nothing without instance variables or without the variable.
template <class V>
void SetOwnCopy(engine::SceneObject& object, const engine::Ref<V>& shared, const typename V::ValueType& value) {
    const auto instances = object.GetComponent<Variables::InstanceVariables>();
    if (!instances || !shared) return;
    if (const auto own = instances->InstanceOf(shared)) own->SetValue(value);
}

}  // namespace Selfie
