/*
 * Finds the display settings in the running game's profile, and derives the row for plain clips
 * from the defaults.
 */
#include "frameworks/pavo/display/DisplayTraits.h"

#include "frameworks/pavo/Profile.h"

namespace Pavo {

const DisplayTraits& DisplayTraits::Current() { return CurrentProfile().display; }

DisplayTraits DisplayTraits::WithPlainClips(Posing posing) {
    DisplayTraits traits;
    // Normal being 1 makes additive 2 and multiply 3.
    traits.dialect = {.normalBlend = 1, .singleArgument = true};
    traits.posing = posing;
    traits.materialBundle = {};
    traits.layersTakeHits = true;
    traits.randomPlayListsFrames = false;
    traits.prefixesUnknownActions = false;
    return traits;
}

}  // namespace Pavo
