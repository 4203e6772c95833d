#pragma once

#include <vector>

#include "games/herosar/targets/TargetRangeSpot.h"
#include "games/herosar/targets/TargetRangeTarget.h"
#include "platform/core/Ref.h"

namespace com::lantermoss::kestroar {

enum class TargetSpawnPos { NONE, TRACK, HANG, POPUP };

/// The places of one kind, and the target on each. A place is free again when its target is destroyed.
struct TargetPlaces {
    /// Keeps the occupants: the range gives the same places each time that it is put down.
    void SetSpots(std::vector<engine::Ref<TargetRangeSpot>> newSpots);
    /// The first place that is free, not blocked and not reserved, searching on from a random one; or -1.
    int GetRandomUnoccupiedSpot(int reserved = -1) const;

    std::vector<engine::Ref<TargetRangeSpot>> spots;  ///< Empty for rails.
    std::vector<engine::Ref<TargetRangeTarget>> occupants;
};

/// The first index below `count` that suits, searching on from a random one and round; or -1.
int SearchFromAny(std::size_t count, engine::FunctionRef<bool(int)> suits);

}  // namespace com::lantermoss::kestroar
