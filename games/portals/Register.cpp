/*
 * Makes the game's classes known to the engine's type registry and gives them the further names
 * that scenes use for them. Layer lists group the classes by the prefix they are named under.
 * Register adds the lists once, gives the launcher's list its one fixed prefix, then goes through
 * Editions() and aliases the other lists under each edition's prefixes. Along the way it declares
 * the stored settings, one for the launcher and one progress record for each edition. A class put
 * in a list gets both steps from there; a new list needs an AddAll and an Alias line.
 */
#include "games/portals/Register.h"

#include <fmt/format.h>

#include <string>

#include "games/portals/aiming/Reticle.h"
#include "games/portals/ar/ArPlacement.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/camerapermissions/CameraPermissions.h"
#include "games/portals/content/ObjectReference.h"
#include "games/portals/content/WorldData.h"
#include "games/portals/editions/Edition.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/global/PlayerProgress.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/help/Help.h"
#include "games/portals/hub/Doors.h"
#include "games/portals/hub/HubDoors.h"
#include "games/portals/launcher/Preloader.h"
#include "games/portals/launcher/Tiles.h"
#include "games/portals/lobby/Pucks.h"
#include "games/portals/play/PlayController.h"
#include "games/portals/rig/CameraRig.h"
#include "games/portals/rounds/InteractableController.h"
#include "games/portals/surprise/SurpriseDelight.h"
#include "games/portals/trophies/Trophies.h"
#include "games/portals/utilities/Analytics.h"
#include "games/portals/utilities/SceneHelpers.h"
#include "games/portals/viewing/ItemToView.h"
#include "games/portals/warping/Warping.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace Portals {

namespace {

/// "Portals.Reticle" as "Reticle".
std::string ShortName(const std::string& name) { return name.substr(name.rfind('.') + 1); }

/// Names each class under an edition's namespace, in the layer where the edition's scenes look for it.
template <class... Classes>
struct Layer {
    // Repeats the Alias call for each class in the list, from left to right. ShortName keeps what
    // follows the last dot and nothing is put between the two parts, so the prefix has to bring
    // its own closing dot: "X.UI." and "Portals.HomeController" give "X.UI.HomeController".
    static void Alias(engine::TypeRegistry& types, const std::string& prefix) {
        (types.Alias<Classes>(prefix + ShortName(engine::ContentNameOf(typeid(Classes)))), ...);
    }
};

using GlobalLayer = Layer<Cookies, PlayerProgress, SaveData, UnlockItemData, WorldProgressData>;
using PlayLayer = Layer<CameraController, PlayController>;
using ArLayer = Layer<ARDetection, ARPinSpriteSetter, ARTapToPlace, ARTapToPlaceObject>;
using UiArLayer = Layer<ARPlacingModalController, PlaceMessageUIController>;
using UiLayer = Layer<HomeController>;
using AudioLayer = Layer<AudioManager, AudioManagerBridgeController, AudioPlayback, Sound>;
using CameraPermissionsLayer = Layer<CameraPermissionsController>;
using ContentLayer = Layer<CollectibleData, ContentData, HiddenData, InteractableData, SurpriseDelightData, TrophyData,
                           WendleData, WorldData>;
using WorldLayer = Layer<WorldController>;
using UtilitiesLayer = Layer<MoveToTarget, RotatingObsticle>;
using HelperLayer =
    Layer<AnimatorEventHelper, DisableTarget, EnableTargetGO, FollowPosition, GetWorldSprite, LookAtTarget, RotateYAxis,
          RotateZAxis, SpinObject, TriggerOrvantEventHelper, OrvantEventHelper, Billboard>;
using TopLayer =
    Layer<AndroidCameraPermissions, AnalyticsMode, CameraDolly, CamPermissions, ChangeDoor, CheckDeviceMode, DoorOpen,
          DoorOpenGlimmerline, DoubleTapHandler, FirstPersonController, Glower, Guardian, HelpController,
          HelpNavigation, HubDoors, HubWorldKillTrigger, HubWorldSpawnTrigger, Interactable, InteractableController,
          ItemSlotReference, ItemToView, ItemToViewController, JoystickController, LobbyController, NonArPanelHelper,
          ObjectReference, PaginationController, PauseController, PlayRandomAudioClip, PlayVO, PointerArrow,
          PortalController, PortraitController, PortraitControllerSimple, PuckController, PuckHandler, PuckSlot,
          PuckSlotController, Raycaster, Reticle, ReticleFill, SkyboxController, SurpriseDelight,
          SurpriseDelightController, TapToCollect, Trophy, TrophyController, Wendle, WendleController,
          WendleInteraction, WendleOnboardingPhrases, WendleTapController, WorldEnterTrigger, ArrowTween>;

using LauncherLayer = Layer<Launcher::ActiveIP, Launcher::AssetBundlePreloader, Launcher::AudioController,
                            Launcher::ChangeBG, Launcher::ClearCache, Launcher::GameSettings,
                            Launcher::GetAssetBundleImage, Launcher::GoToScene, Launcher::IP, Launcher::Pagination,
                            Launcher::ScrollSnapRect, Launcher::SmartBackground, Launcher::Version, RotateZAxis>;

using WarpingLayer = Layer<BillboardObject, DistortionHit, ObjectRipple, ObjectRippleContinuous, PulseRing,
                           ScreenRipple, ScreenRippleContinuous, TimeBurst>;

/// The stored list of the editions that the launcher has seen, in the sample's launcher.
constexpr std::string_view kLauncherId = "GlimmerLauncher";

// Only the type of the second argument matters: from it the compiler deduces Classes, so a caller
// writes AddAll(types, UiLayer{}) and does not repeat the list. Layer has no data, and the value
// is not read.
template <class... Classes>
void AddAll(engine::TypeRegistry& types, Layer<Classes...>) {
    types.Add<Classes...>();
}

/// A record of far more collectibles than any edition has, for the checks over every sample.
void WriteOversizedProgress(const std::string& key) {
    // The names run from i0 to i9999, so no two items are alike and the record keeps its size even
    // where equal names would be merged.
    constexpr int kOversizedItems = 10'000;
    SaveData claiming;
    for (int item = 0; item < kOversizedItems; ++item)
        claiming.unlockedItems.push_back({.itemName = fmt::format("i{}", item)});
    // The record goes through ToJson like any SaveData, so it is well formed and only its length
    // is out of the ordinary.
    engine::StoredSettings::SetString(key, engine::ToJson(claiming).Dump());
}

}  // namespace

