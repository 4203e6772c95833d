/*
 * Runs the play scene from start-up to exit. Start-up either leaves the scene without AR or wakes
 * the AR objects; the world then arrives by cloning a prefab in AddWorld or by being handed to
 * PlaceARWorld. The game manager carries the current world, the AR flag and the pause flag between
 * these steps, while saved cookies decide whether help opens. Closing a help panel moves play on:
 * it starts Wendle without AR, or allows the reticle in AR.
 */
#include "games/portals/play/PlayController.h"

#include "container/Debug.h"
#include "frameworks/studio/camerapermissions/CameraPermissions.h"
#include "games/portals/aiming/Reticle.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/help/Help.h"
#include "games/portals/rounds/InteractableController.h"
#include "games/portals/surprise/SurpriseDelight.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Portals {

using namespace engine;

namespace {
// Local height, measured from the zero position that Reset restores.
constexpr float kHelpPanelAwayY = -1600;
constexpr float kPanelSlideSeconds = 0.5f;
}  // namespace

void PlayController::Describe(Type<PlayController>& type) {
    // The strings are the names scenes use to fill these fields, so renaming one breaks that link.
    // worldController is left out because AddWorld or PlaceARWorld sets it during play.
    type.Base<Studio::PlayController>()
        .Field("objectToPlace", &PlayController::objectToPlace)
        .Field("mainUICanvas", &PlayController::mainUICanvas)
        .Field("ar", &PlayController::ar)
        .Field("uiBackgroundBlocker", &PlayController::uiBackgroundBlocker)
        .Field("nonArLand", &PlayController::nonArLand)
        .Field("reticle", &PlayController::reticle)
        .Field("reticleFill", &PlayController::reticleFill)
        .Field("ic", &PlayController::ic)
        .Field("sdc", &PlayController::sdc)
        .Field("pauseBtnGO", &PlayController::pauseBtnGO)
        .Field("itemTrayGO", &PlayController::itemTrayGO)
        .Field("roundOverGO", &PlayController::roundOverGO)
        .Field("doorsIcon", &PlayController::doorsIcon)
        .Field("joysticks", &PlayController::joysticks)
        .Field("nonArHelpGO", &PlayController::nonArHelpGO)
        .Field("arHelpGO", &PlayController::arHelpGO)
        .Field("arPlacementObject", &PlayController::arPlacementObject)
        .Field("worldSpawnedUI", &PlayController::worldSpawnedUI)
        .Field("wendleController", &PlayController::wendleController)
        .Method("CancelARMode", &PlayController::CancelARMode)
        .Method("AddWorld", &PlayController::AddWorld)
        .Method("EnableUI", &PlayController::EnableUI)
        .Method("ShowHowToPlay", &PlayController::ShowHowToPlay)
        .Method("AllowReticle", &PlayController::AllowReticle)
        .Method("DisallowReticle", &PlayController::DisallowReticle)
        .Method("AllowReticleFromWendle", &PlayController::AllowReticleFromWendle)
        .Method("ReturnHome", &PlayController::ReturnHome)
        .Method("ReturnLobby", &PlayController::ReturnLobby);
}

void PlayController::OnCreate() {
    BecomeInstance();
    SetActive(uiBackgroundBlocker, true);
}

void PlayController::OnStart() { StartRoutine(StartPlay(), "StartPlay"); }

