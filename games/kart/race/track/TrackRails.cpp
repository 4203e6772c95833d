/*
 * Finds height bands by scanning the ascending base heights from the top down, so the first base
 * at or below the height wins.
 */
#include "games/kart/race/track/TrackRails.h"

namespace Zipwick {

int TrackRails::GetYSection(float y) const {
    for (int i = static_cast<int>(ySections.size()) - 1; i >= 0; --i) {
        if (ySections[static_cast<std::size_t>(i)] <= y) return i;
    }
    return 0;
}

float TrackRails::GetYSectionY(float y) const { return ySections.at(static_cast<std::size_t>(GetYSection(y))); }

float TrackRails::GetYSectionHeight(float y) const {
    const auto band = static_cast<std::size_t>(GetYSection(y));
    // With bases 0 and 12, height 3 gives 12, and height 15 the fixed top height.
    if (band + 1 >= ySections.size()) return kTopBandHeight;
    return ySections[band + 1] - ySections[band];
}

}  // namespace Zipwick
