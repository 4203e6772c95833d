/*
 * Holds the small AR helpers: two ways to scale the AR origin, the pin's picture, and the check
 * screen's start and exits. The slider and the origin's scale feed each other: `ReadScale` copies
 * the origin into the slider when the control appears, and from then on each update copies the
 * slider into the origin. Most references are tested before use, so a scene may leave them unset.
 */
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
    // Reads x alone, which is enough because `OnUpdate` sets all three axes alike.
    if (slider && arSessionToScale) slider->SetValue(arSessionToScale->transform().localScale().x);
}

void ARScaleModalVerticle::OnEnable() { ReadScale(); }

void ARScaleModalVerticle::Show() {
    // Reads the scale before the object becomes active, so that the first update does not write an
    // old slider value over the origin's scale.
    ReadScale();
    object().SetActive(true);
    if (slideTween) slideTween->PlayForward();
}

void ARScaleModalVerticle::Hide() {
    // Only runs the tween back. The object is not deactivated here, so `OnUpdate` can go on
    // applying the slider.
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
    // Refuses a step that would reach 0 or less: 1 goes to 0.5, but at 0.5 the result would be 0
    // and the scale stays.
    if (smaller.x > 0) origin.SetLocalScale(smaller);
}

void ARPinSpriteSetter::OnEnable() {
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    if (manager && manager->currentWorld && renderer) renderer->sprite = manager->currentWorld->aRPinImage;
}

void ARDetection::OnEnable() {
    // `exchange` returns the old flag, so the check starts at the first enable and not at later
    // ones.
    if (!std::exchange(wasEnabled, true)) StartRoutine(CheckAvailability(), "Detect");
}

void ARDetection::GotoAR() { SceneController::LoadScene(kArScene); }

void ARDetection::Goto3rdPerson() { SceneController::LoadScene(kThirdPersonScene); }

}  // namespace QBTrundleLine
