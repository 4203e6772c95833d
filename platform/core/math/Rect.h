#pragma once

#include "platform/core/math/Vec.h"

namespace engine {

/// An upright rectangle; (x, y) is its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return MinMax(center - size / 2, center + size / 2); }

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {xMax(), yMax()}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return PointAt({0.5f, 0.5f}); }
    /// (0, 0) gives the bottom-left corner, (1, 1) the top-right.
    constexpr Vec2 PointAt(Vec2 fraction) const { return min() + size() * fraction; }

    /// The right and top edges lie outside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool Overlaps(Rect r) const { return r.xMax() > x && r.x < xMax() && r.yMax() > y && r.y < yMax(); }
    /// Of size 0 where they do not overlap.
    Rect Intersection(Rect r) const {
        const Vec2 low = Max(min(), r.min());
        return MinMax(low, Max(low, Min(max(), r.max())));
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
