#pragma once

#include "platform/core/math/Vec.h"

namespace QEL::PartyBoard {

/// One frame of a straight walk on the board, in the ground plane.
struct WalkStep {
    engine::Vec3 position;
    engine::Vec3 direction;  ///< Toward the target from the new position; not normalised.
};

/// Moves `speed` units a second for `dt` milliseconds along `direction`; a direction of almost no length does not
/// move, so a walk from rest starts in its next frame. A step that would reach or pass the target ends on it, so that
/// long frames cannot carry the walker back and forth across it.
WalkStep StraightStep(engine::Vec3 position, engine::Vec3 target, engine::Vec3 direction, float speed, float dt);

/// Within this distance of its target a walker has arrived.
inline constexpr float kArrivalDistance = 0.1f;

}  // namespace QEL::PartyBoard