// A routine, because the AR check can take time. Both early exits leave the ar and nonArLand
// objects untouched here.
Routine PlayController::StartPlay() {
    const Ref<GameManager> manager = GameManager::Instance();
    // Registered before any exit below, since closing the AR help panel reaches this controller
    // through the manager.
    if (manager) manager->playController = *this;
    // With no manager the preference counts as false.
    if (PlaysWithoutCamera(manager && manager->preferNoCamera)) co_return;
    // Waits only while availability is unknown; a known answer goes straight to the choice below.
    if (Studio::ArAvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (!ChooseArPlay()) co_return;
    SetActive(ar, true);
    SetActive(nonArLand, false);
}

// Switches to play without AR: the hub world is made, the AR objects sleep, and the joysticks and
// the screen's stage appear. If AddWorld finds no world to make, the switch still completes.
void PlayController::CancelARMode() {
    Debug::Log("Canceling AR Mode");
    arSupported = false;
    AddWorld();
    SetActive(ar, false);
    SetActive(joysticks, true);
    SetActive(nonArLand, true);
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->isAR = false;
}

// Needs a manager whose current world has a prefab; otherwise nothing changes, and neither the
// reticle nor the pause button is set up. Each successful call makes another clone and points
// worldController at it.
void PlayController::AddWorld() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->currentWorld || !manager->currentWorld->prefab) return;
    SceneObject& world = Clone(*manager->currentWorld->prefab);
    worldController = world.GetComponent<WorldController>();
    // Loaded before the cookies below are read, so they reflect the slot the manager holds.
    manager->playerProgress->Load(manager->Holds());
    EnableUI();
    Cookies& cookies = Progress().cookies;
    // With justWorld1 set, each new world forgets the earlier door tap, and the change is saved at
    // once.
    if (cookies.justWorld1) {
        cookies.tappedDoorOnce = false;
        SaveProgress();
    }
    // The panel keeps opening with each new world until Return records it as viewed.
    if (!cookies.viewedNonARHelp && nonArHelpGO) {
        nonArHelpGO->SetActive(true);
        if (const Ref<NonArPanelHelper> help = nonArHelpGO->GetComponent<NonArPanelHelper>())
            help->InitNonArHelpPanel();
    }
}

// The world already exists here, so it is only recorded, not cloned. Wendle starts at once,
// whereas without AR he is started by closing the help panel.
void PlayController::PlaceARWorld(WorldController& world) {
    Debug::Log("PlayController > PlaceARWorld...");
    worldController = world;
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->isAR = true;
    if (wendleController) wendleController->InitWendleController();
}

void PlayController::EnableUI() {
    Debug::Log("PlayController > EnableUI...");
    if (reticle) reticle->InitReticle();
    SetActive(pauseBtnGO, true);
}

void PlayController::ShowHowToPlay() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->isAR || !arHelpGO) return;
    manager->playerProgress->Load(manager->Holds());
    if (Progress().cookies.viewedARHelp) return;
    const Ref<NonArPanelHelper> help = arHelpGO->GetComponent<NonArPanelHelper>();
    // Return slides the panel away but leaves its object active. An active panel therefore needs
    // only Reset to come back, while an inactive one is woken and its navigation initialised.
    if (arHelpGO->activeSelf()) {
        if (help) help->Reset();
        return;
    }
    arHelpGO->SetActive(true);
    if (help) help->InitNonArHelpPanel();
}

// Use and visibility change together, so the reticle can't act while hidden. Its object stays
// active throughout.
void PlayController::SetReticleShown(bool shown) {
    if (!reticle) return;
    reticle->canUse = shown;
    if (const Ref<Image> image = reticle->GetComponent<Image>()) image->SetEnabled(shown);
}

void PlayController::AllowReticle() {
    SetReticleShown(true);
    Debug::Log("enable reticle");
}

void PlayController::DisallowReticle() {
    SetReticleShown(false);
    if (reticleFill) reticleFill->ResetReticleFill();
    Debug::Log("disable reticle");
}

// Does nothing in AR, where closing the help panel allows the reticle instead. With no manager,
// play counts as non-AR.
void PlayController::AllowReticleFromWendle() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (manager && manager->isAR) return;
    AllowReticle();
}

void PlayController::ResetWendleRepeating() {
    if (wendleController) wendleController->ResetWendleRepeating();
}

void PlayController::CreateWorldObjects() {
    if (ic) ic->InitializeInteractableController();
    if (sdc) sdc->InitializeSurpriseDelightController();
}

void PlayController::HideItemTray() { SetActive(itemTrayGO, false); }

// Only ever hides: without justWorld1 the tray keeps its present state.
void PlayController::ShowPlayableWorldUI(bool) {
    if (Progress().cookies.justWorld1) SetActive(itemTrayGO, false);
}

