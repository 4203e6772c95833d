#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/math/Vec.h"

namespace engine::physics {

/// Names a collider or a body from the moment it is enabled until it is disabled. Never reused.
using Id = std::uint64_t;

/// Two colliders that met during a step.
struct Touch {
    Id a = 0;
    Id b = 0;
    bool isTrigger = false;
    Vec3 point{};
    Vec3 normal{};            ///< Out of `b`, towards `a`.
    Vec3 relativeVelocity{};  ///< Of `b`, as `a` sees it.

    std::pair<Id, Id> pair() const { return {a < b ? a : b, a < b ? b : a}; }
    Touch Reversed() const { return {b, a, isTrigger, point, -normal, -relativeVelocity}; }
};

/// Whether two colliders take notice of each other.
using PairFilter = std::function<bool(Id, Id)>;

}  // namespace engine::physics
