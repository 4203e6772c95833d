#pragma once

#include "frameworks/pavo/Profile.h"
#include "games/party/BundleNames.h"
#include "games/party/core/SoundDemo.h"

namespace QEL {

/// The framework's row for this game, without its hooks, which `Register` adds. The sample reads it too.
inline Pavo::Profile PavoProfile() {
    using Pavo::AssetType;
    using namespace BundleKinds;
    using namespace BundleNames;
    Pavo::Profile profile{.name = "QEL"};
    profile.app = {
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
    profile.bundles = Pavo::BundleTraits::Retrying({
        {AssetType::INIT, AB_INIT_ASSETS},
        {AssetType::COMMON, AB_COMMON_ASSETS},
        {AssetType::GAME_COMMON, AB_GAME_COMMON_ASSETS},
        {PROTOTYPE, AB_PROTOTYPE_ASSETS},
        {GAME_ASSETS, AB_GAME_ASSETS},
        {GAME_SCENE, AB_GAME_SCENE},
        {GAME_CHARACTERS, AB_GAME_CHARACTERS},
        {BOARD_ASSETS, AB_GAME_BOARD_ASSETS},
        {BOARD_COMMON_ASSETS, AB_GAME_BOARD_COMMON_ASSETS},
        {BOARD_SCENE, AB_GAME_BOARD_SCENE},
        {PRELOAD, AB_PRELOAD},
    });
    // A failed bundle is fetched again three times at once; only a loader with a clip rests before it moves on.
    profile.loader = {.entriesNameTheirBundle = true,
                      .reportsUnknownGroups = true,
                      .screenRequestsGroups = false,
                      .pacing = {.retries = 3, .afterGroups = {10, true}}};
    profile.screens.controls.extendPlainButtons = true;
    profile.screens.routerCanvas = Pavo::ScreenTraits::RouterCanvas::UiRoot;
    profile.screens.ticksTweens = true;
    profile.screens.pressSound = SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    profile.utilities = {.floatWarningNamesKey = false, .stopSoundDropsClip = true};
    return profile;
}

}  // namespace QEL
