/*
 * Converts points between the screen, a camera's own pixels and the plane of a UI object. ToLocal
 * sends a ray through the screen point to the plane, and FromWorld projects the other way. For a
 * camera that draws into a texture, both pass through its window, whose canvas may have a camera
 * of its own, so ToLocal and ToViewPixels call each other. That ends after one window, because
 * WindowOf accepts only images on a canvas that is itself on the screen.
 */
#include "platform/ui/ScreenSpace.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/internal/UiService.h"

namespace engine::ScreenSpace {
namespace {

Vec2 PerAxis(Vec2 numerator, Vec2 denominator) { return {numerator.x / denominator.x, numerator.y / denominator.y}; }

/// Whether the image's own canvas is drawn on the screen, by no camera or by one that draws there itself.
bool IsOnScreenCanvas(const RawImage& image) {
    const Ref<Canvas> canvas = Canvas::Of(image.object());
    if (!canvas || !canvas->IsActiveAndEnabled()) return false;
    const Ref<Camera> camera = canvas->EventCamera();
    // A camera with a target texture fails this test, which keeps windows from nesting and the
    // conversions from calling each other without end.
    return !camera || DrawsOnScreen(*camera);
}

}  // namespace

Ref<Camera> CameraOf(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    return canvas ? canvas->EventCamera() : nullptr;
}

bool DrawsOnScreen(const Camera& camera) { return camera.IsActiveAndEnabled() && !camera.targetTexture; }

bool IsOnScreen(const Camera& camera) {
    return DrawsOnScreen(camera) || (camera.IsActiveAndEnabled() && WindowOf(camera));
}

bool TakesTouchAt(const Camera& camera, Vec2 screen) {
    if (DrawsOnScreen(camera)) return camera.pixelRect().Contains(screen);
    const Ref<RawImage> window = camera.IsActiveAndEnabled() ? WindowOf(camera) : nullptr;
    // The finger must be on the window, and also in the camera's part of the texture: cameras that
    // share a target can each cover a different part of it.
    if (!window || !Contains(window->rect(), screen, CameraOf(window->object()))) return false;
    const std::optional<Vec2> pixels = ToViewPixels(camera, screen);
    return pixels && camera.pixelRect().Contains(*pixels);
}

// When several images show the same texture, the first match in the service's list is the window.
Ref<RawImage> WindowOf(const Camera& camera) {
    if (!camera.targetTexture) return nullptr;
    for (const Ref<RawImage>& image : Use<UiService>().rawImages.Live()) {
        if (image->texture.Get() == camera.targetTexture.Get() && IsOnScreenCanvas(*image)) return image;
    }
    return nullptr;
}

// The question of WindowOf asked from the image's side. It holds for every image that qualifies,
// not just for the first one in the list.
bool IsWindow(const RawImage& image) {
    if (!image.texture || !image.IsActiveAndEnabled() || !IsOnScreenCanvas(image)) return false;
    return std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
        return camera->targetTexture && camera->targetTexture.Get() == image.texture.Get();
    });
}

std::optional<Vec2> ToViewPixels(const Camera& camera, Vec2 screen) {
    const Ref<RawImage> window = WindowOf(camera);
    // This also returns the point unchanged for a camera whose texture no window shows, so check
    // TakesTouchAt first, as ColliderRaycaster does.
    if (!window) return screen;
    const std::optional<Vec2> local = ToLocal(window->transform(), screen, CameraOf(window->object()));
    if (!local) return std::nullopt;
    const Rect area = window->area();
    const Rect uv = window->uvRect;
    // For a window area of 200 by 100, its centre is at the share (0.5, 0.5). A uvRect at (0.5, 0)
    // of size (0.5, 1) turns that into (0.75, 0.5), which on a 400 by 200 target is pixel (300,
    // 100).
    return (uv.min() + PerAxis(*local - area.min(), area.size()) * uv.size()) * camera.targetTexture->size();
}

Vec2 FromViewPixels(const Camera& camera, Vec2 pixels) {
    const Ref<RawImage> window = WindowOf(camera);
    if (!window) return pixels;
    const Rect area = window->area();
    const Rect uv = window->uvRect;
    // Undoes ToViewPixels from its last step to its first: pixels to a share of the texture, to a
    // share of uvRect, to a point in the window's area.
    const Vec2 local =
        area.min() + PerAxis(PerAxis(pixels, camera.targetTexture->size()) - uv.min(), uv.size()) * area.size();
    return FromWorld(window->transform().TransformPoint(local.WithZ()), CameraOf(window->object()));
}

std::optional<Vec2> ToLocal(const Transform& plane, Vec2 screen, Ref<Camera> camera) {
    // Only the x and y axes are used, so a z scale of 0 does no harm.
    const Mat4& toWorld = plane.localToWorld();
    const Vec3 right = toWorld.columns[0].xyz();
    const Vec3 up = toWorld.columns[1].xyz();
    const Vec3 normal = Cross(right, up);

    std::optional<Vec2> pixels = screen;
    if (camera) pixels = ToViewPixels(*camera, screen);
    if (!pixels) return std::nullopt;
    const Ray ray = camera ? camera->ScreenPointToRay(*pixels) : Ray{screen.WithZ()};
    const float slope = Dot(normal, ray.direction);
    if (slope == 0 || normal.SqrLength() == 0) return std::nullopt;
    const float distance = Dot(normal, toWorld.translation() - ray.origin) / slope;
    // With a near plane at 0.3, a distance of -0.2 is kept and -0.5 is refused. An orthographic
    // camera takes either, as its rays are parallel and do not spread from a point.
    if (camera && !camera->orthographic && distance < -camera->nearClipPlane) return std::nullopt;

    const Vec3 offset = ray.PointAt(distance) - toWorld.translation();
    // Solves offset = x * right + y * up, which also holds for scaled or skewed axes. With right
    // (2, 0, 0), up (0, 3, 0) and offset (4, 3, 0), the normal is (0, 0, 6), and the result is
    // (72, 36) / 36 = (2, 1).
    return Vec2{Dot(Cross(offset, up), normal), Dot(Cross(right, offset), normal)} / normal.SqrLength();
}

std::optional<Vec3> ToWorld(const Transform& plane, Vec2 screen, Ref<Camera> camera) {
    const std::optional<Vec2> local = ToLocal(plane, screen, camera);
    if (!local) return std::nullopt;
    return plane.TransformPoint(local->WithZ());
}

bool Contains(const RectTransform& box, Vec2 screen, Ref<Camera> camera) {
    const std::optional<Vec2> local = ToLocal(box.transform(), screen, camera);
    return local && box.rect().Contains(*local);
}

Vec2 FromWorld(Vec3 world, Ref<Camera> camera) {
    return camera ? FromViewPixels(*camera, camera->WorldToScreenPoint(world).xy()) : world.xy();
}

}  // namespace engine::ScreenSpace
