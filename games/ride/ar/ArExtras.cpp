#include "games/ride/ar/ArExtras.h"

#include <utility>

#include "games/ride/global/GameManager.h"
#include "games/ride/global/SceneController.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kScaleStep = 0.5f;
constexpr float kMinimumHeading = 0.00001f;
// The template scene's two buttons lead to the scenes that stand second and third in the game's list.
constexpr SceneName kArScene = SceneName::Menu;
constexpr SceneName kThirdPersonScene = SceneName::Play;
}  // namespace

void ARScaleModalVerticle::Describe(Type<ARScaleModalVerticle>& type) {
    type.Field("arSessionToScale", &ARScaleModalVerticle::arSessionToScale)
        .Field("slider", &ARScaleModalVerticle::slider)
        .Field("slideTween", &ARScaleModalVerticle::slideTween)
        .Method("Show", &ARScaleModalVerticle::Show)
        .Method("Hide", &ARScaleModalVerticle::Hide)
        .Method("Kill", &ARScaleModalVerticle::Kill);
}

void ARScaleModalVerticle::ReadScale() {
    if (slider && arSessionToScale) slider->SetValue(arSessionToScale->transform().localScale().x);
}

void ARScaleModalVerticle::OnEnable() { ReadScale(); }

void ARScaleModalVerticle::Show() {
    ReadScale();
    object().SetActive(true);
    if (slideTween) slideTween->PlayForward();
}

void ARScaleModalVerticle::Hide() {
    if (slideTween) slideTween->PlayBackwards();
}

void ARScaleModalVerticle::OnUpdate() {
    if (slider && arSessionToScale) arSessionToScale->transform().SetLocalScale(Vec3::One * slider->value());
}

void ARScaleDebugControls::Describe(Type<ARScaleDebugControls>& type) {
    type.Field("arSessionToScale", &ARScaleDebugControls::arSessionToScale)
        .Field("scaleText", &ARScaleDebugControls::scaleText)
        .Field("message", &ARScaleDebugControls::message)
        .Method("ScaleUp", &ARScaleDebugControls::ScaleUp)
        .Method("ScaleDown", &ARScaleDebugControls::ScaleDown);
}

void ARScaleDebugControls::OnUpdate() {
    if (scaleText && arSessionToScale) {
        scaleText->text = message + fmt::format("{}", arSessionToScale->transform().localScale().x);
    }
}

void ARScaleDebugControls::ScaleUp() {
    if (arSessionToScale) {
        Transform& origin = arSessionToScale->transform();
        origin.SetLocalScale(origin.localScale() + Vec3::One * kScaleStep);
    }
}

void ARScaleDebugControls::ScaleDown() {
    if (!arSessionToScale) return;
    Transform& origin = arSessionToScale->transform();
    const Vec3 smaller = origin.localScale() - Vec3::One * kScaleStep;
    if (smaller.x > 0) origin.SetLocalScale(smaller);
}

void ARPinSpriteSetter::OnEnable() {
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    if (manager && manager->currentWorld && renderer) renderer->sprite = manager->currentWorld->aRPinImage;
}

void ARTapToPlace::Describe(Type<ARTapToPlace>& type) {
    type.Field("objectToPlace", &ARTapToPlace::objectToPlace)
        .Field("placementIndicator", &ARTapToPlace::placementIndicator);
}

// The template tries every kind of plane and places one copy per new touch.
void ARTapToPlace::OnUpdate() {
    const Ref<ArRaycaster> raycaster = FindComponent<ArRaycaster>();
    const Ref<Camera> camera = Camera::Main();
    if (!raycaster || !camera) return;
    const Vec3 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0});
    const std::vector<ArHit> hits = raycaster->Raycast({centre.x, centre.y}, ArPlaneArea::Infinite);
    placementPoseIsValid = !hits.empty();
    if (placementPoseIsValid) {
        placementPose.position = hits.front().pose.position;
        Vec3 heading = camera->transform().forward();
        heading.y = 0;
        placementPose.rotation =
            heading.Length() <= kMinimumHeading ? Quat::Identity : Quat::LookRotation(heading.Normalized());
    }
    if (placementIndicator) {
        placementIndicator->SetActive(placementPoseIsValid);
        placementIndicator->transform().SetPosition(placementPose.position);
        placementIndicator->transform().SetRotation(placementPose.rotation);
    }
    const bool began = Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
    if (began && placementPoseIsValid && objectToPlace) {
        Clone(*objectToPlace, Placement{{}, placementPose.position, placementPose.rotation});
    }
}

void ARDetection::Describe(Type<ARDetection>& type) {
    type.Field("logText", &ARDetection::logText)
        .Field("arButton", &ARDetection::arButton)
        .Method("GotoAR", &ARDetection::GotoAR)
        .Method("Goto3rdPerson", &ARDetection::Goto3rdPerson);
}

void ARDetection::OnEnable() {
    if (!std::exchange(wasEnabled, true)) StartRoutine(Detect(), "Detect");
}

Routine ARDetection::Detect() {
    if (ArSession::State() == ArState::None || ArSession::State() == ArState::CheckingAvailability) {
        co_await ArSession::CheckAvailability();
    }
    if (ArSession::State() == ArState::Unsupported) {
        if (logText) logText->text = "AR is not supported";
        if (arButton) arButton->SetInteractable(false);
        co_return;
    }
    if (logText) logText->text = "AR is supported! \nNavigating to AR scene...";
}

void ARDetection::GotoAR() { SceneController::LoadScene(kArScene); }

void ARDetection::Goto3rdPerson() { SceneController::LoadScene(kThirdPersonScene); }

}  // namespace QBTrundleLine
