/*
 * Runs the tips, settings and volume modals, and stops and resumes the rehearsal behind them.
 * `RehearsalPause::Begin` looks up what is running and halts it, and `End` resumes only what
 * `Begin` found. The settings modal is merely deactivated on closing, so it can be shown again,
 * while the other two destroy their objects. Its open state is shared through the `GameManager`,
 * which must exist by then.
 */
#include "games/recorder/record/Modals.h"

#include <string_view>

#include "games/recorder/flow/GameManager.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/scene/Scenes.h"

namespace SigilIDCreator {

using namespace engine;

namespace {

constexpr float kAlertVoiceDelay = 0.5f;

template <class T>
Ref<T> FindOn(std::string_view path) {
    const Ref<SceneObject> found = SceneObject::Find(path);
    // Null if either the object or its component is missing, so callers test the result.
    return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void RehearsalPause::Begin() {
    recordController = FindComponent<RecordController>();
    rehearsalSequenceAnimator = FindOn<Animator>("RehearsalSequence");
    rehearsalCountdownController = FindOn<CountdownController>("RehearsalSequence/Countdown");
    // The parts are tested one by one, so a modal also opens where some of them are absent.
    if (recordController) recordController->PauseTimeline();
    if (rehearsalSequenceAnimator) rehearsalSequenceAnimator->speed = 0;
    if (rehearsalCountdownController) rehearsalCountdownController->Pause();
}

void RehearsalPause::End() const {
    if (recordController) recordController->ResumeTimeline();
    // Back to 1, whatever the speed was before `Begin` set it to 0.
    if (rehearsalSequenceAnimator) rehearsalSequenceAnimator->speed = 1;
    if (rehearsalCountdownController) rehearsalCountdownController->Play();
}

void TipsModal::Describe(Type<TipsModal>& type) { type.Method("CloseModal", &TipsModal::CloseModal); }

void TipsModal::CloseModal() {
    // Hushed before the rehearsal resumes, so that this cannot silence a sound which the resumed
    // rehearsal starts.
    SoundManager::Hush();
    pause.End();
    Destroy(object());
}

void SettingsModal::Describe(Type<SettingsModal>& type) {
    type.Field("fadeTween", &SettingsModal::fadeTween)
        .Field("moveTween", &SettingsModal::moveTween)
        .Method("Open", &SettingsModal::Open)
        .Method("CloseModal", &SettingsModal::CloseModal);
}

void SettingsModal::OnEnable() {
    // Needed on every showing, because `CloseModal` clears the flag and leaves the object to be
    // activated again.
    GameManager::instance()->isSettingsOpened = true;
    fadeTween->Restart();
    moveTween->Restart();
}

void SettingsModal::OnStart() {
    // Has to precede `Open`, which reaches the record controller through the reference that
    // `Begin` fills in.
    pause.Begin();
    Open();
}

void SettingsModal::Open() {
    if (pause.recordController) pause.recordController->tipsHasBeenOpened = true;
    GameManager::instance()->isSettingsOpened = true;
}

void SettingsModal::CloseModal() {
    GameManager::instance()->isSettingsOpened = false;
    SoundManager::Hush();
    pause.End();
    object().SetActive(false);
}

void VolumeModal::Describe(Type<VolumeModal>& type) {
    type.Field("recordController", &VolumeModal::recordController).Method("CloseModal", &VolumeModal::CloseModal);
}

void VolumeModal::OnStart() { StartRoutine(SoundManager::SayAfter(kAlertVoiceDelay, Vo::kVolumeAlert)); }

void VolumeModal::CloseModal() {
    // Ends the alert if it is still being spoken. After the next line, it would cut off the
    // instructions instead.
    SoundManager::Hush();
    SoundManager::Say(Vo::kInstructions);
    recordController->AllowTipsReminder();
    // Started on the record controller, so that the routine does not depend on this modal's
    // object, which the next line destroys.
    recordController->StartRoutine(recordController->ShowButtonsWithDelay(true));
    Destroy(object());
}

}  // namespace SigilIDCreator
