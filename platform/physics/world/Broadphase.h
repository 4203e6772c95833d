#pragma once

#include <utility>
#include <vector>

#include "platform/core/math/Vec.h"

namespace engine::physics {

struct Extent {
    Vec3 min;
    Vec3 max;
    bool isTrigger;
    std::size_t index;  ///< The caller's own.
};

/// The indexes of the boxes that overlap, where at least one of the two is a trigger's. It keeps no state, so it
/// costs the same whether all of the boxes move or none.
std::vector<std::pair<std::size_t, std::size_t>> FindTriggerCandidates(std::vector<Extent> extents);

}  // namespace engine::physics
