/*
 * Steps two kinds of value towards a target, one pulled harder with distance, the other at
 * constant acceleration. Both carry their velocity from one `Update` to the next, even when the
 * target changes on the way, and reset it once they arrive.
 */
#include "games/kart/world/utils/TrackValues.h"

#include <algorithm>
#include <cmath>

namespace Zipwick {
namespace {

constexpr float kFullTurn = 360;

float SignOf(float x) { return x >= 0 ? 1.0f : -1.0f; }

}  // namespace

float ElasticFloat::SignedDistance(float from, float to) {
    const float d = to - from;
    const float w = d >= 0 ? d - kFullTurn : d + kFullTurn;
    return std::abs(d) >= std::abs(w) ? w : d;
}

void ElasticFloat::Target(float target) {
    if (isAngle) {
        target = std::fmod(target < 0 ? target + kFullTurn : target, kFullTurn);
        // The direction is fixed here, once per target; `Update` pulls along it and takes a change
        // of sign as arrival.
        sign = SignOf(SignedDistance(currValue, target));
    }
    targetValue = target;
}

void ElasticFloat::Update(float deltaTime) {
    if (currValue == targetValue) return;
    const float dist = std::abs(GetSignedDistance());
    velocity = std::clamp(velocity + dist / mass * sign * deltaTime, -maxVelocity, maxVelocity);
    currValue += std::clamp(velocity * deltaTime, -dist, dist);
    if (isAngle) {
        currValue = std::fmod(currValue, kFullTurn);
        if (currValue < 0) currValue += kFullTurn;
    }
    // On the target, or past it.
    if (currValue == targetValue || SignOf(GetSignedDistance()) != sign) {
        velocity = 0;
        currValue = targetValue;
    }
}

void AcceleratedFloat::Update(float deltaTime) {
    if (currValue == targetValue) return;
    const float s = SignOf(targetValue - currValue);
    velocity = std::clamp(velocity + s * accel * deltaTime, -maxVelocity, maxVelocity);
    currValue += velocity * deltaTime;
    // A step may overshoot: from 0 to 1 with `accel` 2 and steps of 0.5, the value goes to 0.5,
    // then 1.5, and is set back to 1.
    if (currValue - targetValue == 0 || SignOf(targetValue - currValue) != s) {
        velocity = 0;
        currValue = targetValue;
    }
}

}  // namespace Zipwick
