#include "platform/ui/ScreenSpace.h"

#include "platform/ui/Canvas.h"

namespace engine::ScreenSpace {

Ref<Camera> CameraOf(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    return canvas ? canvas->EventCamera() : nullptr;
}

bool IsOnScreen(const Camera& camera) { return camera.IsActiveAndEnabled() && !camera.targetTexture; }

bool TakesTouchAt(const Camera& camera, Vec2 screen) {
    return IsOnScreen(camera) && camera.pixelRect().Contains(screen);
}

std::optional<Vec2> ToLocal(const Transform& plane, Vec2 screen, Ref<Camera> camera) {
    // Only the x and y axes are used, so a z scale of 0 does no harm.
    const Mat4& toWorld = plane.localToWorld();
    const Vec3 right = toWorld.columns[0].xyz();
    const Vec3 up = toWorld.columns[1].xyz();
    const Vec3 normal = Cross(right, up);

    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{screen.WithZ()};
    const float slope = Dot(normal, ray.direction);
    if (slope == 0 || normal.SqrLength() == 0) return std::nullopt;
    const float distance = Dot(normal, toWorld.translation() - ray.origin) / slope;
    if (camera && !camera->orthographic && distance < -camera->nearClipPlane) return std::nullopt;

    const Vec3 offset = ray.PointAt(distance) - toWorld.translation();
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

Vec2 FromWorld(Vec3 world, Ref<Camera> camera) { return (camera ? camera->WorldToScreenPoint(world) : world).xy(); }

}  // namespace engine::ScreenSpace
