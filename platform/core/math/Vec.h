/*
 * Defines the vectors of two, three and four floats that the rest of the maths builds on, with
 * their arithmetic inline. They are plain values: the arithmetic operators return new vectors,
 * apart from the compound assignments. Where one formula fits all sizes, a free function is a
 * template over AnyVec; the others are overloads. Functions that need quaternions are only
 * declared here, because Quat.h includes this header.
 */
#pragma once

#include <concepts>

#include "platform/core/math/Math.h"

// Left-handed: x right, y up, z forward. `==` is exact, and `*` of two vectors works component by component.
namespace engine {

// Declared early because Vec2::WithZ returns one. Its body has to wait until Vec3 is complete,
// further down.
struct Vec3;

struct Vec2 {
    float x = 0, y = 0;

    // Defined after the struct, since a type is incomplete inside its own body and cannot have
    // constexpr members of itself there.
    static const Vec2 Zero, One, Up, Down, Left, Right;

    // Avoids the square root where lengths are only compared, as in ClampLength. Components of
    // about 2e19 or more overflow to infinity, here and in Length().
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const;
    float& operator[](int axis);  ///< Throws `std::out_of_range`.
    // Works on a copy so as to reuse the checked version above, and therefore throws in the same
    // way.
    float operator[](int axis) const { return Vec2(*this)[axis]; }
    constexpr Vec3 WithZ(float z = 0) const;

    // As with plain floats, 0 equals -0, and a vector holding NaN does not equal itself.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // (2, 3) * (4, 5) is (8, 15); Dot gives the sum, 23.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    // Dividing by 0 gives infinities or NaN, so callers check first, as MoveTowards does.
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
    constexpr Vec2& operator/=(float k) { return *this = *this / k; }
    // Lets the number stand on the left as well.
    friend constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
};

inline constexpr Vec2 Vec2::Zero{0, 0};
inline constexpr Vec2 Vec2::One{1, 1};
inline constexpr Vec2 Vec2::Up{0, 1};
inline constexpr Vec2 Vec2::Down{0, -1};
inline constexpr Vec2 Vec2::Left{-1, 0};
inline constexpr Vec2 Vec2::Right{1, 0};

// The product of both lengths and the cosine between them: positive below 90 degrees, 0 at a right
// angle, negative beyond.
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static const Vec3 Zero, One, Up, Down, Left, Right, Forward, Back;

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec3 Normalized() const;
    float& operator[](int axis);  ///< Throws `std::out_of_range`.
    float operator[](int axis) const { return Vec3(*this)[axis]; }
    // Drops z. Min and Max work on this part and put z back with WithZ.
    constexpr Vec2 xy() const { return {x, y}; }
    // These three return a changed copy and leave the vector itself alone.
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float k) { return *this = *this * k; }
    constexpr Vec3& operator/=(float k) { return *this = *this / k; }
    friend constexpr Vec3 operator*(float k, Vec3 v) { return v * k; }
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Down{0, -1, 0};
inline constexpr Vec3 Vec3::Left{-1, 0, 0};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
// The axis that Quat::LookRotation turns onto the wanted direction, and about which the flat
// SignedAngle measures.
inline constexpr Vec3 Vec3::Forward{0, 0, 1};
inline constexpr Vec3 Vec3::Back{0, 0, -1};

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Here w starts at 0, so a matrix's translation column has no effect on the vector; a point needs
// w = 1, as in Mat4::ProjectPoint.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    static const Vec4 Zero, One;

    constexpr float SqrLength() const { return x * x + y * y + z * z + w * w; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec4 Normalized() const;
    float& operator[](int axis);  ///< Throws `std::out_of_range`.
    float operator[](int axis) const { return Vec4(*this)[axis]; }
    // Drops w without dividing by it, so a projected point needs the division done separately.
    constexpr Vec3 xyz() const { return {x, y, z}; }

    constexpr bool operator==(const Vec4&) const = default;
    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(Vec4 v) const { return {x * v.x, y * v.y, z * v.z, w * v.w}; }
    constexpr Vec4 operator*(float k) const { return {x * k, y * k, z * k, w * k}; }
    constexpr Vec4 operator/(float k) const { return {x / k, y / k, z / k, w / k}; }
    constexpr Vec4& operator+=(Vec4 v) { return *this = *this + v; }
    constexpr Vec4& operator-=(Vec4 v) { return *this = *this - v; }
    constexpr Vec4& operator*=(float k) { return *this = *this * k; }
    constexpr Vec4& operator/=(float k) { return *this = *this / k; }
    friend constexpr Vec4 operator*(float k, Vec4 v) { return v * k; }
};

inline constexpr Vec4 Vec4::Zero{0, 0, 0, 0};
inline constexpr Vec4 Vec4::One{1, 1, 1, 1};

constexpr float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// The default z of 0 places a flat vector in the xy plane, which lets the functions for three
// components serve both.
constexpr Vec3 Vec2::WithZ(float z) const { return {x, y, z}; }

// Matching exact types keeps the templates below away from floats and Quat, which have their own
// Lerp.
template <class V>
concept AnyVec = std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4>;

template <AnyVec V>
float Distance(V a, V b) {
    return (a - b).Length();
}

template <AnyVec V>
constexpr V LerpUnclamped(V a, V b, float t) {
    // Values of t outside 0 to 1 carry on along the line: from (0, 0) to (10, 0), 1.5 gives (15,
    // 0).
    return a + (b - a) * t;
}

template <AnyVec V>
constexpr V Lerp(V a, V b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

template <AnyVec V>
V ClampLength(V v, float maxLength) {
    // (3, 4) limited to 2 becomes (1.2, 1.6). An infinite limit returns v unchanged, which is how
    // SmoothDamp runs without a speed limit.
    return v.SqrLength() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

template <AnyVec V>
V MoveTowards(V current, V target, float maxDistance) {
    const float distance = Distance(current, target);
    // Returns the target itself once within reach, so no rounding error remains. From (0, 0) to
    // (6, 8), a step of 5 gives (3, 4). The test for 0 guards the division when maxDistance is
    // negative, which moves away.
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

template <AnyVec V>
constexpr V Reflect(V direction, V normal) {
    // The normal must be of length 1. (1, -1) against (0, 1) has a dot product of -1, which gives
    // (1, 1).
    return direction - normal * (2 * Dot(direction, normal));
}

// Swapping the arguments flips the sign: Right with Up gives Forward, Up with Right gives Back.
// Parallel vectors give zero, which Quat.cpp uses to notice a missing axis.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Works on each component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
Vec2 Min(Vec2 a, Vec2 b);
Vec2 Max(Vec2 a, Vec2 b);
Vec3 Min(Vec3 a, Vec3 b);
Vec3 Max(Vec3 a, Vec3 b);
Vec3 Project(Vec3 v, Vec3 onto);
// What Project leaves over, so the two results add up to v. A zero normal returns v unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// In degrees, from 0 to 180; 0 if either vector is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec2 from, Vec2 to);  ///< Anticlockwise is positive.
// Positive when the cross product of from and to points along the axis. Opposite vectors give 180,
// as Sign counts 0 as positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns the direction evenly, and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
// Takes its angle in radians, unlike the other functions here. The turn and the change of length
// are limited separately.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange);

/// Critically damped approach. `velocity` carries the state from call to call.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Math::kInfinity);
// Keep one velocity per moving value and pass it back each time. From rest and with no speed
// limit, a step of one smoothTime leaves 3 * exp(-2), about 41%, of the distance.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Math::kInfinity);

}  // namespace engine
