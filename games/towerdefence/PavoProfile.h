/*
 * Builds the settings with which the shared framework runs this game and returns them by value, so
 * a caller can add to its own copy. The app, bundle, loader and utility groups are assigned whole,
 * and members not named there keep their defaults. The display and screen groups start from a
 * preset and are then changed field by field.
 */
#pragma once

#include "frameworks/pavo/Profile.h"
#include "games/towerdefence/core/Constants.h"

namespace Kz9Tower {

/// The framework's row for this game, without its hooks and the bundles that only its screens load, which `Register`
/// adds. The sample reads it too.
inline Pavo::Profile PavoProfile() {
    Pavo::Profile profile{.name = "Kz9Tower"};
    // Designated initialisers must follow the order in which the members are declared, so a new
    // entry goes in at its declared place, not simply at the end.
    profile.app = {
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
        .missingClip = Pavo::MissingClip::UseErrorClip,
        .sounds = {.idKey = "audioId", .musicChannels = 4},
        .actorsDriveTransform = true,
    };
    profile.bundles = {.names = {{Pavo::AssetType::INIT, Constants::AB_INIT_ASSETS}}};
    profile.loader = {.manifestPath = "Config/assets",
                      .hasFlatManifest = true,
                      .pacing = {.afterGroups = {30, true}, .afterBundles = {30}}};

    // A reference into `profile`, so the lines below change the object that is returned.
    Pavo::DisplayTraits& display = profile.display;
    // Replaces the whole group, so it has to come before the single settings; moved below them it
    // would undo them.
    display = Pavo::DisplayTraits::WithPlainClips(Pavo::DisplayTraits::Posing::Gliding);
    display.dialect.explicitKeyFrames = true;
    display.clock = Pavo::DisplayTraits::Clock::CatchingUp;
    display.hasEmptyClips = false;
    display.missingClipIsError = true;
    display.runsFirstActions = false;
    display.readsWorldRotation = true;
    display.offsetsAssumeScreen = true;
    display.alphaNeedsPicture = true;
    display.delayAction = Pavo::DisplayTraits::DelayAction::Unknown;
    display.buttonKeepsTargetGraphic = true;
    display.effectsDetachWhenFreed = false;

    Pavo::ScreenTraits& screens = profile.screens;
    // The preset overwrites all of `screens`, the nested description, layout, controls and game
    // screen groups included, so the overrides must follow it.
    screens = Pavo::ScreenTraits::Centred();
    screens.description.hasStyles = false;
    screens.description.plainStrings = true;
    screens.description.reportsMissingKeys = false;
    screens.description.onOff = Pavo::DescriptionTraits::OnOff::LinkedSwitch;
    screens.description.stateButton = Pavo::DescriptionTraits::StateButton::ByRootLink;
    screens.description.everyLayerIsControl = true;
    screens.description.textBoxFromClip = true;
    screens.layout.safeAreaKey = "";
    screens.layout.usesSideInsets = false;
    screens.layout.scalesInsets = true;
    screens.controls.disabledLetsTouchesThrough = true;
    screens.controls.logsClicks = true;
    screens.controls.disabledFallback = "_on";
    screens.controls.offSetFallback = "_on";
    screens.gameScreen.laysOutItself = true;
    screens.gameScreen.laysOutHud = false;
    screens.usesStandInClips = false;
    screens.blankHasClip = false;
    screens.detachesScreens = true;
    screens.keyboardFirst = true;
    screens.guardsFree = true;
    screens.pressSound = std::string(Constants::SND_CLICK);

    // Assigned as a fresh value: a utility setting made further up would be lost unless it is
    // named in this list.
    profile.utilities = {
        .strictReaders = true, .musicBase = Pavo::UtilityTraits::MusicBase::CurrentVolume, .stopSoundDropsClip = true};
    return profile;
}

}  // namespace Kz9Tower
