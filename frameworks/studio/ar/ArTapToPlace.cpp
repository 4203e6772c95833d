/*
 * Runs the placing flow in two forms, and the check for AR support. In ARTapToPlaceObject,
 * routines lead from Begin through the introduction or the instruction to the moment when
 * allowForARDetection opens the search. From then on OnUpdate refreshes the pose, moves the
 * indicator and waits for a tap, until TurnOff closes the search. ARTapToPlace does the same
 * search from its first frame, with no introduction and no closing. Both share placementPose and
 * placementPoseIsValid between their steps, so the pose has to be refreshed before it is used.
 */
#include "frameworks/studio/ar/ArTapToPlace.h"

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "frameworks/studio/camerapermissions/CameraPermissions.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/TweenAnimation.h"

namespace Studio {

using namespace engine;

namespace {
constexpr float kIntroductionDelay = 1;
constexpr float kMessageSeconds = 4;
constexpr float kHintDelay = 0.5f;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void PlayTween(const Ref<SceneObject>& object) {
    if (!object) return;
    if (const Ref<TweenAnimation> tween = object->GetComponent<TweenAnimation>()) tween->Restart();
}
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

// The derived game has to call this once its scene objects exist, since the AR pieces are looked
// up here only. A piece that is not found stays null, and the later steps test for that.
void ARTapToPlaceObject::Begin() {
    xrOrigin = FindComponent<ArOrigin>();
    arRaycastManager = FindComponent<ArRaycaster>();
    arPlaneManager = FindComponent<ArPlanes>();
    if (aRPlacementModal) aRPlacementModal->object().SetActive(false);
    SetActive(placementIndicator, false);
    if (tapToPlaceMessage) tapToPlaceMessage->object().SetActive(false);
    // An empty option skips the call altogether, which differs from false: false hides the button,
    // empty leaves it as the scene set it.
    if (profile.skipButtonFromStart) SetActive(skipARButton, *profile.skipButtonFromStart);
    StartRoutine(StartPlacement(), "StartPlacement");
}

Routine ARTapToPlaceObject::StartPlacement() {
    co_await Seconds(kIntroductionDelay);
    if (IntroductionShown()) {
        ShowARMessage();
    } else {
        ShowARPlacementModal();
        // Marked also when there is no modal and ShowARPlacementModal has gone straight to the
        // instruction.
        MarkIntroductionShown();
    }
    Introduced();
}

void ARTapToPlaceObject::ShowARPlacementModal() {
    // Without a modal nobody could raise onSubmit and the flow would stop here, so the instruction
    // follows directly.
    if (!aRPlacementModal) {
        ShowARMessage();
        return;
    }
    // The flow now waits for the player: the modal's Continue raises onSubmit, which calls
    // ShowARMessage.
    aRPlacementModal->onSubmit.Add(*this, &ARTapToPlaceObject::ShowARMessage);
    aRPlacementModal->object().SetActive(true);
}

void ARTapToPlaceObject::ShowARMessage() {
    if (profile.logsMessage) Debug::Log("ShowARMessage");
    if (aRPlacementModal) aRPlacementModal->Kill();
    SetActive(arMessage, true);
    SetActive(skipARButton, true);
    StartRoutine(DelayShowingPlacement(), "DelayShowingPlacement");
}

// With the introduction already shown, the search opens 1 + 4 + 0.5 = 5.5 seconds after Begin.
// With the modal, the 4.5 seconds count from its onSubmit.
Routine ARTapToPlaceObject::DelayShowingPlacement() {
    co_await Seconds(kMessageSeconds);
    PlayTween(arMessage);
    co_await Seconds(kHintDelay);
    if (profile.revealsSkipButton) PlayTween(skipARButton);
    if (tapToPlaceMessage) PlayTween(tapToPlaceMessage->object());
    // OnUpdate does nothing until this is set, so taps made during the instruction place nothing.
    allowForARDetection = true;
}

// Before the AR camera is there, the pose stays as it was.
void ARTapToPlaceObject::UpdatePlacementPose() {
    // FindPlacementPose would answer false for a missing camera or raycaster and so clear
    // placementPoseIsValid. Returning first keeps the last answer along with the last pose.
    if (!xrOrigin || !xrOrigin->object().GetComponentInChildren<Camera>() || !arRaycastManager) return;
    placementPoseIsValid = FindPlacementPose(xrOrigin.Get(), arRaycastManager.Get(), placementPose);
}

void ARTapToPlaceObject::UpdatePlacementIndicator() {
    Searching();
    // Activated before UpdateOn or UpdateOff, because the message's OnEnable sets the "not found"
    // look and must not have the last word when a floor is found.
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
    // The pose comes first, so that the indicator and a tap in this frame both use this frame's
    // floor.
    UpdatePlacementPose();
    UpdatePlacementIndicator();
    if (!placementPoseIsValid || !TouchBeganOffUi()) return;
    PlaceObject();
    // With allowOnlyOne false the search stays open, and each later tap that finds a floor calls
    // PlaceObject again.
    if (allowOnlyOne) TurnOff();
}

// Clearing the flag stops OnUpdate from the next frame on. The indicator has to be hidden here,
// since UpdatePlacementIndicator, which showed it earlier in this frame, no longer runs.
void ARTapToPlaceObject::TurnOff() {
    if (profile.logsTurnOff) Debug::Log("TurnOff");
    allowForARDetection = false;
    if (arPlaneManager) arPlaneManager->SetEnabled(false);
    SetAllPlanesActive(false);
    SetActive(placementIndicator, false);
}

// Reaches only the planes that the manager lists at this moment; one added later keeps its own
// state.
void ARTapToPlaceObject::SetAllPlanesActive(bool value) {
    if (!arPlaneManager) return;
    for (const Ref<ArPlane>& plane : arPlaneManager->planes()) plane->object().SetActive(value);
}

void ARTapToPlace::Describe(Type<ARTapToPlace>& type) {
    type.Field("objectToPlace", &ARTapToPlace::objectToPlace)
        .Field("placementIndicator", &ARTapToPlace::placementIndicator)
        .Field("arOrigin", &ARTapToPlace::arOrigin);
}

// Hits on any plane count here, also where a plane only goes on beyond what was seen of it.
void ARTapToPlace::OnUpdate() {
    if (!arRaycastManager) arRaycastManager = FindComponent<ArRaycaster>();
    const Ref<Camera> camera = Camera::Main();
    // With no camera or raycaster the last result stands. Before the first search that is false,
    // so the indicator stays hidden.
    if (camera && arRaycastManager) {
        placementPoseIsValid = FindPlacementPose(*camera, *arRaycastManager, ArPlaneArea::Infinite, placementPose);
    }
    SetActive(placementIndicator, placementPoseIsValid);
    if (!placementPoseIsValid) return;
    if (placementIndicator) {
        placementIndicator->transform().SetPosition(placementPose.position);
        placementIndicator->transform().SetRotation(placementPose.rotation);
    }
    // Only the frame in which the touch begins counts, so a finger held down makes one copy and
    // not one per frame.
    const bool began = Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
    if (began && objectToPlace) Clone(*objectToPlace, Placement{{}, placementPose.position, placementPose.rotation});
}

void ARDetection::Describe(Type<ARDetection>& type) {
    type.Field("logText", &ARDetection::logText)
        .Field("arButton", &ARDetection::arButton)
        .Method("GotoAR", &ARDetection::GotoAR)
        .Method("Goto3rdPerson", &ARDetection::Goto3rdPerson);
}

Routine ARDetection::CheckAvailability() {
    // Waits only if the answer is still open. The state is read again afterwards, as the check may
    // have changed it.
    if (ArAvailabilityUnknown()) co_await ArSession::CheckAvailability();
    if (ArSession::State() == ArState::Unsupported) {
        Common::SetText(logText, "AR is not supported");
        if (arButton) arButton->SetInteractable(false);
        co_return;
    }
    // Every state but Unsupported ends here. This routine loads no scene and leaves arButton as it
    // was.
    Common::SetText(logText, "AR is supported! \nNavigating to AR scene...");
}

}  // namespace Studio
