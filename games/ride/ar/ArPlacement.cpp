/*
 * Places the chosen world in AR and then lets the player size it. `PlaceObject` clones the world's
 * template at the placement pose, adds the vehicle, hands both to the play controller and opens
 * the scale modal. The modal writes its slider to the AR origin in every update until it is
 * submitted. `OnARScaleSubmit` then destroys the modal, hides the AR canvas and enables the play
 * controls.
 */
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
// Lets callers pass references that may be unset.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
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
    // Kept from the first enable only, so hiding and showing the modal again does not move the
    // value that a change is measured against.
    if (!std::exchange(wasEnabled, true) && slider) startingValue = slider->value();
}

void ARScaleModal::OnUpdate() {
    if (!slider) return;
    if (slider->value() != startingValue && cta) {
        Destroy(*cta);
        // Cleared so that the branch is not taken again in later updates, when the slider still
        // differs from its starting value.
        cta = nullptr;
    }
    if (xrOriginToScale) xrOriginToScale->transform().SetLocalScale(Vec3::One * slider->value());
}

void ARTapToPlaceObject::Describe(Type<ARTapToPlaceObject>& type) {
    type.Base<Studio::ARTapToPlaceObject>()
        .Field("aRScaleModal", &ARTapToPlaceObject::aRScaleModal)
        .Field("offScreenDirectionIndicator", &ARTapToPlaceObject::offScreenDirectionIndicator)
        .Method("ShowARScaleModal", &ARTapToPlaceObject::ShowARScaleModal)
        .Method("OnARScaleSubmit", &ARTapToPlaceObject::OnARScaleSubmit);
}

ARTapToPlaceObject::ARTapToPlaceObject()
    : Studio::ARTapToPlaceObject(
          {.skipButtonFromStart = false, .revealsSkipButton = true, .logsMessage = true, .logsTurnOff = false}) {}

void ARTapToPlaceObject::OnEnable() {
    if (std::exchange(wasEnabled, true)) return;
    // Hidden before placement begins; `ShowARScaleModal` brings it back once a world stands.
    if (aRScaleModal) aRScaleModal->object().SetActive(false);
    Begin();
}

bool ARTapToPlaceObject::IntroductionShown() { return Progress().cookies.arPlacementMessage; }

void ARTapToPlaceObject::MarkIntroductionShown() {
    Progress().cookies.arPlacementMessage = true;
    // Saved at once, so the introduction counts as shown in later sessions too.
    SaveProgress();
}

void ARTapToPlaceObject::PlaceObject() {
    Debug::Log("ARTapToPlaceObject > PlaceObject...");
    const Ref<GameManager> manager = GameManager::Instance();
    // Without a chosen world or its template nothing is placed, and the messages and the skip
    // button stay as they are.
    if (!manager || !manager->currentWorld || !manager->currentWorld->template_) return;
    SceneObject& world =
        Clone(*manager->currentWorld->template_, Placement{{}, placementPose.position, placementPose.rotation});
    worldController = world.GetComponent<WorldController>();
    if (!worldController) return;
    // May yield no vehicle. The direction indicator and the play controller are then left out, but
    // the rest of the placement goes on.
    vehicleController = worldController->AddVehicle();
    if (vehicleController && offScreenDirectionIndicator) {
        offScreenDirectionIndicator->Init(vehicleController->object());
    }
    if (const Ref<SceneObject> ground = SceneObject::Find("Ground")) {
        // Turns off the renderer alone, so the ground is no longer drawn while its object stays
        // active.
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
    // With no modal to wait for, goes straight to the submit step, so that the play controls are
    // still enabled.
    if (!aRScaleModal) {
        OnARScaleSubmit();
        return;
    }
    aRScaleModal->object().SetActive(true);
    // The modal's `Continue` raises this event, which is what leads on to `OnARScaleSubmit`.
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
