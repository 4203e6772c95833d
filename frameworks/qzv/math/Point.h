#pragma once

#include <string>

#include "platform/core/math/Vec.h"

namespace QZV {

/// Rounds to three decimals, halves to even.
float RoundToThousandths(float value);

/// A point or vector for work in the x-y plane. Angles are in degrees, from the x axis towards the y axis.
///
/// Every new point is cleaned to three decimals. It remembers its length: writing a coordinate leaves that as it was,
/// until `CalculateLength`.
class Point {
public:
    static constexpr float kFloatTestDistance = 0.01f;

    Point() = default;
    Point(float x, float y, float z = 0);

    float length() const { return storedLength; }
    /// A point of no length stays at zero.
    void SetLength(float value);
    float angle() const;  ///< From -180 to 180.
    engine::Vec3 vector3() const { return {x, y, z}; }

    void Clean();
    void CalculateLength() { storedLength = vector3().Length(); }
    /// Moves it without cleaning.
    void To(float toX, float toY, float toZ = 0);
    void To(const Point& point) { To(point.x, point.y, point.z); }

    Point Add(float dx, float dy, float dz = 0) const { return {x + dx, y + dy, z + dz}; }
    Point Subtract(float dx, float dy, float dz = 0) const { return {x - dx, y - dy, z - dz}; }
    Point Reverse() const { return {-x, -y, -z}; }
    Point Copy() const { return {x, y, z}; }
    Point operator+(const Point& other) const { return Add(other.x, other.y, other.z); }
    Point operator-(const Point& other) const { return Subtract(other.x, other.y, other.z); }
    Point operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Point operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }

    // The same with the engine's vectors. They are templates so that a braced list always means a point.
    void To(std::same_as<engine::Vec3> auto vector) { To(vector.x, vector.y, vector.z); }
    Point operator+(std::same_as<engine::Vec3> auto vector) const { return Add(vector.x, vector.y, vector.z); }
    Point operator-(std::same_as<engine::Vec3> auto vector) const { return Subtract(vector.x, vector.y, vector.z); }

    /// Whether every coordinate is within `kFloatTestDistance`.
    bool Equals(float otherX, float otherY, float otherZ = 0) const;
    bool Equals(const Point& other) const { return Equals(other.x, other.y, other.z); }

    void Normalize();
    void Normalize(float toLength) { SetLength(toLength); }
    Point NormalizeCopy() const;
    void Rotate(float degrees);
    void RotateTo(float degrees) { Rotate(degrees - angle()); }
    /// Flattens it onto the other's direction in the x-y plane.
    void ProjectOnto(const Point& other);
    float GetAngleBetween(const Point& other) const;  ///< From 0 to 180; 0 if either has no length.
    float Dot(const Point& other) const { return x * other.x + y * other.y; }

    std::string ToString() const;

    float x = 0, y = 0, z = 0;

private:
    float storedLength = 0;
};

/// A cell of a grid that lies in the world's x-z plane.
struct IntPoint {
    static const IntPoint zero, negativeOne;

    engine::Vec2 vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    engine::Vec3 vector3() const { return {static_cast<float>(x), 0, static_cast<float>(y)}; }

    bool operator==(const IntPoint&) const = default;
    IntPoint operator+(IntPoint other) const { return {x + other.x, y + other.y}; }
    IntPoint operator-(IntPoint other) const { return {x - other.x, y - other.y}; }

    std::string ToString() const;

    int x = 0, y = 0;
};

inline constexpr IntPoint IntPoint::zero{0, 0};
inline constexpr IntPoint IntPoint::negativeOne{-1, -1};

}  // namespace QZV
