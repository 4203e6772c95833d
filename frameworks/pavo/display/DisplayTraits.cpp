#include "frameworks/pavo/display/DisplayTraits.h"

#include "frameworks/pavo/Profile.h"

namespace Pavo {
namespace {

/// What the three games with plain clips have in common.
DisplayTraits WithPlainClips(DisplayTraits::Posing posing) {
    DisplayTraits traits;
    traits.dialect = {.normalBlend = 1, .singleArgument = true};
    traits.posing = posing;
    traits.materialBundle = {};
    traits.layersTakeHits = true;
    traits.randomPlayListsFrames = false;
    traits.prefixesUnknownActions = false;
    return traits;
}

}  // namespace

const DisplayTraits& DisplayTraits::Current() { return CurrentProfile().display; }

DisplayTraits DisplayTraits::QEL() { return {}; }

DisplayTraits DisplayTraits::TrvHidden() {
    DisplayTraits traits;
    traits.materialBundle = "trv_init_assets";
    traits.reparentingRereadsPosition = false;
    traits.delayAction = DelayAction::RangeOnly;
    traits.prefixesUnknownActions = false;
    traits.effectsFromBundles = true;
    traits.effectsDetachWhenFreed = false;
    return traits;
}

DisplayTraits DisplayTraits::Plinkett() {
    DisplayTraits traits = WithPlainClips(Posing::Gliding);
    traits.tint = Tint::Unsupported;
    traits.hasEmptyClips = false;
    traits.delayAction = DelayAction::RangeOnly;
    traits.playsSounds = false;
    return traits;
}

DisplayTraits DisplayTraits::Zipwick() {
    DisplayTraits traits = WithPlainClips(Posing::Anchored);
    traits.tint = Tint::ReplacesAlpha;
    traits.clipHasRect = true;
    traits.collisionsByInstanceName = true;
    traits.buttonForwardsPointer = true;
    return traits;
}

DisplayTraits DisplayTraits::Kz9Tower() {
    DisplayTraits traits = WithPlainClips(Posing::Gliding);
    traits.dialect.explicitKeyFrames = true;
    traits.clock = Clock::CatchingUp;
    traits.hasEmptyClips = false;
    traits.missingClipIsError = true;
    traits.runsFirstActions = false;
    traits.readsWorldRotation = true;
    traits.offsetsAssumeScreen = true;
    traits.alphaNeedsPicture = true;
    traits.delayAction = DelayAction::Unknown;
    traits.buttonKeepsTargetGraphic = true;
    traits.effectsDetachWhenFreed = false;
    return traits;
}

}  // namespace Pavo
