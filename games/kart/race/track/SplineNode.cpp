/*
 * Computes in-between rail nodes from four neighbours, the middle two being the ends of the
 * segment. If both ends have useLerp the segment is a straight blend, otherwise a Catmull-Rom
 * curve. The full-node and position-only paths must make this choice alike, or a walk that reads
 * positions alone would leave the rail.
 */
#include "games/kart/race/track/SplineNode.h"

#include "platform/core/math/Math.h"

namespace Zipwick {
namespace {

// The tangent is the chord across this much of the curve parameter on either side.
constexpr float kTangentReach = 0.001f;

engine::Vec3 Towards(engine::Vec3 from, engine::Vec3 to, float t) { return from + (to - from) * t; }

}  // namespace

engine::Vec3 SplineNode::InterpolatePos(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, float u) {
    // At u = 0 only b is left and at u = 1 the terms sum to c, so neighbouring segments meet at
    // their shared point. With 0, 1, 2, 4 and u = 0.5 this gives 1.4375.
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (3 * b - a - 3 * c + d) * u3);
}

engine::Vec3 SplineNode::InterpolatedPosition(const SplineNode& p0, const SplineNode& p1, const SplineNode& p2,
                                              const SplineNode& p3, float u) {
    if (p1.useLerp && p2.useLerp) return Towards(p1.position, p2.position, engine::Math::Clamp01(u));
    return InterpolatePos(p0.position, p1.position, p2.position, p3.position, u);
}

SplineNode SplineNode::Lerp(const SplineNode& origin, const SplineNode& target, float t) {
    const float tc = engine::Math::Clamp01(t);
    return {
        .position = Towards(origin.position, target.position, tc),
        .rotation = engine::Lerp(origin.rotation, target.rotation, t),
        .tangent = target.position - origin.position,
        .pushFactor = origin.pushFactor,
        .useLerp = true,
        .camPosOffset = Towards(origin.camPosOffset, target.camPosOffset, tc),
        .camRotOffset = Towards(origin.camRotOffset, target.camRotOffset, tc),
    };
}

SplineNode SplineNode::Interpolate(const SplineNode& p0, const SplineNode& p1, const SplineNode& p2,
                                   const SplineNode& p3, float u) {
    if (p1.useLerp && p2.useLerp) return Lerp(p1, p2, u);
    const auto at = [&](float x) { return InterpolatePos(p0.position, p1.position, p2.position, p3.position, x); };
    const float uc = engine::Math::Clamp01(u);
    // The tangent spans 0.002 of u: on evenly spaced points 10 apart it is about 0.02 long, where
    // Lerp gives 10. Only its direction compares between the two.
    return {
        .position = at(u),
        .rotation = engine::Lerp(p1.rotation, p2.rotation, u),
        .tangent = at(u + kTangentReach) - at(u - kTangentReach),
        .pushFactor = p1.pushFactor,
        .camPosOffset = Towards(p1.camPosOffset, p2.camPosOffset, uc),
        .camRotOffset = Towards(p1.camRotOffset, p2.camRotOffset, uc),
    };
}

}  // namespace Zipwick
