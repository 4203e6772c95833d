#include "games/portals/ar/ArPlacement.h"

#include "container/Debug.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/play/PlayController.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/TweenAnimation.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kFirstWait = 1;
constexpr float kMessageSeconds = 4;
constexpr float kTapMessageDelay = 0.5f;
constexpr std::string_view kOpenSpaceLine = "vo-wendle-big-open-space";
constexpr std::string_view kPutDoorLine = "vo-wendle-put-adventure-door";

void PlayTween(const Ref<SceneObject>& object) {
    if (!object) return;
    if (const Ref<TweenAnimation> tween = object->GetComponent<TweenAnimation>()) tween->Restart();
}

void Say(std::string_view line) { AudioManager::Instance().PlayVO(line, AudioManager::kNoOverride); }
}  // namespace

void ARTapToPlaceObject::Describe(Type<ARTapToPlaceObject>& type) {
    type.Field("placementIndicator", &ARTapToPlaceObject::placementIndicator)
        .Field("tapToPlaceMessage", &ARTapToPlaceObject::tapToPlaceMessage)
        .Field("arCanvas", &ARTapToPlaceObject::arCanvas)
        .Field("arMessage", &ARTapToPlaceObject::arMessage)
        .Field("skipARButton", &ARTapToPlaceObject::skipARButton)
        .Field("aRPlacementModal", &ARTapToPlaceObject::aRPlacementModal)
        .Field("allowOnlyOne", &ARTapToPlaceObject::allowOnlyOne)
        .Field("allowForARDetection", &ARTapToPlaceObject::allowForARDetection)
        .Method("ShowARPlacementModal", &ARTapToPlaceObject::ShowARPlacementModal)
        .Method("ShowARMessage", &ARTapToPlaceObject::ShowARMessage)
        .Method("PlaceObject", &ARTapToPlaceObject::PlaceObject)
        .Method("TurnOff", &ARTapToPlaceObject::TurnOff)
        .Method("SetAllPlanesActive", &ARTapToPlaceObject::SetAllPlanesActive);
}

void ARTapToPlaceObject::OnStart() {
    xROrigin = FindComponent<ArOrigin>();
    arRaycastManager = FindComponent<ArRaycaster>();
    arPlaneManager = FindComponent<ArPlanes>();
    if (aRPlacementModal) aRPlacementModal->object().SetActive(false);
    SetActive(placementIndicator, false);
    if (tapToPlaceMessage) tapToPlaceMessage->object().SetActive(false);
    SetActive(skipARButton, true);
    StartRoutine(StartPlacement(), "StartPlacement");
}

// The introduction shows once per install: it is marked as shown before the child has answered it.
Routine ARTapToPlaceObject::StartPlacement() {
    co_await Seconds(kFirstWait);
    if (Progress().cookies.arPlacementMessage) {
        ShowARMessage();
    } else {
        ShowARPlacementModal();
        Progress().cookies.arPlacementMessage = true;
        SaveProgress();
    }
    onboardAudio = true;
    Say(kOpenSpaceLine);
}

void ARTapToPlaceObject::ShowARPlacementModal() {
    if (!aRPlacementModal) {
        ShowARMessage();
        return;
    }
    aRPlacementModal->onSubmit.Add(this, &ARTapToPlaceObject::ShowARMessage);
    aRPlacementModal->object().SetActive(true);
}

// The modal goes inside its own event: its handler here only asks the engine to destroy it.
void ARTapToPlaceObject::ShowARMessage() {
    if (aRPlacementModal) aRPlacementModal->Kill();
    SetActive(arMessage, true);
    SetActive(skipARButton, true);
    StartRoutine(DelayShowingPlacement(), "DelayShowingPlacement");
}

Routine ARTapToPlaceObject::DelayShowingPlacement() {
    co_await Seconds(kMessageSeconds);
    PlayTween(arMessage);
    co_await Seconds(kTapMessageDelay);
    if (tapToPlaceMessage) PlayTween(tapToPlaceMessage->object());
    allowForARDetection = true;
}

void ARTapToPlaceObject::UpdatePlacementPose() {
    if (!xROrigin || !xROrigin->object().GetComponentInChildren<Camera>()) return;
    placementPoseIsValid = Studio::FindPlacementPose(xROrigin.Get(), arRaycastManager.Get(), placementPose);
}

void ARTapToPlaceObject::UpdatePlacementIndicator() {
    if (std::exchange(onboardAudio, false)) Say(kPutDoorLine);
    if (tapToPlaceMessage) tapToPlaceMessage->object().SetActive(true);
    if (!placementPoseIsValid) {
        SetActive(placementIndicator, false);
        if (tapToPlaceMessage) tapToPlaceMessage->UpdateOff();
        return;
    }
    if (placementIndicator) {
        placementIndicator->SetActive(true);
        placementIndicator->transform().SetPosition(placementPose.position);
        placementIndicator->transform().SetRotation(placementPose.rotation);
    }
    if (tapToPlaceMessage) tapToPlaceMessage->UpdateOn();
}

