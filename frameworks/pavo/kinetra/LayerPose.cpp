/*
 * Makes a pose from an element and blends two of them by a share. Scale, angle and alpha are
 * blended directly, while the position is corrected if the layer turns.
 */
#include "frameworks/pavo/kinetra/LayerPose.h"

namespace Pavo {
using namespace engine;
namespace {

/// From the layer's position to a point of its picture.
Vec2 ArmTo(Vec2 point, const LayerPose& pose) {
    // Scaled first, then turned. With y down a positive angle is clockwise: (10, 0) at 90 degrees
    // becomes (0, 10), straight below.
    const Vec2 scaled = point * pose.scale;
    const float cos = std::cos(pose.degrees * Math::kDegToRad);
    const float sin = std::sin(pose.degrees * Math::kDegToRad);
    return {scaled.x * cos - scaled.y * sin, scaled.x * sin + scaled.y * cos};
}

}  // namespace

LayerPose LayerPose::Of(const DataAsset& asset) {
    return {{asset.x, asset.y}, {asset.scaleX, asset.scaleY}, asset.angle, asset.alpha};
}

LayerPose LayerPose::Between(const DataAsset& from, const DataAsset& to, float share) {
    const LayerPose a = Of(from);
    const LayerPose b = Of(to);
    LayerPose pose{Lerp(a.position, b.position, share), Lerp(a.scale, b.scale, share),
                   Math::Lerp(a.degrees, b.degrees, share), Math::Lerp(a.alpha, b.alpha, share)};
    if (a.degrees != b.degrees) {
        const Vec2 centre{from.centerX, from.centerY};
        // Needs the blended scale and angle already in `pose`. With both positions at (0, 0), the
        // centre at (10, 0) and a turn from 0 to 90 degrees, the centre is halfway at (5, 5). The
        // arm at 45 degrees is about (7.07, 7.07), so the position becomes about (-2.07, -2.07).
        pose.position = Lerp(a.position + ArmTo(centre, a), b.position + ArmTo(centre, b), share) - ArmTo(centre, pose);
    }
    return pose;
}

}  // namespace Pavo
