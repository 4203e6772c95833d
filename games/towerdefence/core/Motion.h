#pragma once

#include "frameworks/pavo/util/CircularFloat.h"
#include "platform/core/math/Math.h"

namespace Kz9Tower {

/// -1, 0 or 1.
constexpr int SignOf(float value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

/// Camera and flight angles: the framework's place on a circle. Made with `CircularFloat::Places::AsGiven`, it
/// measures `Distance` to a place as it is given, not wrapped first.
using Pavo::CircularFloat;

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
    /// At rest, and no longer pushed either way.
    void Stop() { speed = 0, sign = 0, accelSign = 0; }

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
