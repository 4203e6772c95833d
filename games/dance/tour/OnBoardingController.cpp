/*
 * Runs the tour as a row of steps. SwitchToStep drops what the old step waited for, then
 * SetupScreen raises the new step's event, fills the bubble, speaks, points, and starts both a
 * listener and a reminder. When the awaited event comes, OnStepComplete plays praise and NextStep
 * goes round again, until the index passes the last step and the tour closes. CurrentStep is the
 * shared state: listeners, highlights and clips are all looked up through it, so clean-up for a
 * step must run before it changes.
 */
#include "games/dance/tour/OnBoardingController.h"

#include "container/Debug.h"
#include "games/dance/audio/AudioController.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/tour/UIHighlightingEffect.h"
#include "games/dance/track/DanceController.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace Tressol::Nivra::Managers {
namespace {

using Audio::AudioController;
using Audio::Source;
using UI::UIHighlightingEffect;

constexpr int FOREGROUND_SORT_ORDER = 3;
constexpr float INACTIVE_TIME_LIMIT = 6;
constexpr float kBreathAfterPraise = 0.1f;

std::vector<engine::Ref<UIHighlightingEffect>> HighlightsOf(const OnboardingData& step) {
    // Inactive children count too: PointAt starts the highlights before BringObjectIntoFocus
    // switches the element on.
    if (!step.spotlightPosition) return {};
    return step.spotlightPosition->object().GetComponentsInChildren<UIHighlightingEffect>(engine::Inactive::Include);
}

void StopHighlights(const std::vector<engine::Ref<UIHighlightingEffect>>& effects) {
    for (const auto& effect : effects) effect->StopAnimation();
}

// The tour speaks on a source of its own, which OpenOnboarding leaves out of its muting.
void Say(engine::Ref<engine::AudioClip> clip) { AudioController::Instance()->PlayClip(clip, Source::onboarding); }

}  // namespace

void OnboardingData::Describe(engine::Type<OnboardingData>& type) {
    type.Field("FriendlyName", &OnboardingData::FriendlyName)
        .Field("spotlightPosition", &OnboardingData::spotlightPosition)
        .Field("secondarySpotlight", &OnboardingData::secondarySpotlight)
        .Field("pointerPosition", &OnboardingData::pointerPosition)
        .Field("tooltipHoldingRect", &OnboardingData::tooltipHoldingRect)
        .Field("helpDialogue", &OnboardingData::helpDialogue)
        .Field("helpAudio", &OnboardingData::helpAudio)
        .Field("CompleteAudioOptions", &OnboardingData::CompleteAudioOptions)
        .Field("InactivePrompt", &OnboardingData::InactivePrompt)
        .Field("OnStepEvent", &OnboardingData::OnStepEvent)
        .Field("EventCompleteName", &OnboardingData::EventCompleteName);
}

void OnBoardingController::Describe(engine::Type<OnBoardingController>& type) {
    using Self = OnBoardingController;
    type.Field("Screens", &Self::Screens)
        .Field("pointer", &Self::pointer)
        .Field("dialogue", &Self::dialogue)
        .Field("onClose", &Self::onClose)
        .Field("danceController", &Self::danceController)
        .Field("CurrentStep", &Self::CurrentStep)
        .Field("isOnBoarding", &Self::isOnBoarding)
        .Method("OpenOnboarding", &Self::OpenOnboarding)
        .Method("CloseOnboarding", &Self::CloseOnboarding)
        .Method("SwitchToStep", &Self::SwitchToStep)
        .Method("NextStep", &Self::NextStep)
        .Method("BringObjectIntoFocus", &Self::BringObjectIntoFocus);
}

void OnBoardingController::OpenOnboarding() {
    // On a restart the highlights of the step under way must stop here, while CurrentStep still
    // names it; SwitchToStep does not stop them.
    if (isOnBoarding && IsAtAStep()) StopHighlights(HighlightsOf(activeScreen()));
    object().SetActive(true);
    SwitchToStep(0);
    // Going on with no steps would mute the sources after CloseOnboarding had already unmuted
    // them, and leave isOnBoarding set.
    if (Screens.empty()) return;  // It has closed again.

    isOnBoarding = true;
    for (Source source : {Source::idleMusic, Source::voiceFX, Source::prompt})
        AudioController::Instance()->MuteAudioSource(source);
}

void OnBoardingController::CloseOnboarding() {
    isOnBoarding = false;
    AudioController& audio = *AudioController::Instance();
    // While a dance is being recorded the idle music stays muted; the other two sources come back
    // regardless.
    if (!danceController->isRecording) audio.UnmuteAudioSource(Source::idleMusic);
    audio.UnmuteAudioSource(Source::voiceFX);
    audio.UnmuteAudioSource(Source::prompt);

    object().SetActive(false);
    audio.StopClip(Source::onboarding);
    StopWaiting();
    // Raised after the flag, the sources and the waiting are cleared, so a handler finds
    // isOnBoarding false.
    onClose.Raise();

    // A step that is left keeps its canvas in front, so every step's spotlight is put back here,
    // not just the current one's.
    for (const OnboardingData& step : Screens) {
        if (!step.spotlightPosition) continue;
        if (const auto canvas = engine::Canvas::Of(step.spotlightPosition->object())) canvas->overrideSorting = false;
    }
    StopHighlights(engine::FindComponents<UIHighlightingEffect>());
}

