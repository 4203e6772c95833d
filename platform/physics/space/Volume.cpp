/*
 * Builds Bullet shapes and answers overlap, sweep, gap and ray questions about them directly,
 * without keeping a collision world. A pair query works from a convex side: a triangle mesh hands
 * the question to the other volume, and two meshes get the empty answer. ForEachPiece then passes
 * the other side on as convex pieces, one triangle at a time for a mesh, and GapBetween or
 * SweepConvex measures each piece. A Convex only borrows its shape, so the Volume has to outlive
 * it.
 */
#include "platform/physics/space/Volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/space/Convert.h"

namespace engine::physics {
namespace {

constexpr float kThinnest = 0.001f;  ///< Flat and zero-scaled shapes are given this half thickness.
constexpr float kEdgeRounding = 0.01f;
// A sweep counts as arrived at this gap, since a distance closed in rounds need not come out at
// exactly zero.
constexpr float kTouching = 0.0005f;
constexpr int kMaxAdvances = 32;

struct Convex {
    const btConvexShape& shape;
    btTransform pose;
};

// The cast is unchecked: `shape` must be set and isConvex() must hold before this is called.
Convex AsConvex(const Volume& volume) { return {static_cast<const btConvexShape&>(*volume.shape), volume.pose}; }

/// A base class, so that the triangles are made before the shape that indexes them and outlive it.
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles;
};

struct TriangleShape final : TriangleStore, btBvhTriangleMeshShape {
    // `mesh` is already empty when the second base is built, so the shape takes its pointer from
    // `triangles`.
    explicit TriangleShape(std::unique_ptr<btTriangleMesh> mesh)
        : TriangleStore{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), false) {}
};

/// The way from the nearest point of `b` to `a`.
btPointCollector GapBetween(const Convex& a, const Convex& b) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    btPointCollector gap;
    // The distance comes out negative when the two overlap; the penetration solver supplies that
    // depth. The reported point lies on `b`.
    btGjkPairDetector(&a.shape, &b.shape, &simplex, &penetration).getClosestPoints(input, gap, nullptr);
    if (!gap.m_hasResult) {
        // Only shapes whose cores coincide have no answer.
        gap.addContactPoint({0, 1, 0}, a.pose.getOrigin(), 0);
    }
    return gap;
}

/// Advances to the plane that separates the two, again and again, until no gap is left.
std::optional<Volume::Hit> SweepConvex(Convex mover, const Convex& target, const btVector3& direction, float length) {
    const btVector3 start = mover.pose.getOrigin();
    float distance = 0;
    for (int i = 0; i < kMaxAdvances && distance <= length; ++i) {
        mover.pose.setOrigin(start + direction * distance);
        const btPointCollector gap = GapBetween(mover, target);
        // In the first round this catches shapes that touch before any movement and reports them
        // at distance 0.
        if (gap.m_distance <= kTouching) {
            return Volume::Hit{distance, FromBullet(gap.m_pointInWorld), FromBullet(gap.m_normalOnBInWorld)};
        }
        // Only motion against the normal closes the gap. With a gap of 3 and an approach of 0.5,
        // the mover can travel 6 before it reaches the separating plane, so an advance does not
        // jump over the target.
        const float approach = -direction.dot(gap.m_normalOnBInWorld);
        // Moving along the plane or away from it can never bring two convex shapes together, and
        // dividing by such an approach would be meaningless.
        if (approach <= SIMD_EPSILON) break;
        distance += gap.m_distance / approach;
    }
    return std::nullopt;
}

/// Visits the volume itself or, if it is made of triangles, those that `mover` may meet on its way, or within `reach`
/// of it.
template <class Visit>
void ForEachPiece(const Volume& volume, const Convex& mover, const btVector3& way, Visit visit, float reach = 0) {
    if (volume.isConvex()) return visit(AsConvex(volume));

    struct Visitor final : btTriangleCallback {
        Visitor(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            // The triangle lives only for this call, so `visit` must not keep the piece. Its
            // corners are in the mesh's own space, and `pose` places them in the world.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(kThinnest);
            visit(Convex{triangle, pose});
        }
        const btTransform& pose;
        Visit& visit;
    } visitor(volume.pose, visit);

    btVector3 min, max;
    // The search box is measured in the mesh's space, because that is where its triangles are
    // stored.
    mover.shape.getAabb(volume.pose.inverseTimes(mover.pose), min, max);
    // A vector times a rotation matrix applies the inverse rotation, which turns the world-space
    // way into the mesh's space.
    const btVector3 localWay = way * volume.pose.getBasis();
    // Stretches the box only towards the motion: a way of -3 along x lowers the minimum by 3 and
    // leaves the maximum alone.
    min.setMin(min + localWay);
    max.setMax(max + localWay);
    min -= btVector3(reach, reach, reach);
    max += btVector3(reach, reach, reach);
    // This selects by bounding box, so a visited triangle may still be out of the mover's way; the
    // visitor does the exact test.
    static_cast<const btConcaveShape&>(*volume.shape).processAllTriangles(&visitor, min, max);
}

