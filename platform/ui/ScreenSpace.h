#pragma once

#include <optional>

#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

namespace engine {
class RawImage;
}

/// Between screen pixels and the plane of a UI object. The camera is `Canvas::EventCamera`: absent for an overlay.
///
/// A camera that draws into a render target is on the screen where a raw image shows that target: its window. Screen
/// points then pass through the window into the target's pixels, so fingers and projections reach its world as they
/// would a camera's that drew there itself. Only a window on a canvas that is itself on the screen counts: a picture
/// shown inside another camera's picture is not looked through.
namespace engine::ScreenSpace {

/// The event camera of the object's canvas.
Ref<Camera> CameraOf(const SceneObject& object);

/// Whether the camera is enabled and draws on the screen itself, into no texture.
bool DrawsOnScreen(const Camera& camera);
/// Whether what the camera sees is on the screen: it draws there, or into a texture that a window shows. Only then can
/// a finger on the screen touch it.
bool IsOnScreen(const Camera& camera);
/// Whether a finger at the screen point lands in the camera's view on the screen.
bool TakesTouchAt(const Camera& camera, Vec2 screen);

/// The active raw image that shows what the camera draws into its texture, on a canvas on the screen; none for a
/// camera that draws on the screen, or whose texture nothing shows there.
Ref<RawImage> WindowOf(const Camera& camera);
/// Whether the image is a window: enabled cameras draw into its texture, and its canvas is on the screen.
bool IsWindow(const RawImage& image);
/// The camera's own pixels under a screen point: the same point for a camera that draws on the screen, the point of its
/// texture under its window otherwise. There is none where the window is seen edge on.
std::optional<Vec2> ToViewPixels(const Camera& camera, Vec2 screen);
Vec2 FromViewPixels(const Camera& camera, Vec2 pixels);

/// The point of the object's own xy plane that lies under a screen point. There is none if the plane is behind the
/// camera, is seen edge on, or has an x or y scale of 0.
std::optional<Vec2> ToLocal(const Transform& plane, Vec2 screen, Ref<Camera> camera);
std::optional<Vec3> ToWorld(const Transform& plane, Vec2 screen, Ref<Camera> camera);
bool Contains(const RectTransform& box, Vec2 screen, Ref<Camera> camera);

Vec2 FromWorld(Vec3 world, Ref<Camera> camera);

}  // namespace engine::ScreenSpace
