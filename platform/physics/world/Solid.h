#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Quat.h"
#include "platform/physics/world/Geometry.h"
#include "platform/physics/world/Touch.h"

namespace engine::physics {

struct Surface {
    float friction = 0;
    float bounciness = 0;

    bool operator==(const Surface&) const = default;
};

struct Part {
    Id id;
    const Geometry& geometry;
    Surface surface;
};

struct Motion {
    float mass = 1;
    bool freezeRotation = false;
    bool continuous = false;
    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second.
    Vec3 acceleration;     ///< Gravity and forces together.
    Vec3 angularImpulse;
};

/// What a solver is handed for one step: a dynamic body with its parts, or one collider that nothing can push.
struct Solid {
    Id id;
    Vec3 position;
    Quat rotation;
    std::vector<Part> parts;
    std::optional<Motion> motion;  ///< Only a dynamic body has one.
    Vec3 travel;                   ///< The way by which any other arrives at `position` during the step.
};

}  // namespace engine::physics
