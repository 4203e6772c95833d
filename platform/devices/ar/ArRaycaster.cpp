/*
 * Casts a world ray from the camera below the origin, meets it with the unbounded plane of the
 * tracked floor, and only then checks the floor's bounds. The result holds at most one hit.
 */
#include "platform/devices/ar/ArRaycaster.h"

#include <cmath>

#include "platform/devices/ar/ArCamera.h"
#include "platform/devices/ar/ArOrigin.h"

namespace engine {

void ArRaycaster::Describe(Type<ArRaycaster>&) {}

std::vector<ArHit> ArRaycaster::Raycast(Vec2 screenPoint, ArPlaneArea area) const {
    const auto floor = Use<ArTracking>().floor();
    const Ref<ArCamera> eye = object().GetComponentInChildren<ArCamera>();
    if (!floor || !eye) return {};

    const ArOrigin& origin = RequireComponent<ArOrigin>();
    const Pose surface = origin.ToWorld({.position = floor->center});
    const Ray ray = eye->RequireComponent<Camera>().ScreenPointToRay(screenPoint);
    const std::optional<float> distance = Plane::Through(surface.position, surface.rotation * Vec3::Up).Raycast(ray);
    if (!distance) return {};

    const Vec3 point = ray.PointAt(*distance);
    // Compared in session space, so the origin's scale and turn drop out: a floor 4 m wide accepts
    // offsets up to 2 either way.
    const Vec3 offset = origin.ToSession(point) - floor->center;
    const bool isInside = std::abs(offset.x) <= floor->size.x / 2 && std::abs(offset.z) <= floor->size.y / 2;
    if (area == ArPlaneArea::WithinPolygon && !isInside) return {};
    return {{{point, surface.rotation}, *distance}};
}

}  // namespace engine
