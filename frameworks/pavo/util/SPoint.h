/*
 * A small value type: `Add` returns a new point, while `Offset` and `CopyFrom` change this one.
 */
#pragma once

#include <cmath>

namespace Pavo {

/// A point in the plane.
struct SPoint {
    SPoint Add(SPoint p) const { return {x + p.x, y + p.y}; }
    SPoint Clone() const { return *this; }
    void CopyFrom(SPoint sourcePoint) { *this = sourcePoint; }
    // Compares exactly, without a tolerance, and a NaN coordinate equals nothing.
    bool Equals(SPoint toCompare) const { return x == toCompare.x && y == toCompare.y; }
    void Offset(float dx, float dy) { *this = Add({dx, dy}); }
    float Length() const { return std::sqrt(x * x + y * y); }

    float x = 0, y = 0;
};

}  // namespace Pavo
