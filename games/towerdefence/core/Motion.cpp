#include "games/towerdefence/core/Motion.h"

#include <cmath>

namespace Kz9Tower {

float CircularFloat::Modded(float x) const {
    while (x < 0) x += max;
    return std::fmod(x, max);
}

float CircularFloat::Distance(float e, float from, Side side) const {
    if (e == from) return 0;
    switch (side) {
        case Side::RIGHT: return e > from ? e - from : max + e - from;
        case Side::LEFT: return e < from ? from - e : from + (max - e);
        case Side::NONE: return 0;
    }
    return 0;
}

bool CircularFloat::IsAtMostDistance(float e, Side side, float distance, bool orEqual) const {
    if (side == Side::NONE) return false;
    const float d = Distance(Modded(e), side);
    return orEqual ? d <= distance : d < distance;
}

bool CircularFloat::IsAtMostDistance(float e, float distance, bool orEqual) const {
    return IsAtMostDistance(e, Side::LEFT, distance, orEqual) || IsAtMostDistance(e, Side::RIGHT, distance, orEqual);
}

CircularFloat::Side CircularFloat::NearestSide(float e, float from) const {
    const float left = Distance(e, from, Side::LEFT), right = Distance(e, from, Side::RIGHT);
    if (left == right) return Side::NONE;
    return left < right ? Side::LEFT : Side::RIGHT;
}

float CircularFloat::MinAbsDistance(float e) const {
    return std::min(Distance(e, Side::LEFT), Distance(e, Side::RIGHT));
}

float CircularFloat::Lerp(float e1, float e2, float t) const {
    const float a = Modded(e1), b = Modded(e2);
    const auto clamp01 = [](float x) { return engine::Math::Clamp01(x); };
    if (b > a && b - a < a + max - b) return a + clamp01(t) * (b - a);
    if (b > a) {
        // Down through 0.
        const float s = a / (a + max - b);
        if (t < s) return a - a * clamp01(t / s);
        return max + (b - max) * clamp01((t - s) / (1 - s));
    }
    if (a > b && max - a + b < a - b) {
        // Up through the end of the circle.
        const float s = (max - a) / (max - a + b);
        if (t < s) return a + (max - a) * clamp01(t / s);
        return b * clamp01((t - s) / (1 - s));
    }
    return a + clamp01(t) * (b - a);
}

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
