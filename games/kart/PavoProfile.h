#pragma once

#include "frameworks/pavo/Profile.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/session/Global.h"

namespace Zipwick {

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
    display = Pavo::DisplayTraits::WithPlainClips(Pavo::DisplayTraits::Posing::Anchored);
    display.tint = Pavo::DisplayTraits::Tint::ReplacesAlpha;
    display.clipHasRect = true;
    display.collisionsByInstanceName = true;
    display.buttonForwardsPointer = true;

    Pavo::ScreenTraits& screens = profile.screens;
    screens = Pavo::ScreenTraits::Centred();
    screens.description.onOff = Pavo::DescriptionTraits::OnOff::ByPressClip;
    screens.description.stateButton = Pavo::DescriptionTraits::StateButton::ByFamilyPressClip;
    screens.controls.disabledFallback = "";
    screens.controls.hoversWhileDisabled = false;
    screens.stretchesRoot = true;
    screens.replacingDropsPopup = true;
    screens.mainCanvas = {.layer = Global::LAYER_UI, .planeDistance = 100, .sortingOrder = 1};

    profile.utilities = {.readsNumericText = true,
                         .emitterPauseHoldsUpkeep = true,
                         .preplayNeedsOwnReach = true,
                         .emitterQuietLookups = true};
    return profile;
}

}  // namespace Zipwick
