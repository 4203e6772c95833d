/*
 * Plain geometry, without state, that decides whether a point is close enough to an attach point
 * and where the attached object then goes.
 */
#include "games/playset/rules/AttachGeometry.h"

namespace Playset {

bool PassesAxisLimit(AxisLimit limit, float ownerX, engine::Vec2 pos) {
    switch (limit) {
        case AxisLimit::None: return true;
        case AxisLimit::Positive: return pos.x >= ownerX;
        case AxisLimit::Negative: return pos.x <= ownerX;
    }
    // Reached only by a value outside the enum, which allows no position.
    return false;
}

bool IsWithinRadius(const AttachSpot& spot, engine::Vec2 pos) {
    return (pos - spot.position).Length() < spot.thresholdMin;
}

bool IsNearAnyAttachSpot(std::span<const AttachSpot> spots, float ownerX, engine::Vec2 pos) {
    for (const AttachSpot& spot : spots) {
        if (IsWithinRadius(spot, pos) && PassesAxisLimit(spot.limit, ownerX, pos)) return true;
    }
    return false;
}

// The hold point counts as an offset from the object's origin: snapping at (3, 2) with a hold
// point of (0.5, 1) puts the object at (2.5, 1, 0).
engine::Vec3 AttachedPosition(engine::Vec2 snappingPoint, engine::Vec2 holdPoint) {
    return (snappingPoint - holdPoint).WithZ(0);
}

}  // namespace Playset
