#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/core/math/Vec.h"
#include "platform/physics/world/Geometry.h"

namespace engine::physics {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline b2Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
inline Vec3 Raised(b2Vec2 v) { return {v.x, v.y, 0}; }

/// A 2D shape in world coordinates, as convex pieces. One with no surface has no pieces.
class Area final : public Geometry {
public:
    using Piece = std::variant<b2CircleShape, b2PolygonShape>;

    static Area Circle(Vec2 center, float radius);
    /// The outline may be concave, and wound either way.
    static Area Polygon(std::span<const Vec2> outline);
    static const b2Shape& ShapeOf(const Piece& piece);

    /// The same area in the coordinates of `frame`.
    Area Within(const b2Transform& frame) const;
    bool Resembles(const Area& other) const;
    bool Contains(Vec2 point) const;

    Bounds bounds() const override;
    bool Overlaps(const Geometry& other) const override;
    std::optional<Hit> Sweep(const Geometry& target, Vec3 direction, float length) const override;
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length) const override;
    float Gap(const Geometry& other, float within) const override;
    std::unique_ptr<Geometry> Carried(const Carry& carry) const override;
    /// In the plane z = 0.
    Vec3 InOwnSpace(Vec3 point) const override;

    std::vector<Piece> pieces;
};

}  // namespace engine::physics