std::optional<Volume::Hit> RaycastTriangles(const Volume& volume, const btVector3& from, const btVector3& to) {
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // A surface is seen from outside only, so a ray that starts within a closed mesh does not find it.
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &object, volume.shape.get(),
                                    volume.pose, result);
    if (!result.hasHit()) return std::nullopt;
    return Volume::Hit{from.distance(result.m_hitPointWorld), FromBullet(result.m_hitPointWorld),
                       FromBullet(result.m_hitNormalWorld)};
}

/// Boxes are what most rays hit, and have an exact answer: the last of the three slabs that the ray enters.
std::optional<Volume::Hit> RaycastBox(const Volume& box, const btVector3& origin, const btVector3& direction,
                                      float length) {
    // Bullet keeps a box's extents with the margin taken off; the true surface includes it.
    const btVector3 half = static_cast<const btBoxShape&>(*box.shape).getHalfExtentsWithMargin();
    const btVector3 from = box.pose.invXform(origin);
    const btVector3 along = direction * box.pose.getBasis();
    // Starting at 0 means that faces behind the origin never set `normal`. A ray that starts
    // inside the box therefore ends without one and misses.
    float enter = 0;
    float leave = length;
    std::optional<btVector3> normal;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab is either outside it for good or not limited by it; dividing
        // by zero is avoided.
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = along[axis] > 0 ? -1.f : 1.f;
        leave = std::min(leave, (-side * half[axis] - from[axis]) / along[axis]);
        // For a half size of 1, an origin at -500 and a direction of +1, the near face is at (-1 +
        // 500) / 1 = 499 and the far one at 501.
        if (const float near = (side * half[axis] - from[axis]) / along[axis]; near > enter) {
            enter = near;
            normal = box.pose.getBasis().getColumn(axis) * side;
        }
    }
    // Since `leave` began as `length`, this also turns down a box that lies beyond the ray's end.
    if (!normal || enter > leave) return std::nullopt;
    return Volume::Hit{enter, FromBullet(origin + direction * enter), FromBullet(*normal)};
}

}  // namespace

Volume Volume::Box(Vec3 size) {
    btVector3 half = ToBullet(size).absolute() / 2;
    half.setMax({kThinnest, kThinnest, kThinnest});
    auto box = std::make_shared<btBoxShape>(half);
    // The margin lies within the box's size, so it may take at most half of the thinnest half
    // extent. A half extent of 0.001 gets 0.0005, and one of 0.5 gets the full 0.01.
    box->setMargin(std::min(kEdgeRounding, half[half.minAxis()] / 2));
    return {box};
}

Volume Volume::Sphere(float radius) { return {std::make_shared<btSphereShape>(std::max(radius, kThinnest))}; }

Volume Volume::Capsule(float radius, float height, int axis) {
    radius = std::max(radius, kThinnest);
    // `height` includes both round ends: radius 0.5 and height 2 leave a shaft of 1. A height
    // below the diameter leaves a sphere.
    const float shaft = std::max(height - 2 * radius, 0.f);
    if (axis == 0) return {std::make_shared<btCapsuleShapeX>(radius, shaft)};
    if (axis == 2) return {std::make_shared<btCapsuleShapeZ>(radius, shaft)};
    return {std::make_shared<btCapsuleShape>(radius, shaft)};
}

Volume Volume::Hull(std::span<const Vec3> points, Vec3 scale) {
    if (points.empty()) return {};
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(kThinnest);
    for (Vec3 point : points) hull->addPoint(ToBullet(point) * ToBullet(scale), false);
    // The points were added without updating the bounds, so they have to be computed once here.
    hull->recalcLocalAabb();
    return {hull};
}

