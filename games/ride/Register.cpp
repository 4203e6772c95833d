/*
 * Tells the engine's type registry about the game's components and data types, then declares its
 * saved progress to the storage layer. `Register` adds the types in groups, gives some of them a
 * further name, and last declares one stored record. The types are passed as template arguments,
 * so the headers above must declare every one of them. The callback in the record only builds and
 * writes its data when it is called, not during registration.
 */
#include "games/ride/Register.h"

#include "frameworks/studio/utilities/Movers.h"
#include "games/ride/ar/ArExtras.h"
#include "games/ride/ar/ArPlacement.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/camera/Cameras.h"
#include "games/ride/camerapermissions/CameraPermissions.h"
#include "games/ride/content/ContentData.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/global/PlayerProgress.h"
#include "games/ride/global/SceneController.h"
#include "games/ride/placement/Placement.h"
#include "games/ride/play/PlayController.h"
#include "games/ride/race/RaceTimerController.h"
#include "games/ride/race/ScoreController.h"
#include "games/ride/tray/TrayController.h"
#include "games/ride/ui/Hud.h"
#include "games/ride/ui/Menus.h"
#include "games/ride/ui/PurchasePanel.h"
#include "games/ride/ui/ToggleDriveControls.h"
#include "games/ride/ui/Tutorials.h"
#include "games/ride/vehicle/DriveSchemes.h"
#include "games/ride/vehicle/VehicleDrive.h"
#include "games/ride/vehicle/VehicleExtras.h"
#include "games/ride/world/PicnicItems.h"
#include "games/ride/world/SkyItemParent.h"
#include "games/ride/world/WorldController.h"
#include "games/ride/world/WorldObjects.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace QBTrundleLine {

void Register(engine::TypeRegistry& types) {
    types.Add<AudioManager, ComboJoystickLeft, Cookies, JoystickLeft, JoystickRight, PlayerProgress, PurchasePanel,
              SaveData, SingleJoystick, Sound, ToggleDriveControls, UnlockItemData, VehicleButtonController,
              VehicleComboController, VehicleController, VehicleDrive, VehicleJoystickController,
              VehicleLightsController, VehicleSingleJoystickController>();
    types.Add<ContentData, PlaceableObjectData, VehicleData, WorldData, GameManager, LoadSceneButton>();
    types.Add<AddToLocalPosition, BoostTrigger, Ground, HotDogStandController, KeepKinematic, Studio::MoveToTarget,
              PicnicCollectableItem, PicnicItemSpawner, Resetable, Studio::RotatingObsticle, StartingLineController,
              WorldBaseObject, WorldController>();
    types.Add<ChangedPointsIconController, Countdown, PointCounterController, RaceTimerController, ScoreController,
              StartRaceModalController>();
    types.Add<CameraFacingBillboard, CameraFollowController, CameraPinchZoom, CameraPositionRestraints,
              ClearPanelController, GodViewCameraRig, HudController, OffScreenDirectionIndicator,
              PlaceableObjectController, PlaceableObjectManager, PlaceableOverlap, PlayController,
              ResetWorldPanelController, SelectionCanvasController, TrayController, TrayItem, TutorialTrayController,
              TutorialUI, TutorialUIController, WorldSelectionController>();
    types.Add<HomeController, MenuController, MenuNavigation, PauseController, PlayerProgressResetButton>();
    // `ARDetection` and `ARTapToPlaceObject` are the game's own subclasses here, not the `Studio`
    // classes of the same names that they derive from.
    types.Add<ARDetection, ARPinSpriteSetter, ARPlacingModalController, ARScaleDebugControls, ARScaleModal,
              ARScaleModalVerticle, ARTapToPlace, ARTapToPlaceObject, HelpPanel, PanelWidthAdjuster,
              PlaceMessageUIController, ScoreTestImplementation, SkyItemParent>();
    types.Add<AudioManagerBridgeController, AudioPlayback, CameraPermissionsController, CamPermissions,
              SteeringWheelAnimationController, VehicleAudioController, VehicleEngineSound>();
    // Both classes belong to the `Studio` namespace, so the alias gives them a name in this game's
    // namespace too. The names are plain text that the compiler does not check, so renaming a
    // class does not change them.
    types.Alias<Studio::MoveToTarget>("QBTrundleLine.MoveToTarget")
        .Alias<Studio::RotatingObsticle>("QBTrundleLine.RotatingObsticle");
    // In the game's headers these three are `using` names for `Studio` classes. The type behind
    // each is therefore the studio's, and the game's name for it has to be given as text.
    types.Alias<ARPlacingModalController>("QBTrundleLine.ARPlacingModalController")
        .Alias<ARTapToPlace>("QBTrundleLine.ARTapToPlace")
        .Alias<PlaceMessageUIController>("QBTrundleLine.PlaceMessageUIController");
    types.Alias<AudioPlayback>("QBTrundleLine.AudioPlayback")
        .Alias<AudioManagerBridgeController>("QBTrundleLine.AudioManagerBridgeController")
        .Alias<Sound>("QBTrundleLine.Sound");
    types.Alias<DriveButtonController>("QBTrundleLine.DriveButtonController")
        .Alias<DriveComboButtonController>("QBTrundleLine.DriveComboButtonController")
        .Alias<LoadSceneButton>("QBTrundleLine.LoadSceneButton");
    // The record's name and the write in its callback use the same constant, so the oversized text
    // lands under the very setting that is declared.
    engine::StoredRecords::Declare(
        {.kind = engine::StoredRecord::Kind::Setting, .name = PlayerProgress::kDefaultKey, .writeOversized = [] {
             constexpr int kOversizedItems = 10'000;
             // Starts from a default `SaveData`; only the joystick number and the list of items
             // are then made extreme.
             SaveData claiming;
             claiming.cookies.joystickNum = 1'000'000;
             // The names run from item0 to item9999, so no two entries are alike.
             for (int item = 0; item < kOversizedItems; ++item)
                 claiming.unlockedItems.push_back({.itemName = "item" + std::to_string(item)});
             engine::StoredSettings::SetString(PlayerProgress::kDefaultKey, engine::ToJson(claiming).Dump());
         }});
}

}  // namespace QBTrundleLine
