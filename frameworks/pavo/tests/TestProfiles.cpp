#include "frameworks/pavo/tests/TestProfiles.h"

// The rows of the games that run on the framework, as they stand in the games' folders, so that the framework's tests
// run under every layout that a game uses without linking one.
namespace Pavo::test {

Profile QEL() {
    using enum AssetType;
    Profile profile{.name = "QEL"};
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
    profile.bundles = BundleTraits::Retrying({
        {INIT, "init_assets"},
        {COMMON, "common_assets"},
        {GAME_COMMON, "gameplay_common_assets"},
        {PROTOTYPE, "prototype_assets"},
        {GAME_ASSETS, "gameplay_mg_{0}_assets"},
        {GAME_SCENE, "gameplay_mg_{0}_scene"},
        {GAME_CHARACTERS, "gameplay_ch_{0}_assets"},
        {BOARD_ASSETS, "gameplay_board_{0}_assets"},
        {BOARD_COMMON_ASSETS, "gameplay_mg_partyboard_assets"},
        {BOARD_SCENE, "gameplay_board_{0}_scene"},
        {PRELOAD, "qel_preload"},
    });
    profile.loader = {.entriesNameTheirBundle = true, .reportsUnknownGroups = true, .screenRequestsGroups = false};
    profile.screens.controls.extendPlainButtons = true;
    profile.screens.routerCanvas = ScreenTraits::RouterCanvas::UiRoot;
    profile.screens.ticksTweens = true;
    profile.utilities = {.floatWarningNamesKey = false, .stopSoundDropsClip = true};
    return profile;
}

Profile TrvHidden() {
    Profile profile{.name = "TrvHidden"};
    profile.app = {
        .buildStamp = "PAVO_BUILD[919] Mon Dec  2 16:46:10 2019 (builder)",
        .referenceSize = {1280, 720},
        .hasEffectTable = true,
        .resizeDelayFrames = 1,
        .missingClip = MissingClip::FailAndShowImage,
        .hasPlainImages = false,
        .sounds = {.groupKey = "g", .stepsSoundManager = true, .warnsOfBadIndex = true, .warnsOfUnknownId = true},
        .hasBasicPointerHandlers = false,
    };
    profile.bundles = {
        .names = {{AssetType::INIT, "trv_init_assets"}}, .lookUpAdopts = true, .listsReferenceCounts = true};
    profile.loader = {.entriesNameTheirBundle = true,
                      .reportsUnknownGroups = true,
                      .weighsPhases = true,
                      .screenRequestsGroups = false};

    DisplayTraits& display = profile.display;
    display.materialBundle = "trv_init_assets";
    display.reparentingRereadsPosition = false;
    display.delayAction = DisplayTraits::DelayAction::RangeOnly;
    display.prefixesUnknownActions = false;
    display.effectsFromBundles = true;
    display.effectsDetachWhenFreed = false;

    ScreenTraits& screens = profile.screens;
    screens.controls.reports = ControlTraits::Reports::ClicksAndHovers;
    screens.controls.animatesSwitches = false;
    screens.controls.clickDelay = 300;
    screens.controls.overClip = "_over";
    screens.controls.disabledClip = "_on";
    screens.controls.disabledFallback = "";
    screens.gameScreen.hasOverlays = true;
    screens.effectsTakePresses = true;
    screens.finishOnlySettles = true;
    screens.freesPopup = false;
    screens.routerCanvas = ScreenTraits::RouterCanvas::ExpandingUiRoot;

    profile.utilities = {.musicBase = UtilityTraits::MusicBase::EntryVolume, .effectsUseSharedVolume = true};
    return profile;
}

Profile Plinkett() {
    using enum AssetType;
    Profile profile{.name = "Plinkett"};
    profile.app = {
        .buildStamp = "PAVO_BUILD[708] Fri Nov 29 13:15:02 2019 (builder)",
        .referenceSize = {720, 1280},
        .logsDevice = false,
        .swapsObjectsByAspect = true,
        .sounds = {.resource = "config", .idKey = "audioId", .bundleKey = ""},
        .keepsTriggerWhenFreed = true,
    };
    profile.bundles = {
        .names = {{INIT, "vx_init_assets"}, {COMMON, "vx_common_assets"}, {GAME_COMMON, "vx_gameplay_common_assets"}}};

    DisplayTraits& display = profile.display;
    display = DisplayTraits::WithPlainClips(DisplayTraits::Posing::Gliding);
    display.tint = DisplayTraits::Tint::Unsupported;
    display.hasEmptyClips = false;
    display.delayAction = DisplayTraits::DelayAction::RangeOnly;
    display.playsSounds = false;

    ScreenTraits& screens = profile.screens;
    screens = ScreenTraits::Centred();
    screens.description.onOff = DescriptionTraits::OnOff::StateButton;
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
    screens.routerCanvas = ScreenTraits::RouterCanvas::Expanding;

    profile.utilities = {.strictReaders = true, .maxMusicChannels = 3};
    return profile;
}

Profile Zipwick() {
    using enum AssetType;
    Profile profile{.name = "Zipwick"};
    profile.app = {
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
    profile.bundles = BundleTraits::Retrying({
        {INIT, "zpw_init_assets"},
        {COMMON, "zpw_common_assets"},
        {UI_KART, "zpw_kart_"},
        {GAME_KART, "zpw_gameplay_kart_"},
        {GAME_COMMON, "zpw_gameplay_common_assets"},
        {TRACK, "zpw_gameplay_track_{0}_assets"},
        {PRELOAD, "zpw_preload"},
    });

    DisplayTraits& display = profile.display;
    display = DisplayTraits::WithPlainClips(DisplayTraits::Posing::Anchored);
    display.tint = DisplayTraits::Tint::ReplacesAlpha;
    display.clipHasRect = true;
    display.collisionsByInstanceName = true;
    display.buttonForwardsPointer = true;

    ScreenTraits& screens = profile.screens;
    screens = ScreenTraits::Centred();
    screens.description.onOff = DescriptionTraits::OnOff::ByPressClip;
    screens.description.stateButton = DescriptionTraits::StateButton::ByFamilyPressClip;
    screens.controls.disabledFallback = "";
    screens.controls.hoversWhileDisabled = false;
    screens.stretchesRoot = true;
    screens.replacingDropsPopup = true;

    profile.utilities = {.readsNumericText = true,
                         .emitterPauseHoldsUpkeep = true,
                         .preplayNeedsOwnReach = true,
                         .emitterQuietLookups = true};
    return profile;
}

Profile Kz9Tower() {
    Profile profile{.name = "Kz9Tower"};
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
        .missingClip = MissingClip::UseErrorClip,
        .sounds = {.idKey = "audioId", .musicChannels = 4},
        .actorsDriveTransform = true,
    };
    profile.bundles = {.names = {{AssetType::INIT, "kz9_init_assets"}}};
    profile.loader = {.manifestPath = "Config/assets", .hasFlatManifest = true};

    DisplayTraits& display = profile.display;
    display = DisplayTraits::WithPlainClips(DisplayTraits::Posing::Gliding);
    display.dialect.explicitKeyFrames = true;
    display.clock = DisplayTraits::Clock::CatchingUp;
    display.hasEmptyClips = false;
    display.missingClipIsError = true;
    display.runsFirstActions = false;
    display.readsWorldRotation = true;
    display.offsetsAssumeScreen = true;
    display.alphaNeedsPicture = true;
    display.delayAction = DisplayTraits::DelayAction::Unknown;
    display.buttonKeepsTargetGraphic = true;
    display.effectsDetachWhenFreed = false;

    ScreenTraits& screens = profile.screens;
    screens = ScreenTraits::Centred();
    screens.description.hasStyles = false;
    screens.description.plainStrings = true;
    screens.description.reportsMissingKeys = false;
    screens.description.onOff = DescriptionTraits::OnOff::LinkedSwitch;
    screens.description.stateButton = DescriptionTraits::StateButton::ByRootLink;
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

    profile.utilities = {
        .strictReaders = true, .musicBase = UtilityTraits::MusicBase::CurrentVolume, .stopSoundDropsClip = true};
    return profile;
}

std::vector<Profile> EveryProfile() { return {QEL(), TrvHidden(), Plinkett(), Zipwick(), Kz9Tower()}; }

}  // namespace Pavo::test
