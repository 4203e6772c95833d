/*
 * Passes each question to the one 3D world and turns its answers into typed hits and collider
 * references. Rays and sweeps meet in `Cast`, where a null mover means a bare ray, and overlap
 * tests meet in `Overlap`. The forms that give a single hit take the front of the full list, so
 * they depend on the world answering nearest first. Gravity and ignored layers are held by the
 * world, and nothing is stored here.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/space/Convert.h"
#include "platform/physics/space/Volume.h"
#include "platform/physics/space/World3D.h"

namespace engine::Physics {
namespace {

using physics::Volume;

physics::World& TheWorld() { return Use<physics::World3D>(); }

std::vector<RaycastHit> Cast(const Volume* mover, const Ray& ray, float maxDistance, QueryFilter filter) {
    std::vector<RaycastHit> hits;
    for (const auto& [shape, hit] : TheWorld().Cast(mover, ray.origin, ray.direction, maxDistance, filter)) {
        // The downcast is unchecked: it holds only while every shape in this world is a Collider.
        auto& collider = static_cast<Collider&>(*shape);
        // The values follow the order of RaycastHit's fields, and the hits keep the world's order.
        hits.push_back({collider, collider.attachedBody(), hit.point, hit.normal, hit.distance});
    }
    return hits;
}

// An empty list gives no hit; otherwise the front one counts, which is the nearest only if the
// list is sorted.
std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Overlap(const Volume& volume, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    for (const auto& shape : TheWorld().Overlap(volume, filter)) found.emplace_back(static_cast<Collider&>(*shape));
    return found;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    return First(RaycastAll(ray, maxDistance, filter));
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
    return Cast(nullptr, ray, maxDistance, filter);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    return First(SphereCastAll(ray, radius, maxDistance, filter));
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    const Volume sphere = Volume::Sphere(radius).At(ray.origin);
    return Cast(&sphere, ray, maxDistance, filter);
}

std::vector<RaycastHit> CapsuleCastAll(const Ray& ray, float radius, float height, float maxDistance,
                                       QueryFilter filter) {
    constexpr int kUpright = 1;
    const Volume capsule = Volume::Capsule(radius, height, kUpright).At(ray.origin);
    return Cast(&capsule, ray, maxDistance, filter);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return Overlap(Volume::Sphere(radius).At(center), filter);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation, QueryFilter filter) {
    Volume box = Volume::Box(size).At(center);
    // Replaces only the rotation of the pose and keeps the position that `At` gave it, so the box
    // turns about `center`.
    box.pose.setRotation(physics::ToBullet(rotation));
    return Overlap(box, filter);
}

Vec3 gravity() { return TheWorld().gravity; }
void SetGravity(Vec3 gravity) { TheWorld().gravity = gravity; }
void IgnoreLayerCollision(int first, int second, bool ignore) { TheWorld().IgnoreLayers(first, second, ignore); }

bool GetIgnoreLayerCollision(int first, int second) { return TheWorld().IgnoresLayers(first, second); }

}  // namespace engine::Physics
