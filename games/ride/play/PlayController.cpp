/*
 * Runs the play scene by switching between camera, edit and race modes as events arrive. Start-up
 * hooks the tray, timer and selection events, then settles whether AR is used; once a world and
 * vehicle exist, `EnableUI` opens the god view. `SetCamera` is the one path for later camera
 * changes, and the tray, selection and race handlers go through it or read the modes it sets. A
 * race goes from a placed start line through the start modal, countdown and score panel to the god
 * view or another round. The two panels at the end confirm clearing and resetting.
 */
#include "games/ride/play/PlayController.h"

#include <utility>

#include "container/Debug.h"
#include "frameworks/studio/camerapermissions/CameraPermissions.h"
#include "games/ride/ar/ArExtras.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/global/SceneController.h"
#include "games/ride/placement/Placement.h"
#include "games/ride/world/WorldObjects.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/scene/Scenes.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kTutorialDelay = 1;
// Shadow distances shrink with the view: the god views look from afar, while exploring stays close
// to the vehicle.
constexpr float kArGodViewShadows = 120;
constexpr float kGodViewShadows = 80;
constexpr float kExploreShadows = 20;
constexpr float kBehind = -1;
constexpr float kInFront = 1;

// Lets callers pass references that content may have left unset; those are skipped.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Hides only the mesh. The ground object stays active, so its other components go on working.
void SetGroundShown(bool shown) {
    if (const Ref<SceneObject> ground = SceneObject::Find("Ground")) {
        if (const Ref<MeshRenderer> mesh = ground->GetComponent<MeshRenderer>()) mesh->SetEnabled(shown);
    }
}

// Null when there is no manager or no chosen world, so callers have to test the result.
WorldData* CurrentWorld() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->currentWorld ? &*manager->currentWorld : nullptr;
}
}  // namespace

void PlayController::Describe(Type<PlayController>& type) {
    type.Base<Studio::PlayController>()
        .Field("mainUICanvas", &PlayController::mainUICanvas)
        .Field("trayController", &PlayController::trayController)
        .Field("raceTimerController", &PlayController::raceTimerController)
        .Field("worldSelectionController", &PlayController::worldSelectionController)
        .Field("exploreCamera", &PlayController::exploreCamera)
        .Field("arCamera", &PlayController::arCamera)
        .Field("noARCamera", &PlayController::noARCamera)
        .Field("noARCameraRig", &PlayController::noARCameraRig)
        .Field("ar", &PlayController::ar)
        .Field("arSliderVerticle", &PlayController::arSliderVerticle)
        .Field("uiControlsToShow", &PlayController::uiControlsToShow)
        .Field("hudController", &PlayController::hudController)
        .Field("offScreenDirectionIndicator", &PlayController::offScreenDirectionIndicator)
        .Field("uiBackgroundBlocker", &PlayController::uiBackgroundBlocker)
        .Field("toggleDriveControls", &PlayController::toggleDriveControls)
        .Field("tutorialUI", &PlayController::tutorialUI)
        .Field("tutorialTray", &PlayController::tutorialTray)
        .Field("StartRaceModalTemplate", &PlayController::StartRaceModalTemplate)
        .Field("PauseModalTemplate", &PlayController::PauseModalTemplate)
        .Field("clearConfirmPanelTemplate", &PlayController::clearConfirmPanelTemplate)
        .Field("resetWorldConfirmPanelTemplate", &PlayController::resetWorldConfirmPanelTemplate)
        .Field("scorePanelTemplate", &PlayController::scorePanelTemplate)
        .Field("forceExploreCameraAtStartOfRaceMode", &PlayController::forceExploreCameraAtStartOfRaceMode)
        .Method("SwapCamera", &PlayController::SwapCamera)
        .Method("ResetVehicle", &PlayController::ResetVehicle)
        .Method("ShowPauseModal", &PlayController::ShowPauseModal)
        .Method("AddPicnicItems", &PlayController::AddPicnicItems)
        .Method("RemoveAllPicnicItems", &PlayController::RemoveAllPicnicItems)
        .Method("ResetStartingLineInTray", &PlayController::ResetStartingLineInTray)
        .Method("TrayHasPlacedItem", [](PlayController& play, TrayItem&) { play.TrayHasPlacedItem(); })
        .Method("CancelARMode", &PlayController::CancelARMode)
        .Method("ShowClearConfirmModal", &PlayController::ShowClearConfirmModal)
        .Method("ShowResetWorldConfirmModal", &PlayController::ShowResetWorldConfirmModal)
        .Method("ResetAllResetables", &PlayController::ResetAllResetables);
}

