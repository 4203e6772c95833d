#pragma once

#include "frameworks/stagekit/Hub.h"
#include "platform/core/math/Vec.h"

namespace Jetvane {

/// The cells of the 3 x 3 grid across the track.
enum class LANE {
    NONE,
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    CENTER_LEFT,
    CENTER,
    CENTER_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
};

/// Where the lanes are. For the bonus run the whole grid is lifted above the clouds.
struct LaneData {
    static constexpr float BONUS_MODE_HEIGHT = 200;
    static constexpr float kCenterHeight = 8;

    static float OffsetY();
    static void SetBonusMode(bool on);

    /// For `NONE`, the foot of the grid.
    static engine::Vec2 GetPositionForLane(LANE lane);
    static engine::Vec2 GetHalfwayPosition(LANE a, LANE b);
    /// Of two that are equally close, the earlier.
    static LANE GetClosestLaneToPosition(engine::Vec2 point);
    /// `NONE` for a step off the grid.
    static LANE GetLaneInDirectionFrom(LANE start, StageKit::SWIPE direction);
};

}  // namespace Jetvane
