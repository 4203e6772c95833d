#pragma once

#include "platform/core/math/Math.h"

namespace Kz9Tower {

/// -1, 0 or 1.
constexpr int SignOf(float value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

/// A value on a circle of length `max`, such as a camera angle in degrees: always in [0, max).
///
///     CircularFloat angle(360);
///     angle.Value(-30);                 // 330
///     angle.NearestSide(10);            // RIGHT: 40 degrees up, 320 down
class CircularFloat {
public:
    enum class Side { LEFT = 0, RIGHT = 1, NONE = 2 };  ///< Towards lower values, towards higher ones, neither.

    explicit CircularFloat(float max) : max(max) {}

    float Value() const { return value; }
    void Value(float x) { value = Modded(x); }
    operator float() const { return value; }
    float Max() const { return max; }

    float Modded(float x) const;
    /// `e` wrapped: whether it lies within `distance` on either side.
    bool IsAtMostDistance(float e, float distance, bool orEqual) const;
    bool IsAtMostDistance(float e, Side side, float distance, bool orEqual) const;
    /// From the value to `e` one way round; `e` is taken as it is, not wrapped.
    float Distance(float e, Side side) const { return Distance(e, value, side); }
    float Distance(float e, float from, Side side) const;
    /// `e` wrapped: the side on which it is nearer; `NONE` for a tie.
    Side NearestSide(float e) const { return NearestSide(Modded(e), value); }
    Side NearestSide(float e, float from) const;
    float MinAbsDistance(float e) const;
    /// From `e1` to `e2` the shorter way round; a tie goes downwards. Not wrapped.
    float Lerp(float e1, float e2, float t) const;

private:
    float max;
    float value = 0;
};

/// A speed along one axis that accelerates while pushed, brakes against a push the other way, and comes to rest
/// when left alone. Each `Update` is one frame of the engine's scaled time.
class AcceleratedMotion {
public:
    AcceleratedMotion(float forwardAcceleration, float backwardAcceleration, float stopDeacceleration,
                      float startingSpeed, float maxSpeed)
        : forwardAcceleration(forwardAcceleration),
          backwardAcceleration(backwardAcceleration),
          stopDeacceleration(stopDeacceleration),
          startingSpeed(startingSpeed),
          maxSpeed(maxSpeed) {}

    float Speed() const { return speed; }
    void Speed(float value);
    int AccelSign() const { return accelSign; }
    void AccelSign(float value) { accelSign = SignOf(value); }
    float MaxSpeed() const { return maxSpeed; }
    void Stop() { speed = 0, sign = 0; }

    void Update(float dt);

private:
    float forwardAcceleration, backwardAcceleration, stopDeacceleration, startingSpeed, maxSpeed;
    float speed = 0;
    int sign = 0;
    int accelSign = 0;
};

namespace Easings {
inline float CubicEaseOut(float p) { return (p - 1) * (p - 1) * (p - 1) + 1; }
inline float CubicEaseInOut(float p) {
    if (p < 0.5f) return 4 * p * p * p;
    const float f = 2 * p - 2;
    return 0.5f * f * f * f + 1;
}
/// 6t^5 - 15t^4 + 10t^3: starts and stops with no speed and no acceleration.
inline float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }
}  // namespace Easings

}  // namespace Kz9Tower