void PlayController::OnCreate() {
    // From here on `Instance()` finds this object; the placement code relies on that for the
    // camera, the edit mode and the race start.
    BecomeInstance();
    SetActive(uiBackgroundBlocker, true);
}

void PlayController::OnEnable() {
    // A later enable must not run this again, or its event listeners would be added twice.
    if (!std::exchange(wasEnabled, true)) StartRoutine(StartUp(), "StartUp");
}

// Hooks up the scene's events and hides what is not needed yet, then picks the kind of play. It
// may wait for the AR check, so the lines after that can run many frames later.
Routine PlayController::StartUp() {
    if (WorldData* world = CurrentWorld()) AudioManager::Instance().PlayMusic(world->musicName);
    if (worldSelectionController) {
        worldSelectionController->isSelected.Add(*this, &PlayController::OnWorldControllerSelected);
    }
    ShowPointCounter(false);
    if (raceTimerController) {
        raceTimerController->HasEnded.Add(*this, &PlayController::RaceTimerHasEnded);
        raceTimerController->HasStopped.Add(*this, &PlayController::RaceTimerHasStopped);
        raceTimerController->HasQuit.Add(*this, &PlayController::RaceTimerHasQuit);
        if (raceTimerController->timerPanelGO) {
            if (const Ref<TweenAnimation> panel = raceTimerController->timerPanelGO->GetComponent<TweenAnimation>())
                panel->PlayBackwards();
        }
    }
    if (trayController) {
        // The tray is put away before its listeners are added, so whatever these two calls raise
        // at once does not reach the handlers here.
        trayController->Hide();
        trayController->Collapse();
        trayController->trayExpanded.Add(*this, &PlayController::TrayHasExpanded);
        trayController->trayCollapsed.Add(*this, &PlayController::TrayHasCollapsed);
        trayController->trayCollapseStarted.Add(*this, &PlayController::TrayHasCollapseStarted);
    }
    const Ref<GameManager> manager = GameManager::Instance();
    // Play without a camera needs none of the AR preparation below.
    if (PlaysWithoutCamera(manager && manager->preferNoCamera)) co_return;
    if (Studio::ArAvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (!ChooseArPlay()) co_return;
    // The driving controls stay hidden until `EnableUI`, because there is no vehicle to drive yet.
    SetActive(uiControlsToShow, false);
    if (hudController) hudController->HideAllNavButtons();
    SetActive(ar, true);
    // Nothing is placed yet: only the modes change here, and `EnableUI` sets up the god view once the world exists.
    currentCameraMode = CameraMode::GodView;
    currentEditMode = EditMode::On;
}

// Leaves AR for good and continues with the ordinary world.
void PlayController::CancelARMode() {
    Debug::Log("Canceling AR Mode");
    // Must come before `AddWorld`: that leads through `EnableUI` to `SetGodView`, which reads this
    // flag and would otherwise pick the AR camera.
    arSupported = false;
    AddWorld();
    SetActive(ar, false);
    if (arSliderVerticle) Destroy(*arSliderVerticle);
}

// Builds the world without AR. A missing template, controller or vehicle ends it early, so
// `EnableUI` is reached only when all of them exist.
void PlayController::AddWorld() {
    WorldData* world = CurrentWorld();
    if (!world || !world->template_) return;
    SceneObject& made = Clone(*world->template_);
    worldController = made.GetComponent<WorldController>();
    if (!worldController) return;
    vehicleController = worldController->AddVehicle();
    if (!vehicleController) return;
    vehicleController->InitControls();
    if (offScreenDirectionIndicator) offScreenDirectionIndicator->Init(vehicleController->object());
    EnableUI();
}

// Only records the world and vehicle; the controls and the god view wait for a call to `EnableUI`.
void PlayController::PlaceARWorld(WorldController& world, VehicleController& vehicle) {
    Debug::Log("PlayController > PlaceARWorld...");
    worldController = world;
    vehicleController = vehicle;
}

void PlayController::EnableUI() {
    Debug::Log("PlayController > EnableUI...");
    // The camera comes first, with a fresh start rather than a return from exploring, so the tray
    // appears collapsed.
    SetCamera(CameraMode::GodView, false);
    SetActive(uiControlsToShow, true);
    if (vehicleController) vehicleController->InitControls();
    if (hudController) hudController->ShowAllNavButtons();
    StartRoutine(ShowTutorialAfter(kTutorialDelay), "ShowTutorial");
}

// One tutorial at a time: a tray opened before the driving tutorial is due shows its own first, and the driving one
// follows it.
Routine PlayController::ShowTutorialAfter(float seconds) {
    co_await Seconds(seconds);
    // A missing tray tutorial does not hold this up; one that is showing is waited out, however
    // long it takes.
    co_await Until([this] { return !tutorialTray || !tutorialTray->IsShowing(); });
    // Read after the waits, so a tutorial marked as shown in the meantime is not repeated.
    if (!Progress().cookies.uiTutorialShown && tutorialUI) tutorialUI->ShowTutorial(TutorialUIType::Joystick);
}

void PlayController::ShowDriveControls(bool shown) { SetActive(uiControlsToShow, shown); }

void PlayController::ShowPointCounter(bool shown) {
    if (hudController) hudController->ShowPointCounter(shown);
}

// Turns the camera rig's drag and twist on or off. They are off while an object is selected, so
// that one finger movement does not shift both the object and the view.
void PlayController::SetGestures(bool enabled) {
    if (!noARCameraRig) return;
    if (noARCameraRig->dragToMove) noARCameraRig->dragToMove->SetEnabled(enabled);
    if (noARCameraRig->twistRotateAxis) noARCameraRig->twistRotateAxis->SetEnabled(enabled);
}

void PlayController::ShowIndicator(bool shown) {
    if (offScreenDirectionIndicator) offScreenDirectionIndicator->object().SetActive(shown);
}

void PlayController::SetCamera(CameraMode mode, bool fromExploreMode) {
    // Stored before the tray is touched: expanding it leads to `TrayHasExpanded`, which calls back
    // here if the mode still reads Explore.
    currentCameraMode = mode;
    // In the AR god view the real floor takes the place of the ground mesh, which returns for
    // exploring.
    if (arSupported) SetGroundShown(mode == CameraMode::Explore);
    mode == CameraMode::GodView ? SetGodView(fromExploreMode) : SetExplore();
    // Raised last, so listeners find the cameras and the tray already switched.
    OnCameraModeChange.Raise(currentCameraMode);
}

void PlayController::SetGodView(bool fromExploreMode) {
    currentEditMode = EditMode::On;
    ShowIndicator(true);
    if (noARCameraRig && vehicleController) noARCameraRig->JumpToPosition(vehicleController->transform());
    if (trayController) {
        // Opening the tray while exploring leads here with true, and the tray stays open. Other
        // ways in show it collapsed, and during a race they leave it as it is.
        if (fromExploreMode) {
            trayController->Show();
            trayController->Expand();
        } else if (currentRaceMode == RaceMode::Off) {
            trayController->Show();
            trayController->Collapse();
        }
    }
    if (arSupported) {
        Quality::Current().shadowDistance = kArGodViewShadows;
        for (const Ref<Camera>& camera : {exploreCamera, noARCamera}) {
            if (!camera) continue;
            // In AR both other cameras are switched off and moved behind, leaving `arCamera` as
            // the one that taps and placement aim through.
            camera->SetEnabled(false);
            camera->depth = kBehind;
        }
        currentCamera = arCamera;
        if (worldController) worldController->ShowARGround(true);
        return;
    }
    Quality::Current().shadowDistance = kGodViewShadows;
    if (exploreCamera) exploreCamera->SetEnabled(false);
    if (noARCamera) noARCamera->SetEnabled(true);
    currentCamera = noARCamera;
    if (worldController) worldController->ShowARGround(false);
    // Reached only without AR, where dragging and twisting move the camera rig.
    SetGestures(true);
}

// Switches to the camera that follows the vehicle and turns off all editing: no selecting by tap,
// no rig gestures, no open tray.
void PlayController::SetExplore() {
    currentEditMode = EditMode::Off;
    if (exploreCamera) {
        exploreCamera->SetEnabled(true);
        exploreCamera->depth = kInFront;
    }
    if (noARCamera) noARCamera->SetEnabled(false);
    currentCamera = exploreCamera;
    Quality::Current().shadowDistance = kExploreShadows;
    ShowIndicator(false);
    if (trayController) {
        trayController->Collapse();
        // Outside a race the collapsed tray stays in reach; in a race it disappears, so nothing
        // can be placed.
        if (currentRaceMode == RaceMode::On) trayController->Hide();
    }
    if (worldController) worldController->ShowARGround(false);
    SetGestures(false);
    if (!exploreCamera) return;
    // The explore camera starts where the previous view was, so the picture does not jump before
    // the follow controller takes over.
    const Ref<Camera> from = arSupported ? arCamera : noARCamera;
    if (from) {
        exploreCamera->transform().SetPosition(from->transform().position());
        exploreCamera->transform().SetRotation(from->transform().rotation());
    }
    if (const Ref<CameraFollowController> follow = exploreCamera->GetComponent<CameraFollowController>();
        follow && vehicleController) {
        // A vehicle may name its own point to follow; otherwise the camera follows its root.
        follow->objectToFollow = vehicleController->cameraFollowTransform
                                     ? vehicleController->cameraFollowTransform
                                     : Ref<Transform>(vehicleController->transform());
        follow->offset = vehicleController->cameraFollowOffset;
    }
}

void PlayController::SwapCamera() {
    // Passes false, so swapping back from exploring gives a collapsed tray, while opening the tray
    // itself would keep it open.
    SetCamera(currentCameraMode == CameraMode::Explore ? CameraMode::GodView : CameraMode::Explore, false);
}

void PlayController::ResetVehicle() {
    if (worldController) worldController->ResetVehicle();
}

void PlayController::ResetAllResetables() { Resetable::ResetAll(); }

void PlayController::ShowClearConfirmModal() {
    if (clearConfirmPanelTemplate && mainUICanvas) Clone(*clearConfirmPanelTemplate, *mainUICanvas);
}

void PlayController::ShowResetWorldConfirmModal() {
    if (resetWorldConfirmPanelTemplate && mainUICanvas) Clone(*resetWorldConfirmPanelTemplate, *mainUICanvas);
}

void PlayController::ShowPauseModal() {
    if (PauseModalTemplate && mainUICanvas) Clone(*PauseModalTemplate, *mainUICanvas);
    // The countdown counts as running, so pausing before the start holds it as well. With no race
    // there is nothing to hold, and only the modal opens.
    if (raceTimerController && (raceTimerController->IsRunning() || raceTimerController->IsCountDownShowing())) {
        raceTimerController->isPaused = true;
        raceTimerController->StartRoutine(raceTimerController->DelayedPauseTimer(), "DelayedPauseTimer");
        // Running sounds are cut before the pause sound is played; the other way round it would be
        // cut too.
        AudioManager::Instance().StopSFX();
    }
    AudioManager::Instance().PlaySFX("Pause");
}

void PlayController::AddPicnicItems() {
    if (worldController && worldController->picnicItemSpawner) worldController->picnicItemSpawner->SpawnAll();
}

void PlayController::RemoveAllPicnicItems() {
    if (worldController && worldController->picnicItemSpawner) worldController->picnicItemSpawner->RemoveAllItems();
}

void PlayController::ResetStartingLineInTray() {
    if (trayController) trayController->startWasPlaced = false;
}

void PlayController::TrayHasPlacedItem() {
    if (trayController) trayController->Collapse();
}

// Turns the screen over to editing: the driving controls and navigation make way for the tray, the
// points and the AR scale slider.
void PlayController::TrayHasExpanded() {
    ShowDriveControls(false);
    if (hudController) hudController->HideAllNavButtons();
    ShowPointCounter(true);
    if (const Ref<ARScaleModalVerticle> slider =
            arSliderVerticle ? arSliderVerticle->GetComponent<ARScaleModalVerticle>() : nullptr) {
        slider->Show();
    }
    ShowIndicator(false);
    // Nothing can be placed while exploring, so opening the tray also returns to the god view.
    // Passing true keeps the tray open during the switch.
    if (currentCameraMode == CameraMode::Explore) SetCamera(CameraMode::GodView, true);
    // The counterpart of the wait in `ShowTutorialAfter`: this tutorial is skipped while the
    // driving one shows, and gets another chance the next time the tray opens.
    const bool drivingTutorialShows = tutorialUI && tutorialUI->IsShowing();
    if (!Progress().cookies.trayTutorialShown && tutorialTray && !drivingTutorialShows) {
        tutorialTray->ShowTutorial(TutorialTrayType::TrayItems);
    }
}

// The slider leaves as the tray starts to close, without waiting for `TrayHasCollapsed`.
void PlayController::TrayHasCollapseStarted() {
    if (!arSliderVerticle) return;
    if (const Ref<ARScaleModalVerticle> slider = arSliderVerticle->GetComponent<ARScaleModalVerticle>()) slider->Hide();
}

void PlayController::TrayHasCollapsed() {
    // Selecting an object collapses the tray too. The controls must then stay hidden, or they
    // would cover the editing that has just begun.
    if (!worldSelectionController || !worldSelectionController->currentlySelected) {
        ShowDriveControls(true);
        if (hudController) hudController->ShowAllNavButtons();
    }
    // Comes after `ShowAllNavButtons`, which would otherwise bring the swap button back in the
    // middle of a race.
    if (currentRaceMode == RaceMode::On && hudController) hudController->ShowCameraSwap(false);
    ShowPointCounter(false);
    ShowIndicator(true);
}

// Clears the screen while an object is edited and restores it on release. The tray then opens
// again, ready for the next item, and an open tray is also what `SelectByTap` asks for.
void PlayController::OnWorldControllerSelected(bool isSelected) {
    ShowDriveControls(!isSelected);
    ShowPointCounter(!isSelected);
    SetGestures(!isSelected);
    if (isSelected) {
        if (trayController) {
            trayController->Hide();
            trayController->Collapse();
        }
        if (hudController) hudController->HideAllNavButtons();
        return;
    }
    if (trayController) {
        trayController->Show();
        trayController->Expand();
    }
    if (hudController) hudController->ShowAllNavButtons();
}

// Puts the game into race mode and the vehicle at the line, both for a newly kept line and for
// another round through `StartUpRace`. The countdown waits until the player answers the start
// modal.
void PlayController::PlacedStartingLine(Vec3 position, Quat rotation) {
    currentRaceMode = RaceMode::On;
    // Objects return to their places before the vehicle is moved, so the reset cannot undo that
    // move.
    ResetAllResetables();
    if (StartRaceModalTemplate && mainUICanvas) {
        StartRaceModalController& modal = Clone(*StartRaceModalTemplate, *mainUICanvas);
        modal.OnTapEvent.Add(*this, &PlayController::StartRaceCountdown);
    }
    if (vehicleController) {
        Transform& vehicle = vehicleController->transform();
        // The line's height is ignored, because `KeepObject` reads it while the line is still
        // lifted. A line at (4, 2, 7) and a vehicle at height 0.3 give (4, 0.3, 7).
        vehicle.SetPosition({position.x, vehicle.position().y, position.z});
        vehicle.SetRotation(rotation);
    }
    // Without AR the race moves from the god view to the follow camera. In AR the player keeps the
    // current view unless content forces the change.
    if ((!arSupported && currentCameraMode == CameraMode::GodView) || forceExploreCameraAtStartOfRaceMode) {
        StartRoutine(DelayedCameraChange(), "DelayedCameraChange");
    }
    ShowDriveControls(false);
}

Routine PlayController::DelayedCameraChange() {
    co_await NextFrame();
    AddPicnicItems();
    SetCamera(CameraMode::Explore, false);
    // Hidden again after the switch, since `SetCamera` collapses the tray and `TrayHasCollapsed`
    // can bring the controls and navigation back.
    ShowDriveControls(false);
    if (hudController) hudController->ShowCameraSwap(false);
}

// Starts another round from the line that still stands in the world; without one, nothing happens.
void PlayController::StartUpRace() {
    const Ref<StartingLineController> line = FindComponent<StartingLineController>();
    if (!line || !line->startingLinePosition) return;
    PlacedStartingLine(line->startingLinePosition->position(), line->startingLinePosition->rotation());
}

void PlayController::StartRaceCountdown() {
    ShowDriveControls(false);
    // Remembers the points so far, so that `EndRaceMode` can count just what this race earned.
    picnicItemCountAtStartOfRace = Progress().points;
    ShowPointCounter(true);
    if (raceTimerController) {
        raceTimerController->HasStarted.Add(*this, &PlayController::RaceHasStarted);
        // The timer is cleared before the countdown, so a second round does not go on from the
        // first one's time.
        raceTimerController->ResetTimer();
        raceTimerController->StartCountdown();
    }
    currentRaceMode = RaceMode::On;
}

void PlayController::RaceHasStarted() {
    // The vehicle can be driven only from here, when the countdown is over.
    ShowDriveControls(true);
    ShowPointCounter(true);
}

// Only logged: a pause leaves the race mode as it is, so the race can go on.
void PlayController::RaceTimerHasStopped() { Debug::Log("Player paused the race!"); }

void PlayController::RaceTimerHasEnded() {
    Debug::Log("Race has ended!");
    if (raceTimerController && raceTimerController->timerPanelGO) {
        if (const Ref<TweenAnimation> panel = raceTimerController->timerPanelGO->GetComponent<TweenAnimation>())
            panel->PlayBackwards();
    }
    EndRaceMode();
}

void PlayController::RaceTimerHasQuit() {
    Debug::Log("Player quit the race!");
    EndRaceMode();
}

// The shared end of a finished and an abandoned race: scores it, clears its items and gives the
// camera choice back.
void PlayController::EndRaceMode() {
    if (WorldData* world = CurrentWorld()) AudioManager::Instance().PlayMusic(world->musicName);
    // Points are a running total, so the score is the difference: 12 at the start and 19 now make
    // 7.
    const int score = Progress().points - picnicItemCountAtStartOfRace;
    RemoveAllPicnicItems();
    if (scorePanelTemplate && mainUICanvas) {
        ScoreController& panel = Clone(*scorePanelTemplate, *mainUICanvas);
        // The race ends in one of two ways from here: closing the panel removes the line, racing
        // again keeps it.
        panel.OnComplete.Add(*this, &PlayController::OnScorePanelClose);
        panel.OnCompleteButRaceAgain.Add(*this, &PlayController::OnScorePanelCloseButRaceAgain);
        panel.InitScorePanel(score);
    }
    ShowPointCounter(false);
    if (currentCameraMode == CameraMode::Explore && trayController) {
        trayController->Show();
        trayController->Collapse();
    }
    // Changed only after the tray has collapsed, as `TrayHasCollapsed` may still hide the swap
    // button for a race; the next line shows it again.
    currentRaceMode = RaceMode::Off;
    if (hudController) hudController->ShowCameraSwap(true);
}

void PlayController::OnScorePanelClose() {
    if (const Ref<StartingLineController> line = FindComponent<StartingLineController>()) {
        Debug::Log("Removing Starting Line....");
        Destroy(line->object());
    }
    // With the line gone, the tray's record of it is cleared too. The race mode is already off, so
    // `SetCamera` shows the tray collapsed.
    if (trayController) trayController->startWasPlaced = false;
    SetCamera(CameraMode::GodView, false);
}

void PlayController::OnScorePanelCloseButRaceAgain() {
    Debug::Log("OnScorePanelCloseButRaceAgain");
    currentRaceMode = RaceMode::On;
    StartUpRace();
}

void PlayController::LoadHome() { SceneController::LoadScene(SceneName::Home); }

void ClearPanelController::Describe(Type<ClearPanelController>& type) {
    type.Field("modalTween", &ClearPanelController::modalTween)
        .Field("blockerTween", &ClearPanelController::blockerTween)
        .Method("Cancel", &ClearPanelController::Cancel)
        .Method("Confirm", &ClearPanelController::Confirm);
}

// The list is taken when the panel opens, so confirming removes what stood in the world at that
// moment.
void ClearPanelController::OnStart() { placeableObjects = FindComponents<PlaceableObjectController>(); }

// Closes the panel once and runs `then` when the modal has played back. Without a tween there is
// nothing to wait for, so it runs at once.
void ClearPanelController::CloseThen(void (ClearPanelController::*then)()) {
    if (std::exchange(closing, true)) return;
    if (blockerTween) blockerTween->PlayBackwards();
    if (!modalTween) {
        (this->*then)();
        return;
    }
    // Added before the tween plays, so that a tween which ends at once is still heard.
    modalTween->onRewind.Add(*this, then);
    modalTween->PlayBackwards();
}

void ClearPanelController::Cancel() {
    AudioManager::Instance().PlaySFX("Button Previous");
    // Tested before the list is cleared: pressing Cancel while a confirmed panel is closing would
    // otherwise empty the list and keep everything in place.
    if (closing) return;
    placeableObjects.clear();
    CloseThen(&ClearPanelController::RemovePlaced);
}

void ClearPanelController::Confirm() {
    AudioManager::Instance().PlaySFX("AR Delete Item");
    CloseThen(&ClearPanelController::RemovePlaced);
}

// Cancelling empties the list first, so only the modal goes.
void ClearPanelController::RemovePlaced() {
    for (const Ref<PlaceableObjectController>& placed : placeableObjects) {
        // Objects that have gone since the panel opened are skipped, and so are those with
        // `WorldBaseObject`, which survive a clear.
        if (placed && !placed->GetComponent<WorldBaseObject>()) Destroy(placed->object());
    }
    Destroy(object());
}

void ResetWorldPanelController::Describe(Type<ResetWorldPanelController>& type) {
    type.Field("modalTween", &ResetWorldPanelController::modalTween)
        .Field("blockerTween", &ResetWorldPanelController::blockerTween)
        .Method("Cancel", &ResetWorldPanelController::Cancel)
        .Method("Confirm", &ResetWorldPanelController::Confirm);
}

void ResetWorldPanelController::Cancel() {
    AudioManager::Instance().PlaySFX("Button Previous");
    Close(false);
}

void ResetWorldPanelController::Confirm() {
    AudioManager::Instance().PlaySFX("AR Delete Item");
    Close(true);
}

void ResetWorldPanelController::Close(bool reset) {
    // The first button pressed decides; a press on the other while the panel closes plays its
    // sound and changes nothing.
    if (std::exchange(closing, true)) return;
    if (blockerTween) blockerTween->PlayBackwards();
    // `reset` is captured by value, because the tween may call this long after `Close` has
    // returned. The world resets only then, with the modal already out of view.
    const auto finish = [this, reset] {
        if (reset) Resetable::ResetAll();
        Destroy(object());
    };
    if (!modalTween) {
        finish();
        return;
    }
    modalTween->onRewind.Add(*this, finish);
    modalTween->PlayBackwards();
}

}  // namespace QBTrundleLine
