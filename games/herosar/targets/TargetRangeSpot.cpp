/*
 * Tilts a spot afresh for a new pop-up target, and blocks spots for a time so that a target behind
 * them stays in view. Blocking passes from a spot to those listed in spotsInFront.
 */
#include "games/herosar/targets/TargetRangeSpot.h"

#include "games/herosar/session/Lists.h"
#include "platform/core/Random.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TargetRangeSpot::Describe(Type<TargetRangeSpot>& type) {
    type.Field("hidePosition", &TargetRangeSpot::hidePosition)
        .Field("zVariance", &TargetRangeSpot::zVariance)
        .Field("maxVarianceOnly", &TargetRangeSpot::maxVarianceOnly)
        .Field("allowSwingToOtherSide", &TargetRangeSpot::allowSwingToOtherSide)
        .Field("isTiltedLeft", &TargetRangeSpot::isTiltedLeft)
        .Field("spotsInFront", &TargetRangeSpot::spotsInFront);
}

void TargetRangeSpot::SetRandomZRot() {
    if (zVariance <= 0) return;
    // Measured from the starting tilt, so repeated draws do not add up. From 10 with a variance of
    // 15, maxVarianceOnly gives -5 or 25, and otherwise the angle lies in between.
    SetTilt(starterZ +
            (maxVarianceOnly ? (CoinFlip() ? -zVariance : zVariance) : Random::Range(-zVariance, zVariance)));
}

void TargetRangeSpot::SetBlocked(float time) {
    if (isBlocked || !object().IsActive()) return;
    isBlocked = true;
    // A timer, since a routine would end, and leave the spot blocked, when the range is hidden to be placed again.
    Timer::After(time, {this, [this] { isBlocked = false; }});
}

void TargetRangeSpot::SetBlockedInFront(float time) {
    for (const Ref<TargetRangeSpot>& spot : spotsInFront) spot->SetBlocked(time);
}

}  // namespace com::lantermoss::kestroar
