#pragma once

#include <optional>

#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

/// Between screen pixels and the plane of a UI object. The camera is `Canvas::EventCamera`: absent for an overlay.
namespace engine::ScreenSpace {

/// The event camera of the object's canvas.
Ref<Camera> CameraOf(const SceneObject& object);

/// Whether what the camera sees is on the screen: it is enabled, and draws into no texture. Only then can a finger on
/// the screen touch it.
bool IsOnScreen(const Camera& camera);
/// Whether a finger at the screen point lands in the camera's view on the screen.
bool TakesTouchAt(const Camera& camera, Vec2 screen);

/// The point of the object's own xy plane that lies under a screen point. There is none if the plane is behind the
/// camera, is seen edge on, or has an x or y scale of 0.
std::optional<Vec2> ToLocal(const Transform& plane, Vec2 screen, Ref<Camera> camera);
std::optional<Vec3> ToWorld(const Transform& plane, Vec2 screen, Ref<Camera> camera);
bool Contains(const RectTransform& box, Vec2 screen, Ref<Camera> camera);

Vec2 FromWorld(Vec3 world, Ref<Camera> camera);

}  // namespace engine::ScreenSpace
