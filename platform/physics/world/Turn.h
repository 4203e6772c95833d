#pragma once

#include <optional>

#include "platform/physics/world/Geometry.h"

namespace engine::physics {

/// Where a transform stands.
struct Pose {
    Vec3 position;
    Quat rotation;
    Quat above;  ///< Its parent's rotation.
};

/// How a collider turned between two steps, as a turn about an axis while the axis slides. What turned on its own
/// turned about its own origin as that moved straight on. What its parent turned went round the one axis that takes it
/// from pose to pose, which for an arm, a hub or a hinge is theirs.
struct Turn {
    /// Between two poses of the transform that carries a collider whose box is now `box`. None if it hardly turned.
    static std::optional<Turn> Between(const Pose& last, const Pose& now, const Bounds& box);

    /// Takes the collider from where it is now to where it was at this fraction of the step.
    Carry Back(float fraction) const;

    Vec3 axis;      ///< A unit vector.
    float radians;  ///< The shorter way round.
    Vec3 through;   ///< A point on the axis, as it is now.
    Vec3 along;     ///< How far the axis slid.
    float sweep;    ///< The furthest that any point of the collider went round the axis.
};

}  // namespace engine::physics
