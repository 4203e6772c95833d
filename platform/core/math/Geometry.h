#pragma once

#include <optional>

#include "platform/core/math/Mat4.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward;  ///< Of length 1.

    constexpr Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = Vec3::Up;  ///< Of length 1.
    float distance = 0;      ///< The signed distance of the origin from the plane.

    static Plane Through(Vec3 point, Vec3 normal);

    constexpr float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
    /// How far along the ray the plane lies, if the ray meets it.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static constexpr Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vec3 extents() const { return size / 2; }
    constexpr Vec3 min() const { return center - extents(); }
    constexpr Vec3 max() const { return center + extents(); }

    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// How far along the ray the box begins (0 from inside), if the ray meets it.
    std::optional<float> Raycast(const Ray& ray) const;

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
