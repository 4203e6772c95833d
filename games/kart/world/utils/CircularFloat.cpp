/*
 * Measures places on a circle that runs from 0 to `max`, and moves values towards targets over
 * time. `Behind` and `Ahead` wrap the other place with `Modded` and compare it with `value`; the
 * nearness, side and shortest-distance queries are built on these two. The two chasing floats keep
 * a velocity between calls: `Target` sets the goal, then each `Update` changes the velocity, moves
 * the value by it, and clears the velocity on arrival.
 */
#include "games/kart/world/utils/CircularFloat.h"

#include <algorithm>
#include <cmath>

namespace Zipwick {
namespace {

constexpr float kFullTurn = 360;

float Clamp01(float u) { return u < 0 ? 0 : std::min(u, 1.0f); }
float SignOf(float x) { return x >= 0 ? 1.0f : -1.0f; }

}  // namespace

// One remainder in place of adding `max` until the value is not negative, which would never end for minus infinity.
float CircularFloat::Modded(float value, float max) {
    if (value < 0) value = std::fmod(value, max) + max;
    // The second remainder is for negative multiples: -100 on a circle of 100 becomes 0 + 100,
    // which has to wrap to 0 to stay below `max`.
    return std::fmod(value, max);
}

int CircularFloat::Modded(int value, int max) {
    if (value < 0) value = value % max + max;
    return value % max;
}

// With `max` 100 and `value` 10, place 95 is 10 + (100 - 95) = 15 behind and, by `Ahead`, 85
// ahead.
float CircularFloat::Behind(float x) const {
    const float a = Modded(x);
    if (a < value) return value - a;
    if (a > value) return value + (max - a);
    return 0;
}

float CircularFloat::Ahead(float x) const {
    const float a = Modded(x);
    if (a > value) return a - value;
    if (a < value) return max + a - value;
    return 0;
}

float CircularFloat::Distance(float x, Side side) const {
    switch (side) {
        case Side::LEFT: return Behind(x);
        case Side::RIGHT: return Ahead(x);
        case Side::NONE: break;
    }
    return 0;
}

bool CircularFloat::IsAtMostDistance(float x, float distance, bool orEqual) const {
    return IsAtMostDistance(x, Side::LEFT, distance, orEqual) || IsAtMostDistance(x, Side::RIGHT, distance, orEqual);
}

bool CircularFloat::IsAtMostDistance(float x, Side side, float distance, bool orEqual) const {
    // `Distance` gives 0 for NONE, which would otherwise pass as near.
    if (side == Side::NONE) return false;
    const float d = Distance(x, side);
    return orEqual ? d <= distance : d < distance;
}

CircularFloat::Side CircularFloat::NearestSide(float x) const {
    const float behind = Behind(x), ahead = Ahead(x);
    if (Modded(x) == value || behind == ahead) return Side::NONE;
    return behind < ahead ? Side::LEFT : Side::RIGHT;
}

float CircularFloat::MinSignedDistance(float x) const {
    const float behind = Behind(x), ahead = Ahead(x);
    return behind < ahead ? -behind : ahead;
}

float CircularFloat::MinAbsDistance(float x) const { return std::min(Behind(x), Ahead(x)); }

float CircularFloat::Lerp(float from, float to, float t) const {
    const float a = Modded(from), b = Modded(to);
    const float up = b > a ? b - a : max - a + b;
    const float down = a > b ? a - b : max + a - b;
    if (a != b && up < down) {
        if (b > a) return a + (b - a) * Clamp01(t);
        // The share of the way that lies before the 0 mark. From 90 to 10 on 100 it is 10 / 20 =
        // 0.5, so `t` 0.25 gives 95 and `t` 0.75 gives 5.
        const float crossing = (max - a) / (max - a + b);
        if (t < crossing) return a + (max - a) * Clamp01(t / crossing);
        return b * Clamp01((t - crossing) / (1 - crossing));
    }
    // Downwards, which also takes a tie between both ways; equal places stay at `a`.
    if (b <= a) return a + (b - a) * Clamp01(t);
    const float crossing = a / (a + max - b);
    if (t < crossing) return a - a * Clamp01(t / crossing);
    return max + (b - max) * Clamp01((t - crossing) / (1 - crossing));
}

float ElasticFloat::SignedDistance(float from, float to) {
    const float d = to - from;
    const float w = d >= 0 ? d - kFullTurn : d + kFullTurn;
    // From 350 to 10, `d` is -340 and `w` is 20, so 20 wins. At exactly half a turn `w` wins.
    return std::abs(d) >= std::abs(w) ? w : d;
}

void ElasticFloat::Target(float target) {
    if (isAngle) {
        target = std::fmod(target < 0 ? target + kFullTurn : target, kFullTurn);
        sign = SignOf(SignedDistance(currValue, target));
    }
    targetValue = target;
}

void ElasticFloat::Update(float deltaTime) {
    if (currValue == targetValue) return;
    const float dist = std::abs(GetSignedDistance());
    velocity = std::clamp(velocity + dist / mass * sign * deltaTime, -maxVelocity, maxVelocity);
    // The step is held to the remaining distance, so a long frame cannot carry the value beyond
    // the target.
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
    // `SignOf(0)` is +1, so an exact arrival from below shows no change of sign and needs its own
    // test.
    if (currValue - targetValue == 0 || SignOf(targetValue - currValue) != s) {
        velocity = 0;
        currValue = targetValue;
    }
}

}  // namespace Zipwick
