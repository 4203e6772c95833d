#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"

/// Where objects are on the screen and which can be touched, without drawing: for tests and tools that play a game.
namespace engine::Locate {

/// The pixels around the object's rectangle, or its renderer or collider, or else its position. There are none if no
/// canvas or camera has it in front; they may lie off the screen.
std::optional<Rect> ScreenRect(SceneObject& object);

/// Whether the object is active and on the screen, and no canvas or canvas group hides it.
bool IsShown(SceneObject& object);

/// A point at which a finger lands on the object or on something below it, as near its middle as may be. There is
/// none if it is covered or takes no touches.
std::optional<Vec2> TouchPoint(SceneObject& object);

struct Touchable {
    Ref<SceneObject> object;
    Vec2 point;
};

/// The objects whose press, click or drag handlers a finger can reach now, but for controls that are not interactable.
std::vector<Touchable> Touchables();

}  // namespace engine::Locate
