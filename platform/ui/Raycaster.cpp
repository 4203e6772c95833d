#include "platform/ui/Raycaster.h"

#include <algorithm>
#include <tuple>

#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Pointers.h"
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
    if (!camera || !camera->IsActiveAndEnabled() || !camera->pixelRect().Contains(screen)) return {};

    std::vector<PointerHit> hits = Cast(*camera, screen, eventMask & static_cast<LayerMask>(camera->cullingMask));
    for (PointerHit& hit : hits) {
        hit.raycaster = this;
        hit.camera = camera;
        hit.distance = camera->WorldToScreenPoint(hit.worldPosition).z;
    }
    std::ranges::stable_sort(hits, std::greater(), [](const PointerHit& hit) {
        return std::tuple(hit.sortingLayer, hit.sortingOrder, -hit.distance);
    });
    return hits;
}

std::vector<PointerHit> PhysicsRaycaster::Cast(const Camera& camera, Vec2 screen, LayerMask layers) const {
    std::vector<PointerHit> hits;
    for (const RaycastHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(screen), camera.farClipPlane, {layers})) {
        hits.push_back({.object = hit.collider->object(), .worldPosition = hit.point});
    }
    return hits;
}

std::vector<PointerHit> Physics2DRaycaster::Cast(const Camera& camera, Vec2 screen, LayerMask layers) const {
    // 2D colliders lie in the plane z = 0, whatever their objects' depth.
    const Ray ray = camera.ScreenPointToRay(screen);
    if (ray.direction.z == 0) return {};
    const Vec2 point = ray.PointAt(-ray.origin.z / ray.direction.z).xy();

    std::vector<PointerHit> hits;
    for (const Ref<Collider2D>& collider : Physics2D::OverlapPoint(point, {layers})) {
        PointerHit hit{.object = collider->object(), .worldPosition = point.WithZ(collider->transform().position().z)};
        if (const Ref<Drawable> look = collider->GetComponent<Drawable>()) {
            hit.sortingLayer = look->sortingLayer;
            hit.sortingOrder = look->sortingOrder;
        }
        hits.push_back(hit);
    }
    return hits;
}

}  // namespace engine
