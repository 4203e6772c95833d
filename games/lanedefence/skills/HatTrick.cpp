/*
 * Picks a hat's two lanes, counts the lanes that hats in the air keep shut, and steps each hat
 * along its path. `Hold` and `Release` must be given the same pair for one flight, or the counts
 * drift. `HatFlight` knows only points and a speed, so its caller supplies the lane ends.
 */
#include "games/lanedefence/skills/HatTrick.h"

namespace Wobbletons {
namespace {

/// Moves `from` towards `goal` by `distance`, and answers whether it arrived.
bool MoveTowards(engine::Vec2& from, engine::Vec2 goal, float distance) {
    const engine::Vec2 left = goal - from;
    // Testing the near distance first also keeps a zero vector away from `Normalized()`.
    if (left.Length() <= HatFlight::kArrivalDistance || distance >= left.Length()) {
        from = goal;
        return true;
    }
    from += left.Normalized() * distance;
    return false;
}

/// Each lane a hat flies along once, though both legs may share one.
std::vector<Direction> LanesOf(HatTrickLanes lanes) {
    if (lanes.primary == lanes.secondary) return {lanes.primary};
    return {lanes.primary, lanes.secondary};
}

int& HoldsOn(std::array<int, kDirections.size()>& holds, Direction lane) { return holds[static_cast<int>(lane)]; }

}  // namespace

std::vector<Direction> HatLaneHolds::Hold(HatTrickLanes lanes) {
    std::vector<Direction> shut;
    for (Direction lane : LanesOf(lanes))
        if (HoldsOn(holds, lane)++ == 0) shut.push_back(lane);
    return shut;
}

std::vector<Direction> HatLaneHolds::Release(HatTrickLanes lanes) {
    std::vector<Direction> opened;
    for (Direction lane : LanesOf(lanes)) {
        int& count = HoldsOn(holds, lane);
        // Two hats sharing Up take its count to 2: the first release leaves 1 and answers nothing,
        // the second opens Up. A surplus release is ignored, so no count falls below 0.
        if (count > 0 && --count == 0) opened.push_back(lane);
    }
    return opened;
}

std::optional<HatTrickLanes> ChooseHatTrickLanes(Board& board, Direction aimed, engine::RandomStream& random) {
    if (!board.LaneOf(aimed)) return std::nullopt;
    const auto crossing = CrossingLanes(aimed);
    // One draw is spent even when just one crossing lane exists. Drawing 1 tries `crossing[1]`,
    // then `crossing[0]`.
    const int drawn = random.Range(0, 2);
    for (Direction candidate : {crossing[drawn], crossing[1 - drawn]})
        if (board.LaneOf(candidate)) return HatTrickLanes{aimed, candidate};
    return HatTrickLanes{aimed, aimed};
}

HatFlight::HatFlight(engine::Vec2 outwardEnd, engine::Vec2 returnStart, float speed)
    : outwardEnd(outwardEnd), returnStart(returnStart), speed(speed) {}

bool HatFlight::Step(float seconds) {
    if (ended) return true;
    const float distance = speed * seconds;
    if (!homeward) {
        if (MoveTowards(at, outwardEnd, distance)) {
            homeward = true;
            at = returnStart;
        }
        // Distance left over at the far end is dropped; the homeward leg starts with the next
        // step.
        return false;
    }
    return ended = MoveTowards(at, engine::Vec2::Zero, distance);
}

}  // namespace Wobbletons
