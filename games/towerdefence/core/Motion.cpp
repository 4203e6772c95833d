#include "games/towerdefence/core/Motion.h"

#include <cmath>

namespace Kz9Tower {

void AcceleratedMotion::Speed(float value) {
    sign = SignOf(value);
    speed = static_cast<float>(sign) * std::min(maxSpeed, std::fabs(value));
}

void AcceleratedMotion::Update(float dt) {
    const bool pushedBack = sign != 0 && accelSign == -sign;
    const bool coasting = sign != 0 && accelSign == 0;
    const bool forward = !pushedBack && !coasting && accelSign != 0;
    float acceleration = 0;
    if (pushedBack)
        acceleration = static_cast<float>(accelSign) * backwardAcceleration;
    else if (coasting)
        acceleration = static_cast<float>(-sign) * stopDeacceleration;
    else if (forward)
        acceleration = static_cast<float>(accelSign) * forwardAcceleration;
    speed += acceleration * dt;
    if (forward) {
        if (std::fabs(speed) < startingSpeed) speed = startingSpeed * static_cast<float>(accelSign);
    } else if (std::fabs(speed) > maxSpeed) {
        speed = maxSpeed * static_cast<float>(sign);
    }
    // Pushed on, it still keeps to its top speed: a hero held on the move would otherwise speed up without end.
    if (forward && std::fabs(speed) > maxSpeed) speed = maxSpeed * static_cast<float>(accelSign);
    // Braking to rest never reverses the motion.
    if (SignOf(speed) != sign && accelSign == 0) {
        speed = 0;
        sign = 0;
        return;
    }
    sign = SignOf(speed);
}

}  // namespace Kz9Tower
