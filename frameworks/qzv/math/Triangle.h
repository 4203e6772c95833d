#pragma once

#include "frameworks/qzv/math/Line.h"

namespace QZV {

/// A triangle in the x-y plane that turns about its first corner, such as a field of view.
class Triangle {
public:
    Triangle(float x1, float y1, float x2, float y2, float x3, float y3)
        : side1(x1, y1, x2, y2), side2(x1, y1, x3, y3) {}

    /// The edges count as inside only if the corners run anticlockwise.
    bool Contains(engine::Vec3 position) const;
    bool Contains(const Point& position) const { return Contains(position.vector3()); }
    void Rotate(float degrees);

    std::string ToString() const;

    float angle = 0;  ///< How far it has been turned, from -180 to 180.

private:
    Line side1;
    Line side2;
};

}  // namespace QZV
