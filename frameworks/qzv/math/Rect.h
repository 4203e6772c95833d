#pragma once

#include "frameworks/qzv/math/Point.h"

namespace QZV {

/// An axis-aligned box, from its corner with the smallest coordinates. Its edges are named as on a screen, where y
/// grows downwards. Setting an edge or the centre moves it, and keeps its size.
struct Rect {
    Rect() = default;
    /// A flat one, at z = 0.
    Rect(float x, float y, float width, float height) : Rect(x, y, 0, width, height, 0) {}
    Rect(float x, float y, float z, float width, float height, float depth)
        : x(x), y(y), z(z), width(width), height(height), depth(depth) {}

    float left() const { return x; }
    float top() const { return y; }
    float front() const { return z; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    float back() const { return z + depth; }
    float centerX() const { return x + width * 0.5f; }
    float centerY() const { return y + height * 0.5f; }
    float centerZ() const { return z + depth * 0.5f; }

    void SetRight(float value) { x = value - width; }
    void SetBottom(float value) { y = value - height; }
    void SetBack(float value) { z = value - depth; }
    void SetCenterX(float value) { x = value - width * 0.5f; }
    void SetCenterY(float value) { y = value - height * 0.5f; }
    void SetCenterZ(float value) { z = value - depth * 0.5f; }
    void ToPos(float toX, float toY, float toZ = 0) { *this = {toX, toY, toZ, width, height, depth}; }
    void ToSize(float toWidth, float toHeight, float toDepth = 0) { *this = {x, y, z, toWidth, toHeight, toDepth}; }

    /// Touching is not enough. Two flat boxes are tested in x and y alone.
    bool Intersects(const Rect& other) const;
    Rect Intersection(const Rect& other) const;  ///< All zero if they do not intersect.
    /// The edges count as inside.
    bool Contains(float atX, float atY, float atZ = 0) const;
    bool Contains(const Point& point) const { return Contains(point.x, point.y, point.z); }
    bool Contains(engine::Vec3 point) const { return Contains(point.x, point.y, point.z); }

    std::string ToString() const;
    bool operator==(const Rect&) const = default;

    float x = 0, y = 0, z = 0;
    float width = 0, height = 0, depth = 0;
};

}  // namespace QZV
