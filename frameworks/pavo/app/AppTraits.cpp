/*
 * Builds the trait set of each game, which the application object and the sound code read through
 * the current profile. A set names only what departs from the defaults in AppTraits.h, so changing
 * a default there changes each game that does not name the field. Designated initializers must
 * follow the order in which the fields are declared.
 */
#include "frameworks/pavo/app/AppTraits.h"

namespace Pavo {

// The sound settings keep the default keys, so ids come from "l" and double as clip names.
AppTraits AppTraits::QEL() {
    return {
        .buildStamp = "PAVO_BUILD[1393] Tue Feb  7 12:10:08 2023 (builder)",
        .referenceSize = {1080, 720},
        .turnsOffTouchAsMouse = true,
        .resizeDelayFrames = 1,
        .hasPlainImages = false,
        .sounds = {.hasSpatialSettings = true,
                   .dropsStoppedMusic = true,
                   .warnsOfBadIndex = true,
                   .setsVolumeByHandle = false},
        .hasBasicPointerHandlers = false,
    };
}

// Effects are read from "config" while sounds come from the default "audio" file, so both must be
// loaded when the sound table is built.
AppTraits AppTraits::TrvHidden() {
    return {
        .buildStamp = "PAVO_BUILD[919] Mon Dec  2 16:46:10 2019 (builder)",
        .referenceSize = {1280, 720},
        .hasEffectTable = true,
        .resizeDelayFrames = 1,
        .missingClip = MissingClip::FailAndShowImage,
        .hasPlainImages = false,
        .sounds = {.groupKey = "g", .stepsSoundManager = true, .warnsOfBadIndex = true, .warnsOfUnknownId = true},
        .hasBasicPointerHandlers = false,
    };
}

// The empty `bundleKey` puts every clip in the common bundle. Ids come from "audioId", while clip
// names are still read from "l".
AppTraits AppTraits::Plinkett() {
    return {
        .buildStamp = "PAVO_BUILD[708] Fri Nov 29 13:15:02 2019 (builder)",
        .referenceSize = {720, 1280},
        .logsDevice = false,
        .swapsObjectsByAspect = true,
        .sounds = {.resource = "config", .idKey = "audioId", .bundleKey = ""},
        .keepsTriggerWhenFreed = true,
    };
}

AppTraits AppTraits::Zipwick() {
    return {
        .buildStamp = "PAVO_BUILD[6072] Thu Jan 19 12:21:16 2023 (builder)",
        .referenceSize = {1280, 720},
        .missingClip = MissingClip::FailAndShowImage,
        .sounds = {.idKey = "audioId",
                   .bundleKey = "assetBundle",
                   .groupKey = "g",
                   .stepsSoundManager = true,
                   .looksUpRecordsQuietly = true,
                   .requiresIntroClip = true},
    };
}

// A frame of 200 ms advances the game by 170 ms here, against 50 ms under the default limit.
AppTraits AppTraits::Kz9Tower() {
    return {
        .buildStamp = "PAVO_BUILD[4991] Wed Jun  5 14:21:32 2019 (builder)",
        .referenceSize = {720, 1280},
        .maxStepMs = 170,
        .logsDevice = false,
        .countsFrames = false,
        .forwardsGuiPass = true,
        .usesSceneCanvas = true,
        .loadErrorPrefix = "GuiManager::OnAssetsLoadError(): ",
        .followsOrientation = true,
        .hasSwitchedNotch = true,
        .fileLookupName = "GetKinetraData",
        .missingClip = MissingClip::UseErrorClip,
        .sounds = {.idKey = "audioId", .musicChannels = 4},
        .actorsDriveTransform = true,
    };
}

}  // namespace Pavo
