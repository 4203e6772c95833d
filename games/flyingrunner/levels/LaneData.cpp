/*
 * Maps the lanes of a three by three grid to points and back, and finds a lane's neighbours. The
 * numbering runs row by row from the top left, starting at 1. Bonus mode is shared state that
 * lifts the positions, so points worked out before a switch no longer fit after it.
 */
#include "games/flyingrunner/levels/LaneData.h"

#include "platform/core/PerLaunch.h"

namespace Jetvane {

using namespace engine;

namespace {

constexpr int kSide = 3;
constexpr Vec2 kSpacing{3, 4};
constexpr float kFarthest = 10000;

PerLaunch<bool> bonusMode;

bool IsOnGrid(LANE lane) { return lane >= LANE::TOP_LEFT && lane <= LANE::BOTTOM_RIGHT; }
// Lane 6 gives (6 - 1) / 3 = row 1 and, below, (6 - 1) % 3 = column 2: the middle row, on the
// right.
int RowOf(LANE lane) { return (int(lane) - 1) / kSide; }
int ColumnOf(LANE lane) { return (int(lane) - 1) % kSide; }

LANE LaneAt(int row, int column) {
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) return LANE::NONE;
    return LANE(1 + row * kSide + column);
}

}  // namespace

float LaneData::OffsetY() { return *bonusMode ? BONUS_MODE_HEIGHT : 0; }

void LaneData::SetBonusMode(bool on) { *bonusMode = on; }

Vec2 LaneData::GetPositionForLane(LANE lane) {
    if (!IsOnGrid(lane)) return {0, OffsetY()};
    // Lane 1 lies at -3 across and 4 above the centre height. A lane off the grid gets the middle,
    // without the centre height.
    return Vec2{float(ColumnOf(lane) - 1), float(1 - RowOf(lane))} * kSpacing + Vec2{0, kCenterHeight + OffsetY()};
}

Vec2 LaneData::GetHalfwayPosition(LANE a, LANE b) { return Lerp(GetPositionForLane(a), GetPositionForLane(b), 0.5f); }

LANE LaneData::GetClosestLaneToPosition(Vec2 point) {
    LANE closest = LANE::NONE;
    float best = kFarthest;
    for (LANE lane = LANE::TOP_LEFT; IsOnGrid(lane); lane = LANE(int(lane) + 1)) {
        const float distance = Distance(GetPositionForLane(lane), point);
        // On a tie the lower-numbered lane wins. A point 10000 or more from each lane gives
        // `NONE`.
        if (distance >= best) continue;
        best = distance;
        closest = lane;
    }
    return closest;
}

LANE LaneData::GetLaneInDirectionFrom(LANE start, StageKit::SWIPE direction) {
    using enum StageKit::SWIPE;
    if (!IsOnGrid(start) || direction == NONE) return LANE::NONE;
    // The comparisons count as 0 or 1. From lane 6, up leads to lane 3, while right leaves the
    // grid and gives `NONE`.
    return LaneAt(RowOf(start) + (direction == DOWN) - (direction == UP),
                  ColumnOf(start) + (direction == RIGHT) - (direction == LEFT));
}

}  // namespace Jetvane
