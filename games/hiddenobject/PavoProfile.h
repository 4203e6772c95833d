#pragma once

#include "frameworks/pavo/Profile.h"
#include "games/hiddenobject/BundleNames.h"
#include "games/hiddenobject/data/Sounds.h"

namespace TrvHidden {

/// The framework's row for this game, without its hooks, which `Register` adds. The sample reads it too.
inline Pavo::Profile PavoProfile() {
    Pavo::Profile profile{.name = "TrvHidden"};
    profile.app = {
        .buildStamp = "PAVO_BUILD[919] Mon Dec  2 16:46:10 2019 (builder)",
        .referenceSize = {1280, 720},
        .hasEffectTable = true,
        .resizeDelayFrames = 1,
        .missingClip = Pavo::MissingClip::FailAndShowImage,
        .hasPlainImages = false,
        .sounds = {.groupKey = "g", .stepsSoundManager = true, .warnsOfBadIndex = true, .warnsOfUnknownId = true},
        .hasBasicPointerHandlers = false,
    };
    profile.bundles = {.names = {{Pavo::AssetType::INIT, BundleNames::AB_INIT_ASSETS}},
                       .lookUpAdopts = true,
                       .listsReferenceCounts = true};
    profile.loader = {.entriesNameTheirBundle = true,
                      .reportsUnknownGroups = true,
                      .weighsPhases = true,
                      .screenRequestsGroups = false,
                      .pacing = {.afterGroups = {10}}};

    Pavo::DisplayTraits& display = profile.display;
    display.materialBundle = BundleNames::AB_INIT_ASSETS;
    display.reparentingRereadsPosition = false;
    display.delayAction = Pavo::DisplayTraits::DelayAction::RangeOnly;
    display.prefixesUnknownActions = false;
    display.effectsFromBundles = true;
    display.effectsDetachWhenFreed = false;

    Pavo::ScreenTraits& screens = profile.screens;
    screens.controls.reports = Pavo::ControlTraits::Reports::ClicksAndHovers;
    screens.controls.animatesSwitches = false;
    screens.controls.clickDelay = 300;
    screens.controls.overClip = "_over";
    screens.controls.disabledClip = "_on";
    screens.controls.disabledFallback = "";
    screens.gameScreen.hasOverlays = true;
    screens.effectsTakePresses = true;
    screens.finishOnlySettles = true;
    screens.freesPopup = false;
    screens.routerCanvas = Pavo::ScreenTraits::RouterCanvas::ExpandingUiRoot;
    screens.pressSound = Sounds::HANDLE_SND_INTERFACE_BUTTON;

    profile.utilities = {.musicBase = Pavo::UtilityTraits::MusicBase::EntryVolume, .effectsUseSharedVolume = true};
    return profile;
}

}  // namespace TrvHidden
