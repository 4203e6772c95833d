#pragma once

#include "platform/core/math/Vec.h"

namespace engine {

/// A rotation. Angles are in degrees; Euler angles are applied about z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat Identity;

    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Turns z onto `forward`. No rotation for a zero vector.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);
    static Quat FromTo(Vec3 from, Vec3 to);

    Vec3 EulerAngles() const;  ///< Each in [0, 360).
    Quat Normalized() const;   ///< No rotation for a zero quaternion.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    constexpr bool operator==(const Quat&) const = default;

    /// First `q`, then this one.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat& operator*=(Quat q) { return *this = *this * q; }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
};

inline constexpr Quat Quat::Identity{};

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
float Angle(Quat a, Quat b);

// All of these go the shorter way round.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace engine
