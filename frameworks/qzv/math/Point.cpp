/*
 * Implements the vector arithmetic that the other shapes build on. The constructor rounds, so
 * results of the operators are rounded too, while `To`, and with it `Normalize` and `ProjectOnto`,
 * keeps full precision. Both ways refresh the stored length, on which scaling and normalizing
 * rely.
 */
#include "frameworks/qzv/math/Point.h"

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace QZV {

using engine::Math::kDegToRad;
using engine::Math::kPi;

float RoundToThousandths(float value) { return engine::Math::Round(value * 1000) / 1000; }

Point::Point(float x, float y, float z) : x(x), y(y), z(z) {
    // Cleaning comes first so that the length matches the rounded coordinates: 0.0004 becomes 0
    // and has no length.
    Clean();
    CalculateLength();
}

// A negative value reverses the direction, and 0 loses it for good.
void Point::SetLength(float value) {
    *this = value == 0 || storedLength == 0 ? Point() : *this * (value / storedLength);
}

float Point::angle() const { return std::atan2(y, x) * 180 / kPi; }

void Point::Clean() {
    x = RoundToThousandths(x);
    y = RoundToThousandths(y);
    z = RoundToThousandths(z);
}

void Point::To(float toX, float toY, float toZ) {
    x = toX;
    y = toY;
    z = toZ;
    CalculateLength();
}

bool Point::Equals(float otherX, float otherY, float otherZ) const {
    const auto isNear = [](float a, float b) { return std::abs(a - b) < kFloatTestDistance; };
    return isNear(x, otherX) && isNear(y, otherY) && isNear(z, otherZ);
}

void Point::Normalize() {
    if (storedLength != 0) To(vector3() / storedLength);
}

Point Point::NormalizeCopy() const {
    Point copy = Copy();
    copy.Normalize();
    return copy;
}

void Point::Rotate(float degrees) {
    const float cosine = std::cos(degrees * kDegToRad);
    const float sine = std::sin(degrees * kDegToRad);
    // The old x must survive until y is worked out. A turn keeps the length, so the stored one
    // needs no update.
    const float turnedX = cosine * x - sine * y;
    y = cosine * y + sine * x;
    x = turnedX;
}

void Point::ProjectOnto(const Point& other) {
    // Works on a copy, so `other` stays unchanged. Projecting (3, 4) onto (10, 0) gives direction
    // (1, 0), 3 along it, and so (3, 0).
    Point direction = other;
    direction.Normalize();
    const float along = Dot(direction);
    To(along * direction.x, along * direction.y);
}

float Point::GetAngleBetween(const Point& other) const {
    if (storedLength == 0 || other.storedLength == 0) return 0;
    // Rounding can carry the cosine of parallel vectors just past 1.
    const float cosine = engine::Math::Clamp(Dot(other) / (storedLength * other.storedLength), -1, 1);
    // The result has no sign: it does not tell which way to turn.
    return std::acos(cosine) * engine::Math::kRadToDeg;
}

std::string Point::ToString() const {
    using engine::Strings::Of;
    return "[Point] { x: " + Of(x) + " y: " + Of(y) + " z: " + Of(z) + " }";
}

std::string IntPoint::ToString() const { return fmt::format("[IntPoint] {{ x:{0} y:{1} }}", x, y); }

}  // namespace QZV
