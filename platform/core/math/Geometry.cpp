/*
 * Answers ray, overlap and nearest-point queries on planes and axis-aligned boxes, and grows or
 * transforms boxes. A box stores its center and size, so the queries derive its corners and
 * compare them axis by axis; touching counts as meeting.
 */
#include "platform/core/math/Geometry.h"

#include <algorithm>

namespace engine {
namespace {

bool IsAtMost(Vec3 a, Vec3 b) { return a.x <= b.x && a.y <= b.y && a.z <= b.z; }
Vec3 Abs(Vec3 v) { return Max(v, -v); }

}  // namespace

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = normal.Normalized();
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    // A parallel ray divides by 0, and the infinity or NaN that results fails the finiteness test.
    // A negative distance lies behind the origin.
    const float along = -SignedDistance(ray.origin) / Dot(normal, ray.direction);
    return std::isfinite(along) && along >= 0 ? std::optional(along) : std::nullopt;
}

bool Bounds::Contains(Vec3 point) const { return IsAtMost(min(), point) && IsAtMost(point, max()); }
bool Bounds::Intersects(const Bounds& other) const {
    return IsAtMost(min(), other.max()) && IsAtMost(other.min(), max());
}
Vec3 Bounds::ClosestPoint(Vec3 point) const { return Min(Max(point, min()), max()); }

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enters = 0;
    float leaves = Math::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = min()[axis] - ray.origin[axis];
        const float high = max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // Parallel to these two faces, the ray can only hit if it starts between them.
        if (speed == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        // Each axis narrows the stretch inside the box: 2 to 5 and 3 to 8 leave 3 to 5, a hit at
        // 3. The inner min and max handle negative speeds, which meet the high face first.
        enters = std::max(enters, std::min(low / speed, high / speed));
        leaves = std::min(leaves, std::max(low / speed, high / speed));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

// A default box is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, Vec3::Zero}); }
void Bounds::Encapsulate(const Bounds& other) { *this = MinMax(Min(min(), other.min()), Max(max(), other.max())); }

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const auto& [x, y, z, origin] = matrix.columns;
    // Adds up how far each turned edge reaches: a 2 by 4 box turned 90 degrees about z becomes 4
    // by 2.
    return {matrix.TransformPoint(center), Abs(x.xyz() * size.x) + Abs(y.xyz() * size.y) + Abs(z.xyz() * size.z)};
}

}  // namespace engine
