/*
 * Declares the hub object of the Play scene and two modals that ask before objects are removed or
 * put back. The hub keeps the camera, edit and race modes as public fields beside the references
 * it works through, from cameras and tray to the templates for its modals. Requests come in
 * through the public methods; the private handlers for the timer and the score panel take no
 * arguments, which fits the Event<> members those two classes expose. Each modal holds its own
 * pair of tweens and its own closing flag.
 */
#pragma once

#include "frameworks/studio/play/PlayController.h"
#include "games/ride/camera/Cameras.h"
#include "games/ride/race/RaceTimerController.h"
#include "games/ride/race/ScoreController.h"
#include "games/ride/tray/TrayController.h"
#include "games/ride/ui/Hud.h"
#include "games/ride/ui/ToggleDriveControls.h"
#include "games/ride/ui/Tutorials.h"
#include "games/ride/vehicle/DriveSchemes.h"
#include "games/ride/world/WorldController.h"
#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace QBTrundleLine {

// Used below only inside a Ref, so the name is enough and its header stays out of this one.
class WorldSelectionController;

/// Content stores these by number: `On` is 0.
enum class CameraMode { Explore = 0, GodView = 1 };
// Compare by name, never as a truth value: On converts to 0, and a value-initialised EditMode{} is
// On. That is why the fields of PlayController are set to Off explicitly. RaceMode works the same
// way.
enum class EditMode { On = 0, Off = 1 };
enum class RaceMode { On = 0, Off = 1 };

/// Raised at the end of every camera change.
using CameraModeChangeEvent = engine::Event<CameraMode>;

/// The Play scene's controller: it decides between AR and non-AR play, makes the world, owns the camera, edit and race
/// modes, and wires the tray, the HUD, the timer, the score panel and the picnic items together.
class PlayController final : public Studio::PlayController, public engine::Single<PlayController> {
public:
    static void Describe(engine::Type<PlayController>& type);

    static engine::Ref<PlayController> Instance() { return instance(); }

    // The flag is inherited; this class adds only the read access.
    bool ArSupported() const { return arSupported; }

    void SetCamera(CameraMode mode, bool fromExploreMode);
    void EnableUI();
    void PlaceARWorld(WorldController& world, VehicleController& vehicle);
    void PlacedStartingLine(engine::Vec3 position, engine::Quat rotation);
    void ResetAllResetables();
    void ShowClearConfirmModal();
    void ShowResetWorldConfirmModal();
    void SwapCamera();
    void ResetVehicle();
    void ShowPauseModal();
    void AddPicnicItems();
    void RemoveAllPicnicItems();
    void ResetStartingLineInTray();
    void TrayHasPlacedItem();
    void CancelARMode() override;

    // A plain field: assigning it moves no camera and raises no event, so a change of mode has to
    // go through SetCamera.
    CameraMode currentCameraMode = CameraMode::GodView;
    EditMode currentEditMode = EditMode::Off;
    RaceMode currentRaceMode = RaceMode::Off;
    engine::Ref<engine::Camera> currentCamera;
    CameraModeChangeEvent OnCameraModeChange;

    engine::Ref<engine::Transform> mainUICanvas;
    engine::Ref<TrayController> trayController;
    engine::Ref<RaceTimerController> raceTimerController;
    engine::Ref<WorldSelectionController> worldSelectionController;
    engine::Ref<engine::Camera> exploreCamera, arCamera, noARCamera;
    engine::Ref<GodViewCameraRig> noARCameraRig;
    engine::Ref<engine::SceneObject> ar;
    engine::Ref<engine::SceneObject> arSliderVerticle;
    engine::Ref<engine::SceneObject> uiControlsToShow;
    engine::Ref<HudController> hudController;
    engine::Ref<OffScreenDirectionIndicator> offScreenDirectionIndicator;
    engine::Ref<engine::SceneObject> uiBackgroundBlocker;
    engine::Ref<ToggleDriveControls> toggleDriveControls;
    engine::Ref<TutorialUIController> tutorialUI;
    engine::Ref<TutorialTrayController> tutorialTray;

    // Clone this for every showing: Continue raises OnTapEvent and then destroys its own object,
    // so a shown modal cannot be used twice.
    engine::Ref<StartRaceModalController> StartRaceModalTemplate;
    engine::Ref<engine::SceneObject> PauseModalTemplate, clearConfirmPanelTemplate, resetWorldConfirmPanelTemplate;
    // The same holds here: a closing score panel raises its event and then destroys itself, so no
    // reference to the clone may be used afterwards.
    engine::Ref<ScoreController> scorePanelTemplate;

    engine::Ref<WorldController> worldController;
    engine::Ref<VehicleController> vehicleController;
    bool forceExploreCameraAtStartOfRaceMode = false;
    int picnicItemCountAtStartOfRace = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LoadHome() override;
    // These routines can wait across frames, so modes and references may have changed by the time
    // one goes on.
    engine::Routine StartUp();
    engine::Routine ShowTutorialAfter(float seconds);
    engine::Routine DelayedCameraChange();
    void AddWorld();
    void SetGodView(bool fromExploreMode);
    void SetExplore();
    void ShowDriveControls(bool shown);
    void ShowPointCounter(bool shown);
    void SetGestures(bool enabled);
    void ShowIndicator(bool shown);

    void OnWorldControllerSelected(bool isSelected);
    void TrayHasExpanded();
    void TrayHasCollapsed();
    void TrayHasCollapseStarted();
    // The timer raises HasEnded and HasStopped with its isRunning flag already false. HasQuit
    // comes from Quit, which leaves that flag as it finds it.
    void RaceTimerHasEnded();
    void RaceTimerHasStopped();
    void RaceTimerHasQuit();
    void RaceHasStarted();
    void StartRaceCountdown();
    void StartUpRace();
    void EndRaceMode();
    // ScoreController::Kill resets all Resetables before its event comes; RaceAgain does no reset
    // before its own.
    void OnScorePanelClose();
    void OnScorePanelCloseButRaceAgain();

    bool wasEnabled = false;
};

/// The modal that asks before every placed object goes; the world's own objects stay.
class ClearPanelController final : public engine::Component {
public:
    static void Describe(engine::Type<ClearPanelController>& type);

    void Cancel();
    void Confirm();

    engine::Ref<engine::TweenAnimation> modalTween, blockerTween;

private:
    void OnStart() override;
    // Takes a member function of this class without arguments, a shape that RemovePlaced has.
    void CloseThen(void (ClearPanelController::*then)());
    void RemovePlaced();

    std::vector<engine::Ref<class PlaceableObjectController>> placeableObjects;
    bool closing = false;
};

/// The modal that asks before the world's objects go back to their places.
class ResetWorldPanelController final : public engine::Component {
public:
    static void Describe(engine::Type<ResetWorldPanelController>& type);

    void Cancel();
    void Confirm();

    engine::Ref<engine::TweenAnimation> modalTween, blockerTween;

private:
    // Both answers can share this one path, as `reset` says which was given; the clear modal
    // passes a function instead.
    void Close(bool reset);

    bool closing = false;
};

}  // namespace QBTrundleLine
