#include "frameworks/pavo/util/CircularFloat.h"

#include <algorithm>
#include <cmath>

namespace Pavo {
namespace {

float Clamp01(float u) { return u < 0 ? 0 : std::min(u, 1.0f); }

}  // namespace

// One remainder in place of adding `max` until the value is not negative, which would never end for minus infinity.
float CircularFloat::Modded(float value, float max) {
    if (value < 0) value = std::fmod(value, max) + max;
    return std::fmod(value, max);
}

int CircularFloat::Modded(int value, int max) {
    if (value < 0) value = value % max + max;
    return value % max;
}

float CircularFloat::Distance(float x, float from, Side side) const {
    if (x == from) return 0;
    switch (side) {
        case Side::RIGHT: return x > from ? x - from : max + x - from;
        case Side::LEFT: return x < from ? from - x : from + (max - x);
        case Side::NONE: break;
    }
    return 0;
}

bool CircularFloat::IsAtMostDistance(float x, float distance, bool orEqual) const {
    return IsAtMostDistance(x, Side::LEFT, distance, orEqual) || IsAtMostDistance(x, Side::RIGHT, distance, orEqual);
}

bool CircularFloat::IsAtMostDistance(float x, Side side, float distance, bool orEqual) const {
    if (side == Side::NONE) return false;
    const float d = Distance(Modded(x), value, side);
    return orEqual ? d <= distance : d < distance;
}

CircularFloat::Side CircularFloat::NearestSide(float x, float from) const {
    const float behind = Distance(x, from, Side::LEFT), ahead = Distance(x, from, Side::RIGHT);
    if (behind == ahead) return Side::NONE;
    return behind < ahead ? Side::LEFT : Side::RIGHT;
}

float CircularFloat::MinSignedDistance(float x) const {
    const float a = Modded(x);
    const float behind = Distance(a, value, Side::LEFT), ahead = Distance(a, value, Side::RIGHT);
    return behind < ahead ? -behind : ahead;
}

float CircularFloat::MinAbsDistance(float x) const {
    return std::min(Distance(x, Side::LEFT), Distance(x, Side::RIGHT));
}

float CircularFloat::Lerp(float from, float to, float t) const {
    const float a = Modded(from), b = Modded(to);
    const float up = b > a ? b - a : max - a + b;
    const float down = a > b ? a - b : max + a - b;
    if (a != b && up < down) {
        if (b > a) return a + (b - a) * Clamp01(t);
        const float crossing = (max - a) / (max - a + b);
        if (t < crossing) return a + (max - a) * Clamp01(t / crossing);
        return b * Clamp01((t - crossing) / (1 - crossing));
    }
    if (b <= a) return a + (b - a) * Clamp01(t);
    const float crossing = a / (a + max - b);
    if (t < crossing) return a - a * Clamp01(t / crossing);
    return max + (b - max) * Clamp01((t - crossing) / (1 - crossing));
}

}  // namespace Pavo
