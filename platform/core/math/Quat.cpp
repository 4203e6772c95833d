/*
 * Builds rotations from angles, axes and directions, reads Euler angles back, and interpolates
 * between rotations. A quaternion and its negation are the same rotation, so the blends and Angle
 * discard the sign in order to go the shorter way round. Mix does the weighting for every blend
 * and normalizes the result, so its shares need not add up to 1.
 */
#include "platform/core/math/Quat.h"

#include <algorithm>

namespace engine {
namespace {

// Compared with the cosine of half the angle between two rotations, so it is passed when they are
// within about 3.6 degrees.
constexpr float kNearlyParallel = 0.9995f;
constexpr double kGimbalLock = 0.9999999;

/// Any unit vector at a right angle to a unit vector.
Vec3 Across(Vec3 direction) {
    // Up is replaced when the direction is close to it, as the cross product of nearly parallel
    // vectors is too short to be reliable.
    return Cross(std::abs(direction.y) < 0.9f ? Vec3::Up : Vec3::Right, direction).Normalized();
}

Quat Mix(Quat a, float aShare, Quat b, float bShare) {
    // Flipping b's share keeps both quaternions in the same half of the sphere, which gives the
    // shorter way round.
    if (Dot(a, b) < 0) bShare = -bShare;
    return Quat{a.x * aShare + b.x * bShare, a.y * aShare + b.y * bShare, a.z * aShare + b.z * bShare,
                a.w * aShare + b.w * bShare}
        .Normalized();
}

/// The rotation that takes the axes to these three, which must be of length 1 and at right angles.
Quat FromAxes(Vec3 x, Vec3 y, Vec3 z) {
    // Each form is the quaternion times one of its components; the largest component keeps the most precision.
    if (x.x + y.y + z.z > 0) return Quat{y.z - z.y, z.x - x.z, x.y - y.x, 1 + x.x + y.y + z.z}.Normalized();
    // A sum of 0 or less means a turn of at least 120 degrees, where w is at most 0.5. A half turn
    // about x gives (4, 0, 0, 0) here, normalized to (1, 0, 0, 0).
    if (x.x >= y.y && x.x >= z.z) return Quat{1 + x.x - y.y - z.z, x.y + y.x, x.z + z.x, y.z - z.y}.Normalized();
    if (y.y > z.z) return Quat{x.y + y.x, 1 + y.y - x.x - z.z, y.z + z.y, z.x - x.z}.Normalized();
    return Quat{x.z + z.x, y.z + z.y, 1 + z.z - x.x - y.y, x.y - y.x}.Normalized();
}

/// A rounding error just below 0 reads as 0, not as almost 360.
float WrappedDegrees(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = radians * (180 / M_PI);
    // -90 becomes 270, while -0.00005 becomes 0.
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(0.0, degrees));
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up) * AngleAxis(degrees.x, Vec3::Right) * AngleAxis(degrees.z, Vec3::Forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    axis = axis.Normalized();
    if (degrees == 0 || axis == Vec3::Zero) return Identity;
    // A quaternion holds half the angle: 90 degrees about y gives about (0, 0.707, 0, 0.707).
    const float half = degrees * Math::kDegToRad / 2;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::Zero) return Identity;
    const Vec3 right = Cross(up, forward).Normalized();
    // Without a usable right axis, forward is parallel to up or up is zero, and the direct turn
    // from z is taken. Otherwise up is rebuilt from the other two, since the given one need not be
    // at a right angle to forward.
    return right == Vec3::Zero ? FromTo(Vec3::Forward, forward) : FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vec3 axis = Cross(from, to).Normalized();
    // Parallel directions have no cross product. For opposite ones any axis at a right angle will
    // do for the half turn; for equal ones the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), axis == Vec3::Zero ? Across(from) : axis);
}

Vec3 Quat::EulerAngles() const {
    const double i = x, j = y, k = z, r = w;
    // Dividing by the squared length lets quaternions of other lengths work too.
    const double norm = i * i + j * j + k * k + r * r;
    if (norm == 0) return Vec3::Zero;
    const double sinPitch = 2 * (r * i - j * k) / norm;
    // Facing straight up or down, y and z turn about the same line, so the whole turn is given to
    // y and z is set to 0.
    if (std::abs(sinPitch) > kGimbalLock) {
        return {sinPitch > 0 ? 90.f : 270.f,
                WrappedDegrees(std::atan2(2 * (r * j - i * k), norm - 2 * (j * j + k * k))), 0};
    }
    return {WrappedDegrees(std::asin(sinPitch)),
            WrappedDegrees(std::atan2(2 * (i * k + r * j), norm - 2 * (i * i + j * j))),
            WrappedDegrees(std::atan2(2 * (i * j + r * k), norm - 2 * (i * i + k * k)))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quat{x / length, y / length, z / length, w / length} : Identity;
}

float Angle(Quat a, Quat b) {
    const Quat between = a.Inverse() * b;
    // atan2 stays precise for tiny angles, where acos would not, and the absolute w keeps the
    // result from 0 to 180.
    return 2 * std::atan2(Vec3{between.x, between.y, between.z}.Length(), std::abs(between.w)) * Math::kRadToDeg;
}

Quat Lerp(Quat a, Quat b, float t) { return Mix(a, 1 - Math::Clamp01(t), b, Math::Clamp01(t)); }
Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    const float cosine = std::abs(Dot(a, b));
    // Close together, the sines below approach 0, and a linear blend is practically the same.
    if (cosine > kNearlyParallel) return Mix(a, 1 - t, b, t);
    const float angle = std::acos(cosine);
    // The usual division by the sine of the angle is left out because Mix normalizes.
    return Mix(a, std::sin((1 - t) * angle), b, std::sin(t * angle));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 guards the division when maxDegrees is negative, which turns away from the
    // target. For 90 degrees apart and a limit of 30, t is 1/3.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
