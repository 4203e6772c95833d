#pragma once

#include "frameworks/pavo/kinetra/DataAnimation.h"
#include "platform/core/math/Vec.h"

namespace Pavo {

/// Where a layer stands in its clip: y is down, and degrees are clockwise.
struct LayerPose {
    static LayerPose Of(const DataAsset& asset);
    /// The pose at `share` (0 to 1) of the way. While the layer turns, it is the centre of `from` that moves in a
    /// straight line. Angles do not wrap round.
    static LayerPose Between(const DataAsset& from, const DataAsset& to, float share);

    engine::Vec2 position;
    engine::Vec2 scale;
    float degrees = 0;
    float alpha = 1;
};

}  // namespace Pavo
