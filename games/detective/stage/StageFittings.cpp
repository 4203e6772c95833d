/*
 * Registers the fields of the small stage components under the names by which scene data reaches
 * them.
 */
#include "games/detective/stage/StageFittings.h"

namespace NivraOstrell {

void SwappableTextHolder::Describe(engine::Type<SwappableTextHolder>& type) {
    // Both count lists start with the line for one thing, so a count n belongs to index n - 1:
    // five things are at index 4.
    type.Field("levelIntro", &SwappableTextHolder::levelIntro)
        .Field("itemCountVOText_v1", &SwappableTextHolder::itemCountVOText_v1)
        .Field("itemCountVOText_v2", &SwappableTextHolder::itemCountVOText_v2)
        .Field("lookForSnacks", &SwappableTextHolder::lookForSnacks);
}

void SecondaryCanvas::Describe(engine::Type<SecondaryCanvas>& type) {
    type.Field("pauseButton", &SecondaryCanvas::pauseButton)
        .Field("gyroButton", &SecondaryCanvas::gyroButton)
        .Field("dragButton", &SecondaryCanvas::dragButton);
}

void SpecialEventBase::Describe(engine::Type<SpecialEventBase>& type) {
    type.Method("UseSpecialEvent", [](SpecialEventBase&) {});
}

}  // namespace NivraOstrell
