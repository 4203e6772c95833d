/*
 * Places the three pieces from `width` in each update, and does nothing until all three are
 * assigned.
 */
#include "frameworks/stagekit/screens/ThreeSliceUI.h"

namespace StageKit {

void ThreeSliceUI::Describe(engine::Type<ThreeSliceUI>& type) {
    type.Field("width", &ThreeSliceUI::width)
        .Field("leftOrTop", &ThreeSliceUI::leftOrTop)
        .Field("center", &ThreeSliceUI::center)
        .Field("rightOrBottom", &ThreeSliceUI::rightOrBottom)
        .Field("direction", &ThreeSliceUI::direction);
}

void ThreeSliceUI::OnUpdate() {
    if (!leftOrTop || !center || !rightOrBottom) return;
    const int axis = direction == SCALE_DIRECTION::HORIZONAL ? 0 : 1;

    // The component across the bar stays 0: a horizontal width of 60 puts the ends at (-30, 0) and
    // (30, 0).
    engine::Vec2 end;
    end[axis] = width / 2;
    leftOrTop->SetAnchoredPosition(-end);
    rightOrBottom->SetAnchoredPosition(end);

    engine::Vec2 size = center->sizeDelta();
    size[axis] = width;
    center->SetSizeDelta(size);
}

}  // namespace StageKit
