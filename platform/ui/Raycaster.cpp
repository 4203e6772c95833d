/*
 * Turns a screen point into a list of hits, front to back. The graphic ray caster filters the
 * common list from Pointers down to its own hits. The collider ones share one path: check that the
 * camera takes a touch there, convert the point to the camera's pixels, let Cast ask 3D or 2D
 * physics, then fill in ray caster, camera and depth, and sort. Cast therefore need not order its
 * hits.
 */
#include "platform/ui/Raycaster.h"

#include <algorithm>
#include <tuple>

#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/ScreenSpace.h"
#include "platform/ui/internal/UiService.h"

namespace engine {

std::vector<PointerHit> GraphicRaycaster::Raycast(Vec2 screen) {
    std::vector<PointerHit> hits = Pointers::HitsAt(screen);
    std::erase_if(hits, [this](const PointerHit& hit) { return hit.raycaster != this; });
    return hits;
}

ColliderRaycaster::ColliderRaycaster() { Use<UiService>().colliderRaycasters.Add(*this); }

void ColliderRaycaster::Describe(Type<ColliderRaycaster>& type) {
    type.Field("eventMask", &ColliderRaycaster::eventMask);
}

std::vector<PointerHit> ColliderRaycaster::Raycast(Vec2 screen) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || !ScreenSpace::TakesTouchAt(*camera, screen)) return {};
    const std::optional<Vec2> pixels = ScreenSpace::ToViewPixels(*camera, screen);
    if (!pixels) return {};

    std::vector<PointerHit> hits = Cast(*camera, *pixels, eventMask & static_cast<LayerMask>(camera->cullingMask));
    for (PointerHit& hit : hits) {
        hit.raycaster = this;
        hit.camera = camera;
        hit.distance = camera->WorldToScreenPoint(hit.worldPosition).z;
    }
    // The order is descending, so the distance is negated to put nearer hits first: at equal
    // sorting, distances 3 and 5 compare as -3 and -5, and 3 wins. Full ties keep the order that
    // Cast gave.
    std::ranges::stable_sort(hits, std::greater(), [](const PointerHit& hit) {
        return std::tuple(hit.sortingLayer, hit.sortingOrder, -hit.distance);
    });
    return hits;
}

std::vector<PointerHit> PhysicsRaycaster::Cast(const Camera& camera, Vec2 pixels, LayerMask layers) const {
    std::vector<PointerHit> hits;
    for (const RaycastHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(pixels), camera.farClipPlane, {layers})) {
        hits.push_back({.object = hit.collider->object(), .worldPosition = hit.point});
    }
    return hits;
}

std::vector<PointerHit> Physics2DRaycaster::Cast(const Camera& camera, Vec2 pixels, LayerMask layers) const {
    // A 2D collider lies in the plane of its object's depth, so the ray meets each one at a point of its own: first
    // the colliders under the ray's whole trace across the plane, between the clipping planes, then each at its depth.
    const Ray ray = camera.ScreenPointToRay(pixels);
    // Such a ray stays at one depth, and the distance below divides by this z.
    if (ray.direction.z == 0) return {};
    // The clipping planes are measured along the camera's forward axis, the reach along the ray.
    // If the ray gains 0.5 of depth per unit, planes 100 apart need a reach of 200.
    const float reach = (camera.farClipPlane - camera.nearClipPlane) / Dot(ray.direction, camera.transform().forward());
    const Vec2 near = ray.origin.xy(), far = ray.PointAt(reach).xy();

    std::vector<PointerHit> hits;
    // The trace is the circle's diameter: from (0, 0) to (6, 8) the centre is (3, 4) and the
    // radius 5. The circle also takes in colliders beside the trace, so this only narrows the
    // choice, and the exact test follows.
    for (const Ref<Collider2D>& collider :
         Physics2D::OverlapCircle((near + far) / 2, Distance(near, far) / 2, {layers})) {
        const float distance = (collider->transform().position().z - ray.origin.z) / ray.direction.z;
        const Vec3 point = ray.PointAt(distance);
        // The negated range also drops a distance that is not a number.
        if (!(distance >= 0 && distance <= reach) || !collider->OverlapPoint(point.xy())) continue;
        PointerHit hit{.object = collider->object(), .worldPosition = point};
        if (const Ref<Drawable> look = collider->GetComponent<Drawable>()) {
            hit.sortingLayer = look->sortingLayer;
            hit.sortingOrder = look->sortingOrder;
        }
        hits.push_back(hit);
    }
    return hits;
}

}  // namespace engine
