#pragma once

#include "platform/scene/SceneObject.h"

namespace Jetvane {

// For objects that the content must supply. Both throw `AbsentObject`, naming what is missing.

/// The oldest active object of that name.
engine::SceneObject& Named(std::string_view name);
/// Active or not.
engine::SceneObject& ChildOf(const engine::SceneObject& parent, std::string_view name);

template <class T>
T& Named(std::string_view name) {
    return Named(name).RequireComponent<T>();
}

template <class T>
T& ChildOf(const engine::SceneObject& parent, std::string_view name) {
    return ChildOf(parent, name).RequireComponent<T>();
}

/// A copy of one of the templates under "Elements".
engine::SceneObject& GetNewElement(std::string_view name);

}  // namespace Jetvane
