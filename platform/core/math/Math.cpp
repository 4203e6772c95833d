/*
 * Blends, wraps and damps scalars and angles, and converts doubles to integers with a defined
 * result for every input. The angle functions reduce a difference to the shorter way round through
 * DeltaAngle, then reuse the scalar arithmetic. Scalar damping runs the vector version on one
 * component, so both behave alike.
 */
#include "platform/core/math/Math.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "platform/core/math/Vec.h"

namespace engine::Math {
namespace {

template <class Integer>
Integer Saturated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, because casting an out-of-range double to an integer
    // is undefined.
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest 64-bit integer rounds up to 2^63 as a double, so equality must count as out of
    // range too.
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Integer>(value);
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    // The distance test prevents overshooting: steps of 3 from 1 towards 5 give 4, then 5. A
    // negative step moves away from the target.
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 moving{velocity, 0, 0};
    const Vec3 next = engine::SmoothDamp(Vec3{current, 0, 0}, {target, 0, 0}, moving, smoothTime, deltaTime, maxSpeed);
    velocity = moving.x;
    return next.x;
}

// Rounding down makes negative values wrap upwards: -1 with length 4 gives 3. The clamp catches
// rounding errors at the ends.
float Repeat(float t, float length) { return length == 0 ? 0 : Clamp(t - std::floor(t / length) * length, 0, length); }
// With length 3, 4 gives 3 - |4 - 3| = 2, on the way back.
float PingPong(float t, float length) { return length - std::abs(Repeat(t, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

bool Approximately(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    // The tolerance scales with the larger value, so nothing but 0 is approximately 0.
    return std::abs(b - a) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }

int ToInt(double value) { return Saturated<int>(value); }
std::int64_t ToInt64(double value) { return Saturated<std::int64_t>(value); }

}  // namespace engine::Math
