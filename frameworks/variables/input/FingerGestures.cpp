/*
 * Measures a two-finger gesture against its start. Begin stores the line between the fingers, and
 * the ratio and the angle are worked out from that line each time, so a caller applies them to the
 * scale and turn kept at the start, not to the present ones.
 */
#include "frameworks/variables/input/FingerGestures.h"

#include <algorithm>
#include <cmath>

namespace Variables {
namespace {

constexpr double kShortestLines = 1e-15;  ///< Below this product of lengths, lines have no direction to compare.
constexpr float kDegreesPerRadian = 57.29578f;

float Limit(float value, float smallest, float largest) { return std::min(std::max(value, smallest), largest); }

}  // namespace

void FingerGesture::Begin(engine::Vec2 first, engine::Vec2 second) {
    startDelta = first - second;
    startDistance = startDelta.Length();
}

float FingerGesture::PinchRatio(engine::Vec2 first, engine::Vec2 second) const {
    if (startDistance <= 0) return 1;
    return (first - second).Length() / startDistance;
}

float FingerGesture::TwistDegrees(engine::Vec2 first, engine::Vec2 second) const {
    return SignedAngleOnScreen(startDelta, first - second);
}

engine::Vec3 PinchedScale(engine::Vec3 start, float ratio, engine::Vec3 smallest, engine::Vec3 largest) {
    const engine::Vec3 scaled = start * ratio;
    return {Limit(scaled.x, smallest.x, largest.x), Limit(scaled.y, smallest.y, largest.y),
            Limit(scaled.z, smallest.z, largest.z)};
}

float SignedAngleOnScreen(engine::Vec2 from, engine::Vec2 to) {
    const double root = std::sqrt(static_cast<double>(from.x * from.x + from.y * from.y) *
                                  static_cast<double>(to.x * to.x + to.y * to.y));
    if (root < kShortestLines) return 0;
    // Rounding can push the quotient slightly past 1 for parallel lines, where acos would give
    // NaN.
    const double cosine = std::clamp(static_cast<double>(from.x * to.x + from.y * to.y) / root, -1.0, 1.0);
    const float angle = static_cast<float>(std::acos(cosine)) * kDegreesPerRadian;
    const float cross = from.x * to.y - from.y * to.x;
    // acos gives no direction, so the cross product supplies it: from (1, 0) to (0, 1) is 90, to
    // (0, -1) is -90. Opposite lines have a cross product of 0 and give 180.
    return cross >= 0 ? angle : -angle;
}

}  // namespace Variables
