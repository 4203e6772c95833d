/*
 * Finds the enemy to catch, and the one to throw it at, by scanning each lane's tiles upward from
 * index 0 for a holder.
 */
#include "games/lanedefence/skills/Lasso.h"

#include <algorithm>

namespace Wobbletons {
namespace {

/// The lowest tile below `reach` that somebody holds, or -1.
int NearestHeld(LaneTiles& lane, int reach) {
    for (int index = 0; index < std::min(reach, lane.length()); ++index)
        if (lane.GetTile(index)->Holder() != kNobody) return index;
    return -1;
}

}  // namespace

std::array<Direction, 3> LassoCandidates(Direction aimed) {
    using enum Direction;
    switch (aimed) {
        case Up: return {Down, Left, Right};
        case Down: return {Up, Left, Right};
        case Left: return {Down, Up, Right};
        case Right: return {Down, Left, Up};
    }
    // Reached only when `aimed` holds a value outside the four cases.
    return {Down, Left, Right};
}

std::optional<LassoAim> AimLasso(Board& board, Direction aimed) {
    LaneTiles* lane = board.LaneOf(aimed);
    const int caught = lane ? NearestHeld(*lane, kLassoReach) : -1;
    if (caught < 0) return std::nullopt;

    LassoAim aim{{aimed, caught}, std::nullopt};
    for (Direction candidate : LassoCandidates(aimed)) {
        LaneTiles* other = board.LaneOf(candidate);
        // The other lanes are searched to their full length; the reach limits the catch alone.
        const int nearest = other ? NearestHeld(*other, other->length()) : -1;
        // Strictly less, so a tie keeps the earlier candidate: aiming Up, with Down at 4, Left at
        // 2 and Right at 2, picks Left.
        if (nearest >= 0 && (!aim.thrownAt || nearest < aim.thrownAt->tile)) aim.thrownAt = Footing{candidate, nearest};
    }
    return aim;
}

}  // namespace Wobbletons
