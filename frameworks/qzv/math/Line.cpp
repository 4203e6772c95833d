/*
 * Derives a segment's measures afresh from its two ends, which are all it stores. `vector()` is
 * the base for the direction, slope, length and turning. `SetLength` and `Rotate` keep `p0` and
 * rewrite `p1`, while `ShiftOrigin` moves `p0`.
 */
#include "frameworks/qzv/math/Line.h"

#include "container/Debug.h"
#include "platform/core/Strings.h"

namespace QZV {

using engine::Strings::Of;

Point Line::vector() const {
    Point direction;
    direction.To(end.x - origin.x, end.y - origin.y);
    return direction;
}

Point Line::normal() const {
    Point across;
    across.To(-vector().y, vector().x);
    across.Normalize();
    return across;
}

float Line::slope() const {
    const Point direction = vector();
    // An x extent below 0.01 counts as vertical, which also keeps zero out of the division.
    return std::abs(direction.x) < Point::kFloatTestDistance ? kVerticalSlope : direction.y / direction.x;
}

void Line::To(float x0, float y0, float x1, float y1) {
    origin.To(x0, y0);
    end.To(x1, y1);
}

void Line::To(const Point& p0, const Point& p1) {
    const Point newEnd = p1;  // It may be this line's own origin.
    origin.To(p0);
    end.To(newEnd);
}

void Line::SetLength(float value) {
    if (length() == 0) return;
    // From (0, 0) to (3, 4), a value of 10 gives factor 2 and moves the end to (6, 8).
    const float factor = value / length();
    end.To(origin.x + factor * vector().x, origin.y + factor * vector().y);
}

void Line::ShiftOrigin(float distance) {
    Point backwards = vector().Reverse();
    backwards.SetLength(distance);
    origin = origin + backwards;
}

void Line::Clean() {
    origin.Clean();
    end.Clean();
}

void Line::Rotate(float degrees) {
    Point direction = vector();
    direction.Rotate(degrees);
    end = origin + direction;
}

bool Line::TestPointSegmentIntercept(const Point& point, bool debug) const {
    const auto share = [](float offset, float extent) { return extent != 0 ? offset / extent : 0; };
    const float tx = share(point.x - origin.x, vector().x);
    const float ty = share(point.y - origin.y, vector().y);
    if (debug) Debug::Log("Seg : " + Of(tx) + " , " + Of(ty));
    // The axes are tested apart, so this is a box test: (2, 8) passes for (0, 0) to (10, 10).
    return 0 <= tx && tx <= 1 && 0 <= ty && ty <= 1;
}

std::string Line::ToString() const {
    const auto list = [](const Point& point) { return Of(point.x) + ", " + Of(point.y) + ", " + Of(point.z); };
    return "[Line] {  (" + list(origin) + ") ~> (" + list(end) + ") / Len: " + Of(length()) + ") }";
}

}  // namespace QZV