void ARTapToPlaceObject::OnUpdate() {
    if (!allowForARDetection) return;
    UpdatePlacementPose();
    UpdatePlacementIndicator();
    if (!placementPoseIsValid || !Studio::TouchBeganOffUi()) return;
    PlaceObject();
    if (allowOnlyOne) TurnOff();
}

// The world keeps its template's turn, and is turned the way the camera looked at the tap on top of it.
void ARTapToPlaceObject::PlaceObject() {
    Debug::Log("ARTapToPlaceObject > PlaceObject...");
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->currentWorld || !manager->currentWorld->prefab) return;
    SceneObject& world = Clone(*manager->currentWorld->prefab);
    world.transform().SetPosition(placementPose.position);
    const Vec3 turn = placementPose.rotation.EulerAngles();
    const Vec3 own = world.transform().eulerAngles();
    world.transform().SetEulerAngles({turn.x, turn.y + own.y, turn.z});
    worldController = world.GetComponent<WorldController>();
    const Ref<PlayController> play = PlayController::Instance();
    if (play && worldController) play->PlaceARWorld(*worldController);
    SetActive(arMessage, false);
    if (tapToPlaceMessage) tapToPlaceMessage->object().SetActive(false);
    SetActive(skipARButton, false);
    Analytics::TrackEvent(Analytics::EventType::Mode, "AR");
    SetActive(arCanvas, false);
    if (play) play->EnableUI();
}

void ARTapToPlaceObject::TurnOff() {
    Debug::Log("TurnOff");
    allowForARDetection = false;
    if (arPlaneManager) arPlaneManager->SetEnabled(false);
    SetAllPlanesActive(false);
    SetActive(placementIndicator, false);
}

void ARTapToPlaceObject::SetAllPlanesActive(bool value) {
    if (!arPlaneManager) return;
    for (const Ref<ArPlane>& plane : arPlaneManager->planes()) plane->object().SetActive(value);
}

void ARTapToPlace::Describe(Type<ARTapToPlace>& type) {
    type.Field("objectToPlace", &ARTapToPlace::objectToPlace)
        .Field("placementIndicator", &ARTapToPlace::placementIndicator);
}

void ARTapToPlace::OnStart() { arRaycastManager = FindComponent<ArRaycaster>(); }

// Hits on any plane count here, also where a plane only goes on beyond what was seen of it.
void ARTapToPlace::OnUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (camera && arRaycastManager) {
        const Vec3 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0});
        const std::vector<ArHit> hits = arRaycastManager->Raycast({centre.x, centre.y}, ArPlaneArea::Infinite);
        placementPoseIsValid = !hits.empty();
        if (placementPoseIsValid) placementPose = hits.front().pose;
    }
    SetActive(placementIndicator, placementPoseIsValid);
    if (!placementPoseIsValid) return;
    if (placementIndicator) {
        placementIndicator->transform().SetPosition(placementPose.position);
        placementIndicator->transform().SetRotation(placementPose.rotation);
    }
    if (Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began || !objectToPlace) return;
    Clone(*objectToPlace, Placement{{}, placementPose.position, placementPose.rotation});
}

void ARPinSpriteSetter::OnStart() {
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<SpriteRenderer> pin = GetComponent<SpriteRenderer>();
    if (manager && manager->currentWorld && pin) pin->sprite = manager->currentWorld->aRPinImage;
}

void ARDetection::Describe(Type<ARDetection>& type) {
    type.Field("logText", &ARDetection::logText)
        .Field("thirdPersonButton", &ARDetection::thirdPersonButton)
        .Field("arButton", &ARDetection::arButton)
        .Method("GotoAR", &ARDetection::GotoAR)
        .Method("Goto3rdPerson", &ARDetection::Goto3rdPerson);
}

void ARDetection::OnStart() { StartRoutine(CheckAvailability(), "CheckAvailability"); }

Routine ARDetection::CheckAvailability() {
    if (ArSession::State() == ArState::None || ArSession::State() == ArState::CheckingAvailability) {
        co_await ArSession::CheckAvailability();
    }
    if (ArSession::State() == ArState::Unsupported) {
        if (logText) logText->text = "AR is not supported";
        if (arButton) arButton->SetInteractable(false);
    } else if (logText) {
        logText->text = "AR is supported! \nNavigating to AR scene...";
    }
}

// Bundle scenes have no build numbers: the first two scenes of the edition stand for them.
void ARDetection::GotoAR() { SceneController::LoadScene(SceneName::CameraPermissions); }

void ARDetection::Goto3rdPerson() { SceneController::LoadScene(SceneName::Lobby); }

}  // namespace Portals
