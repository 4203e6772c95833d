/*
 * Normalizes, indexes, projects, turns and smooths vectors, and measures the angles between them.
 * The angle and damping functions for two components add z = 0 and run the version for three.
 * Turning goes through Quat, whose header needs Vec.h, so it is included here and not there. A
 * vector no longer than kShortestDirection has no direction, and functions that turn vectors test
 * for a zero Normalized() first.
 */
#include "platform/core/math/Vec.h"

#include <algorithm>
#include <array>

#include "platform/core/math/Quat.h"

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kShortestSmoothTime = 0.0001f;

template <AnyVec V>
V DirectionOf(V v) {
    const float length = v.Length();
    // The cut-off avoids dividing by 0 and magnifying rounding errors into a direction.
    return length > kShortestDirection ? v / length : V::Zero;
}

}  // namespace

Vec2 Vec2::Normalized() const { return DirectionOf(*this); }
Vec3 Vec3::Normalized() const { return DirectionOf(*this); }
Vec4 Vec4::Normalized() const { return DirectionOf(*this); }

float& Vec2::operator[](int axis) { return *std::array{&x, &y}.at(axis); }
float& Vec3::operator[](int axis) { return *std::array{&x, &y, &z}.at(axis); }
float& Vec4::operator[](int axis) { return *std::array{&x, &y, &z, &w}.at(axis); }

Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
Vec3 Min(Vec3 a, Vec3 b) { return Min(a.xy(), b.xy()).WithZ(std::min(a.z, b.z)); }
Vec3 Max(Vec3 a, Vec3 b) { return Max(a.xy(), b.xy()).WithZ(std::max(a.z, b.z)); }

// The target need not be of length 1: (3, 4, 0) onto (2, 0, 0) gives 6 / 4 times it, which is (3,
// 0, 0).
Vec3 Project(Vec3 v, Vec3 onto) { return onto.SqrLength() > 0 ? onto * (Dot(v, onto) / onto.SqrLength()) : Vec3::Zero; }
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec2 a, Vec2 b) { return Angle(a.WithZ(), b.WithZ()); }

float Angle(Vec3 a, Vec3 b) {
    if (a == Vec3::Zero || b == Vec3::Zero) return 0;
    // atan2 needs no normalized inputs and stays precise near 0 and 180 degrees, where acos does
    // not.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * Math::kRadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(from.WithZ(), to.WithZ(), Vec3::Forward); }
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to))); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (a.Normalized() == Vec3::Zero || b.Normalized() == Vec3::Zero) return Lerp(a, b, t);
    // Turns part of the way, then sets the length separately: halfway from (2, 0, 0) to (0, 4, 0)
    // has length 3 at 45 degrees.
    return Slerp(Quat::Identity, Quat::FromTo(a, b), t) * a.Normalized() * Math::Lerp(a.Length(), b.Length(), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange) {
    if (current.Normalized() == Vec3::Zero || target.Normalized() == Vec3::Zero) {
        return MoveTowards(current, target, maxLengthChange);
    }
    const Quat turn = RotateTowards(Quat::Identity, Quat::FromTo(current, target), maxRadians * Math::kRadToDeg);
    return turn * current.Normalized() * Math::MoveTowards(current.Length(), target.Length(), maxLengthChange);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 moving = velocity.WithZ();
    const Vec3 next = SmoothDamp(current.WithZ(), target.WithZ(), moving, smoothTime, deltaTime, maxSpeed);
    velocity = moving.xy();
    return next.xy();
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The velocity is left alone, so a paused frame does not disturb the motion.
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Shortening the offset limits the speed: the step then aims at a nearer point, current -
    // offset, in place of the target.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    // The exact solution of a critically damped spring, so long steps stay stable. From rest at 0
    // towards 10, with smoothTime 1 and deltaTime 0.5, decay is 0.368 and drift -10, giving 10 -
    // 20 * 0.368 = 2.64 and a velocity of 7.36.
    const Vec3 next = current - offset + (offset + drift) * decay;

    // Positive once the step has passed the target; it then lands there and stops, rather than
    // swinging back.
    const bool overshoots = Dot(target - current, next - target) > 0;
    velocity = overshoots ? Vec3::Zero : (velocity - drift * stiffness) * decay;
    return overshoots ? target : next;
}

}  // namespace engine
