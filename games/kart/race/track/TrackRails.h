#pragma once

#include <vector>

#include "games/kart/race/track/Spline.h"

namespace Zipwick {

/// What every object on a track stands on: the baked rail, the lap length, the road width, and the height bands
/// that split a track where it passes over itself. Objects in different bands never touch.
struct TrackRails {
    static constexpr float kTopBandHeight = 5;

    /// The band of a height: the last base height at or below it, or the first band below them all.
    int GetYSection(float y) const;
    float GetYSectionY(float y) const;  ///< The base height of that band.
    float GetYSectionHeight(float y) const;

    const Spline& spline;  ///< Baked; it outlives the race.
    float lapLength = 0;
    float trackWidth = 20;
    std::vector<float> ySections{0};  ///< Ascending base heights; never empty.
};

}  // namespace Zipwick