void OnBoardingController::SwitchToStep(int step) {
    // Must come before CurrentStep changes, because the listener is removed under the current
    // step's event name. Going from step 2 to 3, it is step 2's event that has to be dropped.
    StopWaiting();
    CurrentStep = step;
    AudioController::Instance()->StopClip(Source::onboarding);
    if (step < 0) return;
    // With five steps, NextStep from step 4 gives 5, which is no step, and the tour closes.
    // CurrentStep then stays at 5 until the tour is opened again.
    if (!IsAtAStep()) return CloseOnboarding();
    SetupScreen(activeScreen());
}

void OnBoardingController::SetupScreen(const OnboardingData& step) {
    step.OnStepEvent.Raise();
    ShowBubble(step);
    if (step.helpAudio) Say(step.helpAudio);
    PointAt(step);
    EventManager::StartListening(step.EventCompleteName, {this, &OnBoardingController::OnStepComplete});
    StartRoutine(iQueuePromptAudio());
}

void OnBoardingController::ShowBubble(const OnboardingData& step) {
    dialogue->object().SetActive(!step.helpDialogue.empty());
    // A step with no event to wait for can only be left by the button, so the button shows for
    // just those steps.
    dialogue->EnableSkip(step.EventCompleteName.empty());
    dialogue->UpdateText(step.helpDialogue);
    if (step.tooltipHoldingRect) dialogue->UpdatePosition(*step.tooltipHoldingRect);
}

void OnBoardingController::PointAt(const OnboardingData& step) {
    if (!step.spotlightPosition) return pointer->HidePointer();
    for (const auto& effect : HighlightsOf(step)) effect->StartAnimation();
    BringObjectIntoFocus(*step.spotlightPosition);
    pointer->SetSourceObject(*step.spotlightPosition, step.secondarySpotlight);
    pointer->SetOrientation(step.pointerPosition);
}

void OnBoardingController::BringObjectIntoFocus(engine::RectTransform& element) {
    element.object().SetActive(true);
    // The element must have a canvas to be found here, as the result is used at once.
    engine::Canvas& canvas = *engine::Canvas::Of(element.object());
    canvas.overrideSorting = true;
    canvas.sortingOrder = FOREGROUND_SORT_ORDER;
}

// Reminds the child once per step. The wait counts from the start of the help clip: a 4 second
// clip gives a prompt after 10 seconds, no clip after 6. If a recording is under way at that
// moment the prompt is skipped, not put off.
engine::Routine OnBoardingController::iQueuePromptAudio() {
    const engine::Ref<engine::AudioClip> help = activeScreen().helpAudio;
    co_await engine::Seconds((help ? help->length() : 0) + INACTIVE_TIME_LIMIT);

    if (activeScreen().InactivePrompt.empty()) {
        Debug::Log("No audio prompt to play");
    } else if (!danceController->isRecording) {
        Say(engine::Random::Pick(activeScreen().InactivePrompt));
        Debug::Log("Playing prompt...");
    }
}

void OnBoardingController::OnStepComplete() {
    StopHighlights(HighlightsOf(activeScreen()));
    // Dropping the listener keeps a repeated event from completing the step twice. It also stops
    // all routines, so the completion routine must start after it.
    StopWaiting();
    StartRoutine(iStepCompleted());
}

engine::Routine OnBoardingController::iStepCompleted() {
    if (!activeScreen().CompleteAudioOptions.empty()) {
        const engine::Ref<engine::AudioClip> praise = engine::Random::Pick(activeScreen().CompleteAudioOptions);
        Say(praise);
        // SwitchToStep cuts off the tour's voice, so the praise has to finish first: a 2 second
        // clip holds the step for 2.1 seconds.
        co_await engine::Seconds(praise->length() + kBreathAfterPraise);
    }
    // Without praise this is the only wait, and it keeps the step from changing while its event is
    // still being raised.
    co_await engine::EndOfFrame();
    // NextStep stops all routines, this one included, so nothing may be put after it.
    NextStep();
}

void OnBoardingController::StopWaiting() {
    RemoveListeners();
    StopAllRoutines();
}

void OnBoardingController::RemoveListeners() {
    // Before the first step or past the last there is nothing to remove, and activeScreen would
    // throw on the index.
    if (!IsAtAStep()) return;
    EventManager::StopListening(activeScreen().EventCompleteName, {this, &OnBoardingController::OnStepComplete});
}

}  // namespace Tressol::Nivra::Managers
