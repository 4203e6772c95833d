/*
 * Keeps track of which places are taken and picks a free one at random.
 */
#include "games/herosar/targets/TargetPlaces.h"

#include "platform/core/Random.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TargetPlaces::SetSpots(std::vector<Ref<TargetRangeSpot>> newSpots) {
    spots = std::move(newSpots);
    // Occupants stay at their index, so the places have to come in the same order each time.
    occupants.resize(spots.size());
}

int TargetPlaces::GetRandomUnoccupiedSpot(int reserved) const {
    return SearchFromAny(occupants.size(), [&](int i) {
        // Rails have no spots, so only occupancy and the reservation count there.
        return !occupants[i] && i != reserved && (spots.empty() || !spots[i]->GetIsBlocked());
    });
}

int SearchFromAny(std::size_t count, FunctionRef<bool(int)> suits) {
    const int size = static_cast<int>(count);
    const int start = Random::Range(0, size);
    for (int step = 0; step < size; ++step) {
        // With 4 places and a start of 2 the order is 2, 3, 0, 1. A count of zero skips the loop
        // and gives -1.
        if (const int index = (start + step) % size; suits(index)) return index;
    }
    return -1;
}

}  // namespace com::lantermoss::kestroar
