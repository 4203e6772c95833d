/*
 * Drives the record screen through its states. OnStart restores the music volume and the clap
 * setting, dresses the screen and starts the camera, then either shows the volume alert or greets
 * the user. SetRecordState recolours the border, swaps the title and runs the new state's Enter
 * step. With claps switched on, a step shows the prompt and waits until StartRehearsal or
 * ShowRecordCountdown is called; with claps off, it goes straight on.
 */
#include "games/recorder/record/RecordController.h"

#include <utility>

#include "games/recorder/flow/GameManager.h"
#include "games/recorder/flow/PlayerData.h"
#include "games/recorder/record/DelayedFadeButton.h"
#include "games/recorder/record/Sequences.h"
#include "games/recorder/record/TipReminder.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "games/recorder/widgets/Utils.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/storage/StoredSettings.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"

namespace SigilIDCreator {

using namespace engine;

namespace {

constexpr float kRecordingDelay = 0.25f;
constexpr float kFirstTipsDelay = 2;
constexpr float kTipsVoiceDelay = 1;

bool IsClapper() { return GameManager::instance()->isClapper; }

/// Locks a control, and lets its tween take it off the screen.
void Withdraw(Selectable& control) {
    // Locked before the tween plays, so that a tap on the leaving control does nothing.
    control.SetInteractable(false);
    control.RequireComponent<TweenAnimation>().Play();
}

}  // namespace

void RecordController::Describe(Type<RecordController>& type) {
    type.Field("preview", &RecordController::preview)
        .Field("recordButton", &RecordController::recordButton)
        .Field("skipButton", &RecordController::skipButton)
        .Field("homeButton", &RecordController::homeButton)
        .Field("tipsButton", &RecordController::tipsButton)
        .Field("settingsButton", &RecordController::settingsButton)
        .Field("borderImage", &RecordController::borderImage)
        .Field("sectionTitleImage", &RecordController::sectionTitleImage)
        .Field("borderColors", &RecordController::borderColors)
        .Field("titleSprites", &RecordController::titleSprites)
        .Field("rehearsalPanel", &RecordController::rehearsalPanel)
        .Field("rehearsalSequence", &RecordController::rehearsalSequence)
        .Field("rehearseButton", &RecordController::rehearseButton)
        .Field("propDevice", &RecordController::propDevice)
        .Field("recordPanel", &RecordController::recordPanel)
        .Field("recordSequence", &RecordController::recordSequence)
        .Field("recordTitle", &RecordController::recordTitle)
        .Field("waterMark", &RecordController::waterMark)
        .Field("logo", &RecordController::logo)
        .Field("colorBlocker", &RecordController::colorBlocker)
        .Field("invisibleCanvas", &RecordController::invisibleCanvas)
        .Field("particleCanvas", &RecordController::particleCanvas)
        .Field("voleEars", &RecordController::voleEars)
        .Field("progressBar", &RecordController::progressBar)
        .Field("clapperStarter", &RecordController::clapperStarter)
        .Field("clapper", &RecordController::clapper)
        .Field("settingsClapperController", &RecordController::settingsClapperController)
        .Field("tipsModalPrefab", &RecordController::tipsModalPrefab)
        .Field("settingsModal", &RecordController::settingsModal)
        .Field("volumeModal", &RecordController::volumeModal)
        .Field("useVolumeAlert", &RecordController::useVolumeAlert)
        .Field("tipsHasBeenOpened", &RecordController::tipsHasBeenOpened)
        .Field("rehearsalCountdownStarted", &RecordController::rehearsalCountdownStarted)
        .Field("screenRecorderController", &RecordController::screenRecorderController)
        .Field("continueVO", &RecordController::continueVO)
        .Field("timelineDirector", &RecordController::timelineDirector)
        .Field("timeLineVOAudioSource", &RecordController::timeLineVOAudioSource)
        .Field("volumeSlider", &RecordController::volumeSlider)
        .Field("startingVolume", &RecordController::startingVolume)
        .Field("micOnlyMinVolume", &RecordController::micOnlyMinVolume)
        .Field("micOnlyMaxVolume", &RecordController::micOnlyMaxVolume)
        .Field("musicMinVolume", &RecordController::musicMinVolume)
        .Field("musicMaxVolume", &RecordController::musicMaxVolume)
        .Method("SetRecordState", &RecordController::SetRecordState)
        .Method("SetState", &RecordController::SetState)
        .Method("StartRehearsal", &RecordController::StartRehearsal)
        .Method("ShowClapperStarter", &RecordController::ShowClapperStarter)
        .Method("ShowCountdown", &RecordController::ShowCountdown)
        .Method("ShowRecordCountdown", &RecordController::ShowRecordCountdown)
        .Method("StartDelayedRecording", &RecordController::StartDelayedRecording)
        .Method("ShowTips", &RecordController::ShowTips)
        .Method("HideTips", &RecordController::HideTips)
        .Method("ShowSettings", &RecordController::ShowSettings)
        .Method("HideSettings", &RecordController::HideSettings)
        .Method("PauseTimeline", &RecordController::PauseTimeline)
        .Method("ResumeTimeline", &RecordController::ResumeTimeline)
        .Method("AllowTipsReminder", &RecordController::AllowTipsReminder)
        .Method("CookieSkipButton", &RecordController::CookieSkipButton)
        .Method("HideOverlay", &RecordController::HideOverlay)
        .Method("SetBorderColor", &RecordController::SetBorderColor)
        .Method("VolumeSliderValueChange", &RecordController::VolumeSliderValueChange)
        .Method("UnMuteVOTrack", &RecordController::UnMuteVOTrack)
        .Method("DeletePrefs", &RecordController::DeletePrefs);
}

void RecordController::OnStart() {
    SetUpMusic();
    GameManager::instance()->isClapper = Prefs::IsClapperOn(settingsClapperController->onByDefault);
    clapper->UseStoredThreshold();
    SetUpScreen();
    // Subscribed before the camera routine starts, so that a signal raised early in the routine
    // still clears the overlay.
    screenRecorderController->cameraReady.Add(this, &RecordController::HideOverlay);
    StartRoutine(screenRecorderController->SetupCamera());
    Greet();
}

void RecordController::SetUpMusic() {
    audioSource = GetComponent<AudioSource>();
    // Taken before the slider is applied: the call below can lower the source's volume, and
    // reading it afterwards would make the reduced level the new maximum.
    musicMaxVolume = audioSource->volume;
    volumeSlider->onValueChanged.Add(this, &RecordController::VolumeSliderValueChange);
    Slider& slider = *volumeSlider;
    // Set without notifying, as the explicit call below applies the value once. With nothing
    // stored, startingVolume is used, and that call stores the slider's position for the next
    // visit.
    slider.SetValueWithoutNotify(
        Prefs::StoredStartingVolume(slider.minValue, slider.maxValue).value_or(startingVolume));
    VolumeSliderValueChange();
}

void RecordController::SetUpScreen() {
    SetPromptShown(false);
    colorBlocker->SetActive(true);
    voleEars->RequireComponent<CanvasGroup>().alpha = 0;
    skipButton->object().SetActive(false);
    waterMark->SetActive(false);
    invisibleCanvas->SetActive(true);
    // Returning from the results goes straight to the record panel; other visits begin with the
    // rehearsal panel.
    SetRecordState(PlayerData::ComingFromResults() ? RecordState::Ready : RecordState::Default);
    preview->object().SetActive(true);
    progressBar->RequireComponent<CanvasGroup>().alpha = 0;
    particleCanvas->SetActive(false);
    // RecordSequence mutes the voice on the timeline itself, so the mute could outlast a recording
    // and silence the next rehearsal.
    UnMuteVOTrack();
}

void RecordController::Greet() {
    // The exchange marks the alert as shown and yields the old value in one step: false on the
    // first call, so the alert opens, and true afterwards. With useVolumeAlert off, the flag is
    // not touched. The early return leaves the screen covered and the buttons unrevealed while the
    // alert is open.
    if (useVolumeAlert && !std::exchange(GameManager::instance()->VolumeAlertShown, true)) {
        return volumeModal->SetActive(true);
    }
    Destroy(volumeModal);
    AllowTipsReminder();
    StartRoutine(ShowButtonsWithDelay(false));
}

void RecordController::AllowTipsReminder() {
    tipsButton->RequireComponent<TipReminder>().SetEnabled(true);
    colorBlocker->RequireComponent<TweenAnimation>().Play();
    CookieSkipButton();
}

void RecordController::CookieSkipButton() {
    const bool isFirstVisit = Prefs::MarkVisit(Prefs::kFirstRehearsal);
    // A first-time visitor gets no way to skip until StartRehearsal turns the button on.
    skipButton->object().SetActive(!isFirstVisit);
    SoundManager::Say(Vo::kInstructions);
    // The tips open 2 seconds from here and their voice follows 1 second later, so it starts at
    // about 3 seconds.
    if (isFirstVisit) StartRoutine(DelayedTipsModal());
}

Routine RecordController::ShowButtonsWithDelay(bool delay) {
    co_await NextFrame();  // The buttons hide themselves as they start.
    for (const Ref<SceneObject>& button : {homeButton, tipsButton, settingsButton}) {
        button->RequireComponent<DelayedFadeButton>().EnableDelayedShow(delay);
    }
}

void RecordController::OnUpdate() {
    // While the rehearsal waits for claps, the prompt and the button follow the clap flag frame by
    // frame: switching claps off in the meantime swaps the prompt for the button.
    if (rehearsalCountdownStarted || currentState != RecordState::Rehearsal) return;
    SetRehearseButtonShown(!IsClapper());
    SetPromptShown(IsClapper());
}

void RecordController::SetRecordState(RecordState state) {
    // Both lists need an entry for each of the four states, in enum order; Ready, for example,
    // reads index 2. For a number outside the list, such as a bad one passed through SetState,
    // at() throws before currentState is touched.
    const auto index = static_cast<std::size_t>(state);
    SetBorderColor(borderColors.at(index));
    sectionTitleImage->sprite = titleSprites.at(index);
    currentState = state;
    switch (state) {
        case RecordState::Default: return EnterDefault();
        case RecordState::Rehearsal: return EnterRehearsal();
        case RecordState::Ready: return EnterReady();
        case RecordState::Recording: return EnterRecording();
    }
}

void RecordController::EnterDefault() {
    rehearsalPanel->SetActive(true);
    // Kept inactive until StartRehearsal, since activating it is what sets the rehearsal going.
    rehearsalSequence->SetActive(false);
    recordPanel->SetActive(false);
}

void RecordController::EnterRehearsal() {
    if (IsClapper()) {
        ShowClapperStarter();
        SoundManager::Say(Vo::kClapToRehearse);
    } else {
        StartRehearsal();
        SoundManager::Say(Vo::kRehearsalStarts);
    }
}

void RecordController::EnterReady() {
    volumeSlider->object().SetActive(true);
    logo->SetActive(false);
    continueVO->SetEnabled(false);
    timeLineVOAudioSource->mute = true;
    recordPanel->SetActive(true);
    recordTitle->SetActive(true);
    recordButton->object().SetActive(true);
    rehearsalPanel->SetActive(false);
    SetPromptShown(false);
}

void RecordController::EnterRecording() {
    // Tested first because both may already be gone, for instance when the state is entered twice.
    // Their whole objects go, and SetPromptShown makes the same test, so later calls to it do
    // nothing.
    if (clapperStarter) Destroy(clapperStarter->object());
    if (clapper) Destroy(clapper->object());
    // The microphone then hears the music from the speaker, where it must not drown the child.
    if (screenRecorderController->MicOnly()) SetMusicVolumeWithin(micOnlyMinVolume, micOnlyMaxVolume);
    waterMark->SetActive(true);
    homeButton->SetActive(false);
    recordButton->object().SetActive(false);
    recordTitle->SetActive(false);
}

void RecordController::SetPromptShown(bool shown) {
    if (clapperStarter) clapperStarter->object().SetActive(shown);
}

void RecordController::SetRehearseButtonShown(bool shown) {
    propDevice->SetActive(shown);
    rehearseButton->SetActive(shown);
}

void RecordController::ShowClapperStarter() {
    SetRehearseButtonShown(false);
    SetPromptShown(true);
    Log::Info("Show Clapper UI");
}

void RecordController::StartRehearsal() {
    // Nothing in this class clears this again, so OnUpdate leaves the prompt and the button alone
    // from here on.
    rehearsalCountdownStarted = true;
    volumeSlider->object().SetActive(true);
    SetRehearseButtonShown(false);
    rehearsalSequence->SetActive(true);
    skipButton->object().SetActive(true);
    SetPromptShown(false);
    SoundManager::PlaySingleSFX(Sfx::kButton);
}

void RecordController::ShowCountdown() {
    SoundManager::PlaySingleSFX(Sfx::kButton);
    Withdraw(tipsButton->RequireComponent<Button>());
    Withdraw(settingsButton->RequireComponent<Button>());
    if (IsClapper()) {
        ShowClapperStarter();
        SoundManager::Say(Vo::kClapToRecord);
    } else {
        ShowRecordCountdown();
    }
    Withdraw(*volumeSlider);
}

void RecordController::ShowRecordCountdown() {
    SetPromptShown(false);
    // Enabling the animator sets the sequence going; the timeline gets its Hold mode right after,
    // before the animation reaches ShowVideo, so the routine plays once.
    recordSequence->RequireComponent<Animator>().SetEnabled(true);
    recordSequence->RequireComponent<RecordSequence>().SetupTimeline();
    SoundManager::Say(Vo::kRecordCountdown);
}

Routine RecordController::RecordingDelay() {
    // The state changes first, so the buttons are gone, and any lowering of the music is done, a
    // quarter of a second before the capture begins.
    SetRecordState(RecordState::Recording);
    co_await Seconds(kRecordingDelay);
    screenRecorderController->StartRecording();
}

void RecordController::ShowTips(bool) {
    // An open panel blocks a second one, whether from a double tap or from the delayed first-visit
    // opening when the user was quicker.
    if (tipsModal) return;
    SoundManager::PlaySingleSFX(Sfx::kButton);
    tipsModal = Clone(*tipsModalPrefab);
    // TipReminder reads this after its wait and then keeps quiet.
    tipsHasBeenOpened = true;
    SoundManager::Hush();
    StartRoutine(DelayedVOInstructions());
}

Routine RecordController::DelayedTipsModal() {
    co_await Seconds(kFirstTipsDelay);
    ShowTips(false);
}

Routine RecordController::DelayedVOInstructions() { return SoundManager::SayAfter(kTipsVoiceDelay, Vo::kTips); }

void RecordController::ShowSettings() {
    SoundManager::PlaySingleSFX(Sfx::kButton);
    if (settingsModal) settingsModal->SetActive(true);
}

void RecordController::VolumeSliderValueChange() {
    SetMusicVolumeWithin(musicMinVolume, musicMaxVolume);
    // The slider's position is stored, not the resulting volume, so it stays valid if the music
    // range differs next time.
    StoredSettings::SetFloat(Prefs::kStartingVolume, volumeSlider->value());
    StoredSettings::Flush();
}

void RecordController::SetMusicVolumeWithin(float min, float max) {
    const Slider& slider = *volumeSlider;
    // With a linear remap and a slider from 0 to 1, a position of 0.5 gives 0.55 in a range of 0.1
    // to 1, but about 0.11 in the microphone range of 0.025 to 0.2. The slider is not moved and
    // nothing is stored here, so the user's choice survives the quieter recording.
    audioSource->volume = Utils::RemapFloat(slider.value(), slider.minValue, slider.maxValue, min, max);
}

void RecordController::UnMuteVOTrack() { PerformanceSequence::SetVoiceMuted(*timelineDirector, false); }

}  // namespace SigilIDCreator
