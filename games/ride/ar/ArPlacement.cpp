#include "games/ride/ar/ArPlacement.h"

#include <utility>

#include "container/Debug.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/play/PlayController.h"
#include "games/ride/ui/Hud.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Pointers.h"

namespace QBTrundleLine {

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

void ARScaleModal::Describe(Type<ARScaleModal>& type) {
    type.Field("xrOriginToScale", &ARScaleModal::xrOriginToScale)
        .Field("slider", &ARScaleModal::slider)
        .Field("cta", &ARScaleModal::cta)
        .Field("onSubmit", &ARScaleModal::onSubmit)
        .Method("Continue", &ARScaleModal::Continue)
        .Method("Kill", &ARScaleModal::Kill);
}

void ARScaleModal::OnEnable() {
    if (!std::exchange(wasEnabled, true) && slider) startingValue = slider->value();
}

void ARScaleModal::OnUpdate() {
    if (!slider) return;
    if (slider->value() != startingValue && cta) {
        Destroy(*cta);
        cta = nullptr;
    }
    if (xrOriginToScale) xrOriginToScale->transform().SetLocalScale(Vec3::One * slider->value());
}

void ARTapToPlaceObject::Describe(Type<ARTapToPlaceObject>& type) {
    type.Field("placementIndicator", &ARTapToPlaceObject::placementIndicator)
        .Field("tapToPlaceMessage", &ARTapToPlaceObject::tapToPlaceMessage)
        .Field("arCanvas", &ARTapToPlaceObject::arCanvas)
        .Field("arMessage", &ARTapToPlaceObject::arMessage)
        .Field("skipARButton", &ARTapToPlaceObject::skipARButton)
        .Field("aRPlacementModal", &ARTapToPlaceObject::aRPlacementModal)
        .Field("aRScaleModal", &ARTapToPlaceObject::aRScaleModal)
        .Field("offScreenDirectionIndicator", &ARTapToPlaceObject::offScreenDirectionIndicator)
        .Field("allowOnlyOne", &ARTapToPlaceObject::allowOnlyOne)
        .Method("ShowARPlacementModal", &ARTapToPlaceObject::ShowARPlacementModal)
        .Method("ShowARMessage", &ARTapToPlaceObject::ShowARMessage)
        .Method("PlaceObject", &ARTapToPlaceObject::PlaceObject)
        .Method("ShowARScaleModal", &ARTapToPlaceObject::ShowARScaleModal)
        .Method("OnARScaleSubmit", &ARTapToPlaceObject::OnARScaleSubmit)
        .Method("TurnOff", &ARTapToPlaceObject::TurnOff)
        .Method("SetAllPlanesActive", &ARTapToPlaceObject::SetAllPlanesActive);
}

void ARTapToPlaceObject::OnEnable() {
    if (std::exchange(wasEnabled, true)) return;
    xrOrigin = FindComponent<ArOrigin>();
    arRaycastManager = FindComponent<ArRaycaster>();
    arPlaneManager = FindComponent<ArPlanes>();
    if (aRPlacementModal) aRPlacementModal->object().SetActive(false);
    if (aRScaleModal) aRScaleModal->object().SetActive(false);
    SetActive(placementIndicator, false);
    if (tapToPlaceMessage) tapToPlaceMessage->object().SetActive(false);
    SetActive(skipARButton, false);
    StartRoutine(StartPlacement(), "StartPlacement");
}

// The introduction shows once per install: it is marked as shown before the child has answered it.
Routine ARTapToPlaceObject::StartPlacement() {
    co_await Seconds(kIntroductionDelay);
    if (Progress().cookies.arPlacementMessage) {
        ShowARMessage();
        co_return;
    }
    ShowARPlacementModal();
    Progress().cookies.arPlacementMessage = true;
    SaveProgress();
}

void ARTapToPlaceObject::ShowARPlacementModal() {
    if (!aRPlacementModal) {
        ShowARMessage();
        return;
    }
    aRPlacementModal->onSubmit.Add(*this, &ARTapToPlaceObject::ShowARMessage);
    aRPlacementModal->object().SetActive(true);
}

void ARTapToPlaceObject::ShowARMessage() {
    Debug::Log("ShowARMessage");
    if (aRPlacementModal) aRPlacementModal->Kill();
    SetActive(arMessage, true);
    SetActive(skipARButton, true);
    StartRoutine(RevealMessage(), "RevealMessage");
}

Routine ARTapToPlaceObject::RevealMessage() {
    co_await Seconds(kMessageSeconds);
    PlayTween(arMessage);
    co_await Seconds(kHintDelay);
    PlayTween(skipARButton);
    if (tapToPlaceMessage) PlayTween(tapToPlaceMessage->object());
    allowForARDetection = true;
}

// Before the AR camera is there, the pose stays as it was.
void ARTapToPlaceObject::UpdatePlacementPose() {
    if (!xrOrigin || !xrOrigin->object().GetComponentInChildren<Camera>() || !arRaycastManager) return;
    placementPoseIsValid = Studio::FindPlacementPose(xrOrigin.Get(), arRaycastManager.Get(), placementPose);
}

void ARTapToPlaceObject::UpdatePlacementIndicator() {
    if (tapToPlaceMessage) tapToPlaceMessage->object().SetActive(true);
    if (placementPoseIsValid) {
        if (placementIndicator) {
            placementIndicator->SetActive(true);
            placementIndicator->transform().SetPosition(placementPose.position);
            placementIndicator->transform().SetRotation(placementPose.rotation);
        }
        if (tapToPlaceMessage) tapToPlaceMessage->UpdateOn();
        return;
    }
    SetActive(placementIndicator, false);
    if (tapToPlaceMessage) tapToPlaceMessage->UpdateOff();
}

void ARTapToPlaceObject::OnUpdate() {
    if (!allowForARDetection) return;
    UpdatePlacementPose();
    UpdatePlacementIndicator();
    if (!placementPoseIsValid || !Studio::TouchBeganOffUi()) return;
    PlaceObject();
    if (allowOnlyOne) TurnOff();
}

void ARTapToPlaceObject::TurnOff() {
    allowForARDetection = false;
    if (arPlaneManager) arPlaneManager->SetEnabled(false);
    SetAllPlanesActive(false);
    SetActive(placementIndicator, false);
}

void ARTapToPlaceObject::SetAllPlanesActive(bool value) {
    if (!arPlaneManager) return;
    for (const Ref<ArPlane>& plane : arPlaneManager->planes()) plane->object().SetActive(value);
}

void ARTapToPlaceObject::PlaceObject() {
    Debug::Log("ARTapToPlaceObject > PlaceObject...");
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->currentWorld || !manager->currentWorld->template_) return;
    SceneObject& world =
        Clone(*manager->currentWorld->template_, Placement{{}, placementPose.position, placementPose.rotation});
    worldController = world.GetComponent<WorldController>();
    if (!worldController) return;
    vehicleController = worldController->AddVehicle();
    if (vehicleController && offScreenDirectionIndicator) {
        offScreenDirectionIndicator->Init(vehicleController->object());
    }
    if (const Ref<SceneObject> ground = SceneObject::Find("Ground")) {
        if (const Ref<MeshRenderer> mesh = ground->GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
    }
    if (xrOrigin) {
        xrOrigin->MakeContentAppearAt(world.transform(), world.transform().position());
        xrOrigin->MakeContentAppearAt(world.transform(), world.transform().rotation());
    }
    if (const Ref<PlayController> play = PlayController::Instance(); play && vehicleController) {
        play->PlaceARWorld(*worldController, *vehicleController);
    }
    SetActive(arMessage, false);
    if (tapToPlaceMessage) tapToPlaceMessage->object().SetActive(false);
    SetActive(skipARButton, false);
    ShowARScaleModal();
}

void ARTapToPlaceObject::ShowARScaleModal() {
    Debug::Log("ARTapToPlaceObject > ShowARScaleModal...");
    if (!aRScaleModal) {
        OnARScaleSubmit();
        return;
    }
    aRScaleModal->object().SetActive(true);
    aRScaleModal->onSubmit.Add(*this, &ARTapToPlaceObject::OnARScaleSubmit);
    Debug::Log("ARTapToPlaceObject > ShowARScaleModal... after");
}

void ARTapToPlaceObject::OnARScaleSubmit() {
    Debug::Log("ARTapToPlaceObject > OnARScaleSubmit...");
    if (aRScaleModal) aRScaleModal->Kill();
    SetActive(arCanvas, false);
    if (const Ref<PlayController> play = PlayController::Instance()) play->EnableUI();
    Debug::Log("ARTapToPlaceObject > OnARScaleSubmit... after");
}

}  // namespace QBTrundleLine
