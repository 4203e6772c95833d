#pragma once

#include <vector>

#include "platform/core/math/Vec.h"

namespace QEL::Toads {

/// One queued hop: where it lands, and how long the toad waits before it (seconds).
struct TToadMoveItem {
    engine::Vec3 target;
    float waitTime = 0;
};

/// A hop's take-off: its velocity, which lands it on the target's spot at height 0, and the heading it faces
/// (degrees about the vertical axis).
struct Hop {
    engine::Vec3 velocity;
    float heading = 0;
};
Hop HopTowards(engine::Vec3 from, engine::Vec3 target, float speedY, float fakeGravity);

/// A zig-zag seek from `start` to `end`: ceil(duration / hop time) + 1 hops, `width` to alternate sides (`side` +1
/// or -1), the last on the line, and none landing in the ring between 0.55 and 1.1 from the world's origin.
std::vector<TToadMoveItem> SeekPath(engine::Vec3 start, engine::Vec3 end, float pathDuration, float hopTime,
                                    float width, int side);

/// Where a seek to the centre ends: `reach` (0.35 to 0.65) from the centre, on the toad's own side.
engine::Vec3 CentreTarget(engine::Vec3 centre, engine::Vec3 toad, float reach);

/// The home of a reset wander: `direction` (a point in the unit disc) made a unit, `radius` - 0.5 from the centre.
engine::Vec3 ResetHome(engine::Vec3 centre, engine::Vec2 direction, float centreRadius);

}  // namespace QEL::Toads
