/*
 * Runs the clap settings: the on/off switch, the loudness slider and a live test that answers
 * claps with a flash. OnUpdate reads switch and slider on each frame and passes them on to the
 * game manager, the clapper and the stored settings, so the widgets are the source of truth while
 * the panel runs. The clapper's events come back through the two listeners, which react only
 * during a test.
 */
#include "games/recorder/clap/SettingsClapperController.h"

#include <algorithm>

#include "container/Debug.h"
#include "games/recorder/flow/GameManager.h"
#include "games/recorder/flow/Prefs.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/storage/StoredSettings.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
constexpr float kSwitchSeconds = 0.2f;
constexpr float kTooLoudDelay = 8;
constexpr float kHeardSeconds = 2;
constexpr float kFlashAlpha = 0.8f;
// Counted in frames, not seconds: a flash of 0.8 fades in about 0.8 / 0.02 = 40 frames, whatever
// the frame rate.
constexpr float kFadePerFrame = 0.02f;
constexpr float kHandsPopScale = 1.1f;
constexpr float kHandsRestScale = 0.869f;
constexpr float kHandsEasePerFrame = 0.075f;
}  // namespace

void SettingsClapperController::Describe(Type<SettingsClapperController>& type) {
    type.Field("controlsGO", &SettingsClapperController::controlsGO)
        .Field("toggleButton", &SettingsClapperController::toggleButton)
        .Field("clapper", &SettingsClapperController::clapper)
        .Field("volumeSlider", &SettingsClapperController::volumeSlider)
        .Field("flashBackground", &SettingsClapperController::flashBackground)
        .Field("handBGFlash", &SettingsClapperController::handBGFlash)
        .Field("handsBG", &SettingsClapperController::handsBG)
        .Field("tryClappingImage", &SettingsClapperController::tryClappingImage)
        .Field("clapHeardImage", &SettingsClapperController::clapHeardImage)
        .Field("clapAnimator", &SettingsClapperController::clapAnimator)
        .Field("onByDefault", &SettingsClapperController::onByDefault)
        .Method("ToggleOnOff", &SettingsClapperController::ToggleOnOff)
        .Method("ToggleBasedOnValue", &SettingsClapperController::ToggleBasedOnValue)
        .Method("PlayVO", &SettingsClapperController::PlayVO)
        .Method("ShowClapHeard", &SettingsClapperController::ShowClapHeard)
        .Method("FlashBackground", &SettingsClapperController::FlashBackground);
}

void SettingsClapperController::OnEnable() {
    ToggleBasedOnValue();
    // Each showing begins with the invitation to clap, even if the panel was closed while the
    // other picture was up.
    ShowClapHeard(false);
}

void SettingsClapperController::OnStart() {
    ToggleBasedOnValue();
    ShowClapHeard(false);
    if (!clapper) return;  // The recording has begun.
    // The stored threshold has to reach the slider before the controls are next updated, because
    // ApplyThreshold copies the slider back into the clapper and would otherwise overwrite it.
    clapper->UseStoredThreshold();
    volumeSlider->SetValue(clapper->clapVolumeThreshold);
    clapper->OnClap.Add(this, &SettingsClapperController::ClapListener);
    clapper->OnClapGroup.Add(this, &SettingsClapperController::ClapGroupListener);
}

void SettingsClapperController::OnUpdate() {
    previewClapperListening = toggleButton->GetValue();
    // PlayVO and other code read this shared flag, not the switch itself, so a flipped switch
    // counts from the next update on.
    GameManager::instance()->isClapper = previewClapperListening;
    clapAnimator->SetBool("active", previewClapperListening);
    if (!controlsGO->activeSelf() || !previewClapperListening) return;
    ApplyThreshold();
    SettleFlash();
}

void SettingsClapperController::ApplyThreshold() {
    if (!clapper) return;
    clapper->clapVolumeThreshold = volumeSlider->value();
    // Saved on each frame that the controls are on show, so the slider needs no confirming step.
    StoredSettings::SetFloat(Prefs::kClapperVolume, clapper->clapVolumeThreshold);
    StoredSettings::Flush();
}

void SettingsClapperController::SettleFlash() {
    for (const Ref<Image>& flash : {flashBackground, handBGFlash}) {
        flash->SetAlpha(std::max(flash->alpha() - kFadePerFrame, 0.f));
    }
    Transform& hands = handsBG->transform();
    // Covers 7.5 percent of the remaining way per frame. From 1.1 towards 0.869 the first step is
    // 0.231 * 0.075, about 0.017, and later ones shrink.
    hands.SetLocalScale(Lerp(hands.localScale(), Vec3::One * kHandsRestScale, kHandsEasePerFrame));
}

void SettingsClapperController::ToggleBasedOnValue() {
    const bool on = Prefs::IsClapperOn(onByDefault);
    toggleButton->SetValue(on);
    controlsGO->SetActive(on);
    PlayVO();
}

Routine SettingsClapperController::DisplayControls() {
    // The pause also gives OnUpdate time to copy the new switch value into isClapper, which PlayVO
    // reads below.
    co_await Seconds(kSwitchSeconds);
    const bool on = toggleButton->GetValue();
    controlsGO->SetActive(on);
    StoredSettings::SetString(Prefs::kClapperToggle, on ? "true" : "false");
    StoredSettings::Flush();
    // Stays last, since PlayVO may stop all of this component's routines, this one included.
    PlayVO();
}

void SettingsClapperController::PlayVO() {
    if (GameManager::instance()->isClapper) {
        SoundManager::Say(Vo::kClapperOn);
        StartRoutine(DelayedIfTooLoadVO());
    } else {
        SoundManager::Say(Vo::kClapperOff);
        // Cancels the pending hint about loudness, which makes no sense once clapping is off. It
        // also ends a running ClapHeardTimeout.
        StopAllRoutines();
    }
}

Routine SettingsClapperController::DelayedIfTooLoadVO() {
    // Hands back the sound manager's routine unstarted by this method; PlayVO starts it on this
    // component, which is what lets StopAllRoutines cancel it.
    return SoundManager::SayAfter(kTooLoudDelay, Vo::kIfTooLoud);
}

bool SettingsClapperController::IsTesting() const {
    // Needs the settings open, where ClapperStarter needs them closed, so one clap is not answered
    // by both.
    return previewClapperListening && GameManager::instance()->isSettingsOpened;
}

void SettingsClapperController::ClapListener(int) {
    if (!IsTesting()) return;
    Debug::Log("CLAP HEARD from SettingsClapperController!");
    handsBG->transform().SetLocalScale(Vec3::One * kHandsPopScale);
    FlashBackground();
}

void SettingsClapperController::FlashBackground() {
    flashBackground->SetAlpha(kFlashAlpha);
    handBGFlash->SetAlpha(1);
}

void SettingsClapperController::ClapGroupListener(int numOfClaps) {
    // Single claps still flash through ClapListener; only a group of exactly two swaps the
    // pictures.
    if (!IsTesting() || numOfClaps != Clapper::kDoubleClap) return;
    Debug::Log("2 CLAPS HEARD from SettingsClapperController!");
    ShowClapHeard(true);
    StartRoutine(ClapHeardTimeout());
}

Routine SettingsClapperController::ClapHeardTimeout() {
    co_await Seconds(kHeardSeconds);
    ShowClapHeard(false);
}

void SettingsClapperController::ShowClapHeard(bool value) {
    // The two pictures are switched together so that exactly one of them is active.
    clapHeardImage->object().SetActive(value);
    tryClappingImage->object().SetActive(!value);
}

}  // namespace SigilIDCreator
