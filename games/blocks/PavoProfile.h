/*
 * Builds the settings under which the Pavo framework runs this game and returns them by value, so
 * a caller can add to its own copy, as `Register` does with the router hook. The display and
 * screen sections each begin with a framework preset, and the lines after it change single fields.
 * The other sections are written out directly.
 */
#pragma once

#include "frameworks/pavo/Profile.h"
#include "games/blocks/BundleNames.h"

namespace Plinkett {

/// The framework's row for this game, without its hooks, which `Register` adds. The sample reads it too.
inline Pavo::Profile PavoProfile() {
    using Pavo::AssetType;
    using namespace BundleNames;
    Pavo::Profile profile{.name = "Plinkett"};
    profile.app = {
        .buildStamp = "PAVO_BUILD[708] Fri Nov 29 13:15:02 2019 (builder)",
        .referenceSize = {720, 1280},
        .logsDevice = false,
        .swapsObjectsByAspect = true,
        .sounds = {.resource = "config", .idKey = "audioId", .bundleKey = ""},
        .keepsTriggerWhenFreed = true,
    };
    profile.bundles = {.names = {{AssetType::INIT, AB_INIT_ASSETS},
                                 {AssetType::COMMON, AB_COMMON_ASSETS},
                                 {AssetType::GAME_COMMON, AB_GAME_COMMON_ASSETS}}};
    // A failed download is tried again three times, a second apart; then the game ends.
    profile.loader.pacing = {.retries = 3, .retryDelayMs = 1000, .afterGroups = {20}, .afterBundles = {30}};

    Pavo::DisplayTraits& display = profile.display;
    // Assigns the whole struct, so it must stay above the single fields below; placed after them
    // it would overwrite them.
    display = Pavo::DisplayTraits::WithPlainClips(Pavo::DisplayTraits::Posing::Gliding);
    display.tint = Pavo::DisplayTraits::Tint::Unsupported;
    display.hasEmptyClips = false;
    display.delayAction = Pavo::DisplayTraits::DelayAction::RangeOnly;
    display.playsSounds = false;

    Pavo::ScreenTraits& screens = profile.screens;
    // Replaces every screen trait, nested ones included, so the changes below have to follow it.
    screens = Pavo::ScreenTraits::Centred();
    screens.description.onOff = Pavo::DescriptionTraits::OnOff::StateButton;
    screens.layout.safeAreaKey = "ignoreArea";
    screens.layout.usesSideInsets = false;
    screens.controls.logsClicks = true;
    screens.controls.disabledFallback = "_on";
    screens.controls.offSetFallback = "_on";
    screens.gameScreen.hudHasRect = true;
    screens.gameScreen.laysOutItself = true;
    screens.finishOnlySettles = true;
    screens.popupHidesPopup = true;
    screens.detachesScreens = true;
    screens.guardsFree = true;
    screens.routerCanvas = Pavo::ScreenTraits::RouterCanvas::Expanding;

    // The whole member is assigned here, so a field that is not named gets its default value.
    profile.utilities = {.strictReaders = true, .maxMusicChannels = 3};
    return profile;
}

}  // namespace Plinkett
