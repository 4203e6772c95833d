#pragma once

#include "frameworks/qzv/math/Point.h"

namespace QZV {

/// A directed segment in the x-y plane, from `p0` to `p1`. The ends may have a z, but it takes no part.
class Line {
public:
    static constexpr float kVerticalSlope = 100000;

    Line() = default;
    Line(float x0, float y0, float x1, float y1) { To(x0, y0, x1, y1); }
    Line(const Point& p0, const Point& p1) : Line(p0.x, p0.y, p1.x, p1.y) {}

    const Point& p0() const { return origin; }
    const Point& p1() const { return end; }
    Point vector() const;
    Point normal() const;  ///< Of length 1, a quarter turn anticlockwise from the direction.
    float slope() const;
    float yIntercept() const { return origin.y - slope() * origin.x; }
    float length() const { return RoundToThousandths(vector().length()); }
    float centerX() const { return origin.x + vector().x * 0.5f; }
    float centerY() const { return origin.y + vector().y * 0.5f; }
    Point center() const { return {centerX(), centerY()}; }
    /// `p0` at 0, and `p1` at 1.
    Point GetPointAtT(float t) const { return origin + vector().vector3() * t; }

    void To(float x0, float y0, float x1, float y1);
    void To(const Point& p0, const Point& p1);
    void OriginTo(float x, float y, float z = 0) { origin.To(x, y, z); }
    void OriginTo(const Point& point) { origin.To(point); }
    void EndTo(float x, float y, float z = 0) { end.To(x, y, z); }
    void EndTo(const Point& point) { end.To(point); }

    // These three do nothing to a line of no length. A positive distance makes it longer.
    void SetLength(float value);
    void ShiftOrigin(float distance);
    void ShiftEnd(float distance) { SetLength(length() + distance); }

    void Flip() { To(end, origin.Copy()); }
    void Clean();
    // Both turn it about `p0`.
    void Rotate(float degrees);
    void RotateTo(float degrees) { Rotate(degrees - vector().angle()); }

    Line Copy() const { return {origin, end}; }  ///< Without z.
    bool Equals(const Line& other) const { return other.origin.Equals(origin) && other.end.Equals(end); }
    float TestLineDot(const Line& other) const { return vector().Dot(other.normal()); }
    /// Whether the point lies within the segment's extent on each axis along which it has one.
    bool TestPointSegmentIntercept(const Point& point, bool debug = false) const;

    std::string ToString() const;

private:
    Point origin;
    Point end;
};

}  // namespace QZV
