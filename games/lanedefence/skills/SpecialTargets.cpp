/*
 * Gathers the occupants each special strikes from the board's tiles. Each function picks its lanes
 * and a rule on the tile's index, and one shared helper walks the lane, so results run lane by
 * lane, from index 0 outward. Nothing is kept between calls.
 */
#include "games/lanedefence/skills/SpecialTargets.h"

namespace Wobbletons {
namespace {

template <class Keep>
void Collect(LaneTiles& lane, std::vector<Occupant>& targets, Keep keep) {
    // The rule sees the index only of an occupied tile; empty tiles never reach the list.
    for (int index = 0; index < lane.length(); ++index)
        if (const Occupant who = lane.GetTile(index)->Holder(); who != kNobody && keep(index)) targets.push_back(who);
}

}  // namespace

std::vector<Occupant> WholeLaneTargets(Board& board, Direction aimed) {
    std::vector<Occupant> targets;
    if (LaneTiles* lane = board.LaneOf(aimed)) Collect(*lane, targets, [](int) { return true; });
    return targets;
}

std::vector<Occupant> StompTargets(Board& board, float range) {
    std::vector<Occupant> targets;
    // The bound is exclusive: a range of 2 takes tiles 0 and 1, and 2.5 takes tile 2 as well.
    for (Direction direction : kDirections)
        if (LaneTiles* lane = board.LaneOf(direction))
            Collect(*lane, targets, [range](int index) { return static_cast<float>(index) < range; });
    return targets;
}

// A hat that comes back along its own lane strikes each enemy there once.
std::vector<Occupant> HatTrickTargets(Board& board, Direction primary, Direction secondary, float range) {
    std::vector<Occupant> targets;
    std::vector<Direction> lanes{primary};
    // Walking one lane twice would list its occupants twice.
    if (secondary != primary) lanes.push_back(secondary);
    for (Direction direction : lanes)
        if (LaneTiles* lane = board.LaneOf(direction))
            Collect(*lane, targets, [range](int index) { return static_cast<float>(index) < range; });
    return targets;
}

std::vector<Occupant> EverySecondTileTargets(Board& board) {
    std::vector<Occupant> targets;
    // Parity goes by each lane's own index, so every lane starts again at tile 0.
    for (Direction direction : kDirections)
        if (LaneTiles* lane = board.LaneOf(direction))
            Collect(*lane, targets, [](int index) { return index % 2 == 0; });
    return targets;
}

}  // namespace Wobbletons
