/*
 * Sets up the landing screen, speaks the welcome, animates the press of play and hands over to the
 * record screen through `PlayerData`. `PressPlay` only animates and locks the screen; the change
 * of scene is a separate call to `StartPermissions` or `GoToRehearsal`. The play button's material
 * is changed by the fade, so it is reset both when the screen starts and when it goes.
 */
#include "games/recorder/landing/LandingController.h"

#include "games/recorder/flow/PlayerData.h"
#include "games/recorder/landing/Permissions.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/core/Application.h"
#include "platform/devices/Permissions.h"
#include "platform/tween/Tween.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
constexpr int kFrameRate = 30;
constexpr float kJingleDelay = 0.1f;
constexpr float kWelcomeDelay = 0.5f;
constexpr float kFadeDelay = 0.25f;
constexpr float kFadeSeconds = 1;
constexpr float kShrinkSeconds = 0.75f;
}  // namespace

void LandingController::Describe(Type<LandingController>& type) {
    type.Field("playButton", &LandingController::playButton)
        .Field("playSelectCircle", &LandingController::playSelectCircle)
        .Field("permissionsPanel", &LandingController::permissionsPanel)
        .Field("colorBlocker", &LandingController::colorBlocker)
        .Field("permissionText", &LandingController::permissionText)
        .Method("PressPlay", &LandingController::PressPlay)
        .Method("StartPermissions", &LandingController::StartPermissions)
        .Method("GoToRehearsal", &LandingController::GoToRehearsal)
        .Method("AskPermissions", &LandingController::AskPermissions)
        .Method("ShowPermissionsPanel", &LandingController::ShowPermissionsPanel)
        .Method("HidePermissionsPanel", &LandingController::HidePermissionsPanel)
        .Method("ResetPlayMaterial", &LandingController::ResetPlayMaterial);
}

void LandingController::OnStart() {
    Application::SetTargetFrameRate(kFrameRate);
    SoundManager::Hush();
    StartRoutine(Welcome());
    HidePermissionsPanel();
    colorBlocker->SetActive(false);
    // Kept for `PressPlay`, which tests it first, so a button without this component is allowed.
    playScaleTween = playButton->GetComponent<TweenAnimation>();
    playSelectCircle->object().SetActive(false);
    ResetPlayMaterial();
}

Routine LandingController::Welcome() {
    co_await Seconds(kJingleDelay);
    SoundManager::PlaySingleSFX(Sfx::kJingle);
    // This delay begins after the first one, so the welcome is due about 0.6 seconds after the
    // start: 0.1 to the jingle and 0.5 more.
    co_await SoundManager::SayAfter(kWelcomeDelay, Vo::kWelcome);
}

void LandingController::PressPlay() {
    playButton->SetInteractable(false);
    SoundManager::PlaySingleSFX(Sfx::kButton);
    SoundManager::Say(Vo::kPlay);
    // The pulse and the shrink below both drive the button's scale, so the pulse has to end first.
    if (playScaleTween) playScaleTween->Kill();
    if (const Ref<Material> material = PlayMaterial()) {
        // With its delay, the fade runs from 0.25 to 1.25 seconds after the press, while the
        // shrink is over at 0.75. A scene change before 1.25 seconds cuts the fade short.
        Tween::Fade(*material, 0, kFadeSeconds).SetDelay(kFadeDelay).SetEase(Ease::Linear);
    }
    Tween::Scale(playButton->transform(), 0, kShrinkSeconds).SetEase(Ease::InBack);
    playSelectCircle->object().SetActive(true);
    colorBlocker->SetActive(true);
}

void LandingController::GoToRehearsal() { PlayerData::OpenRecordFromLanding(); }

Routine LandingController::AskPermissions() {
    co_await engine::Permissions::Request({Permission::Camera, Permission::Microphone});
    // Unqualified, `Permissions` is this namespace's component, which hides the engine's class of
    // that name; hence the full name in the line above. The test reads the granted state after the
    // request, so permissions given earlier count too.
    if (Permissions::AreGranted()) {
        GoToRehearsal();
    } else {
        ShowPermissionsPanel();
    }
}

void LandingController::ResetPlayMaterial() {
    const Ref<Material> material = PlayMaterial();
    if (!material) return;
    // A fade that is still running would go on lowering the alpha after the colour is set, so the
    // tweens go first.
    Tween::KillAll(*material);
    material->SetColor(Color::White);
}

Ref<Material> LandingController::PlayMaterial() const {
    // Either the button or its image may be missing. The result is then null, and both callers
    // leave the material alone.
    const Ref<Image> image = playButton ? playButton->image() : nullptr;
    return image ? image->material : nullptr;
}

}  // namespace SigilIDCreator