void PlayController::LeavingWorldCleanup() {
    SetActive(roundOverGO, false);
    SetActive(doorsIcon, false);
    if (ic) ic->KillObjectsFoundTween();
}

// Clears both the pause and AR flags, so neither carries over into the landing scene.
void PlayController::ReturnHome() {
    if (const Ref<GameManager> manager = GameManager::Instance()) {
        manager->isPaused = false;
        manager->isAR = false;
    }
    AudioManager::Instance().StopVO(0.5f);
    // Found by name: if the scene's object were renamed, it would not be destroyed here.
    if (const Ref<SceneObject> audio = SceneObject::Find("Audio")) Destroy(*audio);
    SceneController::LoadScene(SceneName::Landing);
}

// Unlike ReturnHome, this keeps the AR flag and the audio object.
void PlayController::ReturnLobby() {
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->isPaused = false;
    SceneController::LoadScene(SceneName::Lobby);
}

// Loads the Home scene, not the Landing scene that ReturnHome uses, and leaves the manager's flags
// alone.
void PlayController::LoadHome() { SceneController::LoadScene(SceneName::Home); }

void NonArPanelHelper::Describe(Type<NonArPanelHelper>& type) {
    type.Field("helpNavigation", &NonArPanelHelper::helpNavigation)
        .Field("panelModal", &NonArPanelHelper::panelModal)
        .Field("returnBtn", &NonArPanelHelper::returnBtn)
        .Field("bgFillGO", &NonArPanelHelper::bgFillGO)
        .Field("wendleController", &NonArPanelHelper::wendleController)
        .Field("fullScreenBtn", &NonArPanelHelper::fullScreenBtn)
        .Method("InitNonArHelpPanel", &NonArPanelHelper::InitNonArHelpPanel)
        .Method("Reset", &NonArPanelHelper::Reset)
        .Method("Return", &NonArPanelHelper::Return);
}

void NonArPanelHelper::InitNonArHelpPanel() {
    if (helpNavigation) helpNavigation->InitHelpNav();
}

// Undoes the slide by putting the modal back at local zero; the navigation's current page is not
// touched.
void NonArPanelHelper::Reset() {
    if (panelModal) panelModal->transform().SetLocalPosition(Vec3::Zero);
    SetActive(returnBtn, true);
    SetActive(bgFillGO, true);
    SetActive(fullScreenBtn, true);
}

void NonArPanelHelper::Return() {
    if (panelModal) {
        // This ease overshoots at both ends: from zero the modal first rises a little, then dips
        // past -1600 before settling there.
        Tween::LocalMoveY(panelModal->transform(), kHelpPanelAwayY, kPanelSlideSeconds).SetEase(Ease::InOutBack);
    }
    SetActive(returnBtn, false);
    SetActive(bgFillGO, false);
    const Ref<GameManager> manager = GameManager::Instance();
    // True only when a manager exists, which is why the AR branch below uses it without another
    // check.
    const bool isAR = manager && manager->isAR;
    if (!isAR) Progress().cookies.viewedNonARHelp = true;
    SaveProgress();
    if (!isAR) {
        if (wendleController) wendleController->InitWendleController();
    } else if (manager->playController) {
        manager->playController->AllowReticle();
    }
}

void CameraController::Describe(Type<CameraController>& type) { type.Field("turnSpeed", &CameraController::turnSpeed); }

void CameraController::OnUpdate() {
    transform().Translate({Input::Axis("Horizontal"), 0, Input::Axis("Vertical")});
    // Holding both keys cancels out: 2 - 2 = 0. The turn is applied per frame without scaling by
    // elapsed time, so E held for 60 frames at speed 2 turns 120 degrees.
    const float turn = (Input::KeyHeld(Key::E) ? turnSpeed : 0) - (Input::KeyHeld(Key::Q) ? turnSpeed : 0);
    transform().Rotate({0, turn, 0});
}

}  // namespace Portals