// Classes are added before any edition is looked at, because the editions share them and differ
// only in the names they use. The loop at the end therefore makes aliases and declares records,
// but adds no class.
void Register(engine::TypeRegistry& types) {
    // GameManager is added by itself and not through a layer: its edition aliases carry a value
    // along with the name, and Layer::Alias has no way to pass one.
    types.Add<GameManager>().Alias<LoadSceneButton>("Portals.LoadSceneButton");
    AddAll(types, GlobalLayer{});
    AddAll(types, PlayLayer{});
    AddAll(types, ArLayer{});
    AddAll(types, UiArLayer{});
    AddAll(types, UiLayer{});
    AddAll(types, AudioLayer{});
    AddAll(types, CameraPermissionsLayer{});
    AddAll(types, ContentLayer{});
    AddAll(types, WorldLayer{});
    AddAll(types, TopLayer{});
    AddAll(types, UtilitiesLayer{});
    AddAll(types, HelperLayer{});
    AddAll(types, WarpingLayer{});
    // Images and Rounds are in no layer, so the loop below gives them no edition names.
    types.Add<Images, Rounds>();
    // RotateZAxis is in this list and in HelperLayer, so it reaches types.Add a second time here.
    // Both entries count, since the list decides the prefix: this one leads to
    // "Asset_Bundle_Test_App.RotateZAxis", the other to a name under each edition.
    AddAll(types, LauncherLayer{});
    types.Add<Launcher::IP::IP_AudioObject, Launcher::Version::AppData, Launcher::Version::IP>();
    // The prefix does not depend on an edition, so this is done once and outside the loop.
    LauncherLayer::Alias(types, "Asset_Bundle_Test_App.");
    // Declared without a writeOversized callback, which the editions' progress records below do
    // have.
    engine::StoredRecords::Declare({.kind = engine::StoredRecord::Kind::Setting,
                                    .name = std::string(kLauncherId) + std::string(Launcher::Version::kKeySuffix)});
    for (const Edition& edition : Editions()) {
        // Made a std::string because the prefixes below are joined with +. They all start with it,
        // so two editions of the same name would ask for the same aliases and the same record.
        const std::string name(edition.name);
        // The manager learns its edition from the name that the scene made it under.
        types.Alias<GameManager>(name + ".Global.GameManager", {{"edition", name}});
        types.Alias<LoadSceneButton>(name + ".Global.LoadSceneButton");
        GlobalLayer::Alias(types, name + ".Global.");
        PlayLayer::Alias(types, name + ".Play.");
        ArLayer::Alias(types, name + ".AR.");
        UiArLayer::Alias(types, name + ".UI.AR.");
        UiLayer::Alias(types, name + ".UI.");
        AudioLayer::Alias(types, name + ".Audio.");
        CameraPermissionsLayer::Alias(types, name + ".CameraPermissions.");
        // The content classes get two names in each edition, so "X.ScriptableObjects.WorldData"
        // and "X.DataAssets.WorldData" both lead to WorldData.
        ContentLayer::Alias(types, name + ".ScriptableObjects.");
        ContentLayer::Alias(types, name + ".DataAssets.");
        WorldLayer::Alias(types, name + ".World.");
        // TopLayer and HelperLayer share the bare edition prefix. Two different classes with the
        // same short name must therefore not be spread over these lists, or one alias would be
        // claimed for both.
        TopLayer::Alias(types, name + ".");
        UtilitiesLayer::Alias(types, name + ".Utilities.");
        HelperLayer::Alias(types, name + ".");
        WarpingLayer::Alias(types, name + ".TimeRealityWarping.");
        // The edition's name comes first in the key, which keeps the progress of one edition apart
        // from that of another.
        const std::string key = name + std::string(PlayerProgress::kKeySuffix);
        // The callback holds its own copy of key, as the local ends with this turn of the loop
        // while the callback may be called later; a capture by reference would be left dangling.
        engine::StoredRecords::Declare({.kind = engine::StoredRecord::Kind::Setting,
                                        .name = key,
                                        .writeOversized = [key] { WriteOversizedProgress(key); }});
    }
}

}  // namespace Portals
