#pragma once

#include "platform/core/math/Quat.h"

namespace Zipwick {

/// A point of the track's rail: where it is, which way the track faces there, and what the designers set on it.
struct SplineNode {
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 tangent = engine::Vec3::Forward;  ///< Direction of travel; its length is not 1.
    float pushFactor = 1;                          ///< Weight of the sideways push that curves give.
    bool useLerp = false;                          ///< When both ends of a segment have it, the segment is straight.
    float minHeight = 0;                           ///< Set on control points only; sampled nodes have 0.
    engine::Vec3 camPosOffset;                     ///< x sideways, y height, z distance.
    engine::Vec3 camRotOffset;                     ///< Pitch, yaw and roll, in degrees.

    bool operator==(const SplineNode&) const = default;

    /// Straight from `origin` to `target`, with `t` clamped to [0, 1].
    static SplineNode Lerp(const SplineNode& origin, const SplineNode& target, float t);
    /// Catmull-Rom between `p1` and `p2`, at `u` in [0, 1].
    static SplineNode Interpolate(const SplineNode& p0, const SplineNode& p1, const SplineNode& p2,
                                  const SplineNode& p3, float u);
    /// The position alone of `Interpolate`, for the walks along the curve that read nothing else.
    static engine::Vec3 InterpolatedPosition(const SplineNode& p0, const SplineNode& p1, const SplineNode& p2,
                                             const SplineNode& p3, float u);
    static engine::Vec3 InterpolatePos(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, float u);
};

}  // namespace Zipwick