Volume Volume::Triangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices, Vec3 scale) {
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::size_t i) { return ToBullet(points[indices[i]]) * ToBullet(scale); };
    // A mirroring scale turns the mesh inside out; its triangles are wound the other way round to face outwards again.
    const std::size_t second = scale.x * scale.y * scale.z < 0 ? 2 : 1;
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= points.size()) continue;
        const btVector3 a = corner(i), b = corner(i + second), c = corner(i + 3 - second);
        // The length is twice the triangle's area; zero, infinite and NaN results are all dropped
        // here.
        if (std::isnormal((b - a).cross(c - a).length())) mesh->addTriangle(a, b, c);
    }
    if (mesh->getNumTriangles() == 0) return {};
    return {std::make_shared<TriangleShape>(std::move(mesh))};
}

Volume Volume::At(Vec3 position) const {
    Volume moved = *this;
    moved.pose.setOrigin(ToBullet(position));
    return moved;
}

Bounds Volume::bounds() const {
    btVector3 min, max;
    shape->getAabb(pose, min, max);
    return {FromBullet((min + max) / 2), FromBullet(max - min)};
}

bool Volume::isConvex() const { return shape->isConvex(); }

bool Volume::Overlaps(const Geometry& geometry) const {
    const auto& other = static_cast<const Volume&>(geometry);
    // The swap cannot go back and forth, because it happens only when the other side is convex.
    if (!isConvex()) return other.isConvex() && other.Overlaps(*this);
    const Convex self = AsConvex(*this);
    bool overlaps = false;
    ForEachPiece(other, self, {0, 0, 0},
                 [&](const Convex& piece) { overlaps = overlaps || GapBetween(self, piece).m_distance <= 0; });
    return overlaps;
}

std::optional<Volume::Hit> Volume::Sweep(const Geometry& geometry, Vec3 direction, float length) const {
    const auto& target = static_cast<const Volume&>(geometry);
    // Moving the target backwards is the same relative motion, so the distance travelled is the
    // same.
    if (!isConvex()) return target.isConvex() ? target.Sweep(*this, -direction, length) : std::nullopt;
    const Convex self = AsConvex(*this);
    std::optional<Hit> nearest;
    ForEachPiece(target, self, ToBullet(direction) * length, [&](const Convex& piece) {
        // Each hit shortens the sweep for the pieces after it, so a later piece replaces it only
        // if it is no farther away.
        if (auto hit = SweepConvex(self, piece, ToBullet(direction), nearest ? nearest->distance : length))
            nearest = hit;
    });
    return nearest;
}

float Volume::Gap(const Geometry& geometry, float within) const {
    const auto& other = static_cast<const Volume&>(geometry);
    if (!isConvex()) return other.isConvex() ? other.Gap(*this, within) : within;
    const Convex self = AsConvex(*this);
    // `within` is both the search reach and the answer when nothing is nearer; an overlap gives a
    // negative gap.
    float nearest = within;
    ForEachPiece(
        other, self, {0, 0, 0},
        [&](const Convex& piece) { nearest = std::min(nearest, float(GapBetween(self, piece).m_distance)); }, within);
    return nearest;
}

std::unique_ptr<Geometry> Volume::Carried(const Carry& carry) const {
    auto carried = std::make_unique<Volume>(*this);
    // The turn is multiplied from the left, so it acts about the world's axes on top of the
    // present rotation.
    carried->pose.setBasis(btMatrix3x3(ToBullet(carry.turn)) * pose.getBasis());
    carried->pose.setOrigin(ToBullet(carry(FromBullet(pose.getOrigin()))));
    return carried;
}

std::optional<Volume::Hit> Volume::Raycast(Vec3 origin, Vec3 direction, float length) const {
    const btVector3 from = ToBullet(origin);
    const btVector3 along = ToBullet(direction);
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return RaycastBox(*this, from, along, length);
    if (!isConvex()) return RaycastTriangles(*this, from, from + along * length);

    // Other convex shapes are hit by sweeping a sphere of radius 0, which is a point.
    const btSphereShape tip(0);
    const auto hit = SweepConvex({tip, btTransform(btMatrix3x3::getIdentity(), from)}, AsConvex(*this), along, length);
    // Distance 0 means that the ray began in or at the surface, which counts as a miss, as it does
    // for a box.
    return hit && hit->distance > 0 ? hit : std::nullopt;
}

}  // namespace engine::physics
