/*
 * Answers questions in the plane from a world that calculates with three-part vectors: points,
 * directions and gravity gain a z on the way in and lose it on the way out. Rays and sweeps meet
 * in `Cast`, and overlap tests in `Overlap`. Both downcast the world's shapes unchecked, so every
 * shape in that world must be a Collider2D.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/plane/Area.h"
#include "platform/physics/plane/World2D.h"

namespace engine::Physics2D {
namespace {

using physics::Area;

physics::World& TheWorld() { return Use<physics::World2D>(); }

// A null `mover` casts a bare ray. The hits stay in the world's order, which `Raycast` needs to
// find the nearest at the front.
std::vector<RaycastHit2D> Cast(const Area* mover, Vec2 origin, Vec2 direction, float maxDistance, QueryFilter filter) {
    std::vector<RaycastHit2D> hits;
    for (const auto& [shape, hit] : TheWorld().Cast(mover, origin.WithZ(), direction.WithZ(), maxDistance, filter)) {
        hits.push_back({static_cast<Collider2D&>(*shape), hit.point.xy(), hit.normal.xy(), hit.distance});
    }
    return hits;
}

std::vector<Ref<Collider2D>> Overlap(const Area& area, QueryFilter filter) {
    std::vector<Ref<Collider2D>> found;
    for (const auto& shape : TheWorld().Overlap(area, filter)) found.emplace_back(static_cast<Collider2D&>(*shape));
    return found;
}

}  // namespace

std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance, QueryFilter filter) {
    const auto hits = RaycastAll(origin, direction, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, QueryFilter filter) {
    return Cast(nullptr, origin, direction, maxDistance, filter);
}

std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                                        QueryFilter filter) {
    // The circle is built where the sweep starts, so `origin` goes both into the area and into the
    // cast.
    const Area circle = Area::Circle(origin, radius);
    return Cast(&circle, origin, direction, maxDistance, filter);
}

// A point is tested as a circle of radius 0.
std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point, QueryFilter filter) { return OverlapCircle(point, 0, filter); }

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    return Overlap(Area::Circle(center, radius), filter);
}

std::vector<Ref<Collider2D>> OverlapBox(Vec2 center, Vec2 size, QueryFilter filter) {
    const Vec2 min = center - size / 2;
    const Vec2 max = center + size / 2;
    // The corners run anticlockwise from the lowest: centre (0, 0) and size (4, 2) give (-2, -1),
    // (2, -1), (2, 1), (-2, 1).
    return Overlap(Area::Polygon(std::array{min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}), filter);
}

Vec2 gravity() { return TheWorld().gravity.xy(); }
void SetGravity(Vec2 gravity) { TheWorld().gravity = gravity.WithZ(); }
void IgnoreLayerCollision(int first, int second, bool ignore) { TheWorld().IgnoreLayers(first, second, ignore); }

}  // namespace engine::Physics2D
