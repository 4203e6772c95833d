#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace rig {

/// What a test touches or looks at: a name, an object, one of its components, or a point of the screen.
///
/// A name may have those of any ancestors in front: "Shop/Close" is a "Close" somewhere inside a "Shop". "(Clone)" may
/// be left out. Points are pixels from the bottom-left corner.
struct Target {
    Target(const char* name) : name(name) {}
    Target(std::string name) : name(std::move(name)) {}
    Target(engine::Vec2 point) : point(point) {}
    Target(engine::SceneObject& object) : name(object.Path()), object(object) {}
    Target(const engine::Component& component) : Target(component.object()) {}
    Target(const engine::Transform& transform) : Target(transform.object()) {}
    template <class T>
    Target(const engine::Ref<T>& ref) : Target(*ref) {}

    std::string name;
    std::optional<engine::Ref<engine::SceneObject>> object;
    std::optional<engine::Vec2> point;
};

}  // namespace rig
