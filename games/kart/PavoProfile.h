/*
 * Builds the settings with which the framework runs this game, covering the app, its bundles, the
 * loader, display, screens and utilities. Each call of PavoProfile returns a fresh value, so
 * Register can put its hooks on its own profile without changing what another caller gets. Where a
 * part begins from a preset, the single settings after it adjust that preset, so their order
 * matters.
 */
#pragma once

#include <string>
#include <string_view>

#include "frameworks/pavo/Profile.h"
#include "games/kart/BundleNames.h"

namespace Zipwick {

// The race's `Global::LAYER_UI` and `Global::SND_UI_CLICK`, as the row names them without the race's vocabulary;
// `Register` checks that the two agree.
inline constexpr int kInterfaceLayer = 5;
inline constexpr std::string_view kInterfaceClick = "SND_UI_CLICK";

/// The framework's row for this game, without its hooks, which `Register` adds. The sample and the tests read it too.
inline Pavo::Profile PavoProfile() {
    using Pavo::AssetType;
    using namespace BundleKinds;
    using namespace BundleNames;
    Pavo::Profile profile{.name = "Zipwick"};
    profile.app = {
        .buildStamp = "PAVO_BUILD[6072] Thu Jan 19 12:21:16 2023 (builder)",
        .referenceSize = {1280, 720},
        .missingClip = Pavo::MissingClip::FailAndShowImage,
        .sounds = {.idKey = "audioId",
                   .bundleKey = "assetBundle",
                   .groupKey = "g",
                   .stepsSoundManager = true,
                   .looksUpRecordsQuietly = true,
                   .requiresIntroClip = true},
    };
    // Pairs each kind of bundle with its name, prefix or pattern. Register looks up the TRACK row
    // to supply the track's name, so that row has to stay.
    profile.bundles = Pavo::BundleTraits::Retrying({
        {AssetType::INIT, AB_INIT_ASSETS},
        {AssetType::COMMON, AB_COMMON_ASSETS},
        {UI_KART, AB_UI_KART},
        {GAME_KART, AB_GAME_KART},
        {AssetType::GAME_COMMON, AB_GAME_COMMON_ASSETS},
        {TRACK, AB_TRACK},
        {PRELOAD, AB_PRELOAD},
    });
    profile.loader.pacing = {.afterGroups = {10}, .afterBundles = {30}, .stepsEachStage = true};

    Pavo::DisplayTraits& display = profile.display;
    // Replaces the whole of display through the reference, so the single settings have to come
    // after it; set earlier, they would be overwritten.
    display = Pavo::DisplayTraits::WithPlainClips(Pavo::DisplayTraits::Posing::Anchored);
    display.tint = Pavo::DisplayTraits::Tint::ReplacesAlpha;
    display.clipHasRect = true;
    display.collisionsByInstanceName = true;
    display.buttonForwardsPointer = true;

    Pavo::ScreenTraits& screens = profile.screens;
    // As with display, the preset goes in first, and the lines after it change single fields.
    screens = Pavo::ScreenTraits::Centred();
    screens.description.onOff = Pavo::DescriptionTraits::OnOff::ByPressClip;
    screens.description.stateButton = Pavo::DescriptionTraits::StateButton::ByFamilyPressClip;
    screens.controls.disabledFallback = "";
    screens.controls.hoversWhileDisabled = false;
    screens.stretchesRoot = true;
    screens.replacingDropsPopup = true;
    screens.mainCanvas = {.layer = kInterfaceLayer, .planeDistance = 100, .sortingOrder = 1};
    // A string_view does not convert to std::string by itself, hence the explicit construction.
    screens.pressSound = std::string(kInterfaceClick);

    profile.utilities = {.readsNumericText = true,
                         .emitterPauseHoldsUpkeep = true,
                         .preplayNeedsOwnReach = true,
                         .emitterQuietLookups = true};
    return profile;
}

}  // namespace Zipwick
