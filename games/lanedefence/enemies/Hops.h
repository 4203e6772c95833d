#pragma once

#include "games/lanedefence/board/Direction.h"

namespace Wobbletons {

/// One hop of an enemy between tiles.
struct Hop {
    float height = 0;
    float seconds = 0;
};

/// How an enemy comes to hop.
enum class HopKind {
    Step,        ///< one tile in towards the centre
    Slide,       ///< a step off a slide tile, twice as fast
    LaneChange,  ///< a boss's leap onto another lane, long and high
    Pushed,      ///< knocked back onto the tile behind
    Shaken,      ///< knocked back with nothing free behind, hopping in place
};

/// The hop of that kind for an enemy whose own hop is `step`.
Hop HopOf(HopKind kind, Hop step);

/// Starts one hop of a burst: a finished burst begins again at `maxPerBurst` hops. Answers the hops left after this.
int StartBurstHop(int& hopsLeft, int maxPerBurst);

/// Where a dead enemy flies to, before the random spread, off the board beyond its lane.
engine::Vec2 FlightGoal(Direction lane);

}  // namespace Wobbletons
