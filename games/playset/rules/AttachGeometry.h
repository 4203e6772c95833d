#pragma once

#include <span>

#include "platform/core/math/Vec.h"

namespace Playset {

/// The side of its owner on which a position counts as near an attach point.
enum class AxisLimit { None = 0, Positive = 1, Negative = 2 };

/// Where an attach point sits and how close a drop must come to it.
struct AttachSpot {
    engine::Vec2 position;      ///< World position of the attach point.
    float thresholdMin = 0.9f;  ///< Strictly nearer than this counts as near.
    AxisLimit limit = AxisLimit::None;
};

/// Whether `pos` lies on the side of the owner (at `ownerX`) that `limit` allows. Both edges are allowed.
bool PassesAxisLimit(AxisLimit limit, float ownerX, engine::Vec2 pos);

/// The radial test: strictly nearer than the threshold in x and y. The axis limit plays no part.
bool IsWithinRadius(const AttachSpot& spot, engine::Vec2 pos);

/// The owner's test, used by attach points that check by sprite: near any one of the owner's attach points, on that
/// point's allowed side.
bool IsNearAnyAttachSpot(std::span<const AttachSpot> spots, float ownerX, engine::Vec2 pos);

/// Where an attached object is put so that its hold point (or standing point) sits on the snapping point. z is 0.
engine::Vec3 AttachedPosition(engine::Vec2 snappingPoint, engine::Vec2 holdPoint);

}  // namespace Playset
