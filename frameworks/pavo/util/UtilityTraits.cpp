/*
 * Builds one set of switches per game, where each function names just the fields that differ from
 * the defaults in the header.
 */
#include "frameworks/pavo/util/UtilityTraits.h"

namespace Pavo {

UtilityTraits UtilityTraits::QEL() { return {.floatWarningNamesKey = false, .stopSoundDropsClip = true}; }

UtilityTraits UtilityTraits::TrvHidden() {
    return {.musicBase = MusicBase::EntryVolume, .effectsUseSharedVolume = true};
}

// Designated initialisers have to follow the order in which the fields are declared, so a further
// one goes in at its field's place.
UtilityTraits UtilityTraits::Plinkett() { return {.strictReaders = true, .maxMusicChannels = 3}; }

UtilityTraits UtilityTraits::Zipwick() {
    return {.readsNumericText = true,
            .emitterPauseHoldsUpkeep = true,
            .preplayNeedsOwnReach = true,
            .emitterQuietLookups = true};
}

UtilityTraits UtilityTraits::Kz9Tower() {
    return {.strictReaders = true, .musicBase = MusicBase::CurrentVolume, .stopSoundDropsClip = true};
}

}  // namespace Pavo
