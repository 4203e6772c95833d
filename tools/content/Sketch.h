#pragma once

#include <vector>

#include "platform/core/math/Vec.h"

namespace content {

/// A drawing laid out 512 across with its middle at (0, 0) and y up, as a picture's shapes are: `unit` scales the
/// layout to the picture's pixels, so one drawing serves a picture of any size.
struct Sketch {
    float unit;

    /// A sketch for a picture `pixels` across.
    static Sketch For(int pixels) { return {static_cast<float>(pixels) / 512}; }

    engine::Vec2 operator()(float x, float y) const { return {x * unit, y * unit}; }
    float operator()(float length) const { return length * unit; }
    /// The same points on the other side of the middle.
    std::vector<engine::Vec2> Mirrored(std::vector<engine::Vec2> points) const {
        for (engine::Vec2& point : points) point.x = -point.x;
        return points;
    }
};

}  // namespace content
