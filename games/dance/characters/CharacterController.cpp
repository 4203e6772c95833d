/*
 * Drives the dancing from a countdown: OnUpdate runs it down, Beat moves to the next slot, and
 * PlayAnimation sets the animator triggers when the dance changes. A held record button overwrites
 * the current slot on the way. Playing needs a track from SetPlayTrack and a beat length from
 * UpdateCurrentConfig, which OnCreate calls once and which must be called again after stageIndex
 * changes.
 */
#include "games/dance/characters/CharacterController.h"

#include "games/dance/audio/AudioController.h"
#include "games/dance/characters/LiveRecordVisual.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/tour/OnBoardingController.h"
#include "games/dance/track/DanceTrackView.h"
#include "platform/animation/Animator.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace Tressol::Nivra::Characters {
namespace {

using DanceTracks::kNoDance;
using DanceTracks::TRACKLENGTH;

// Slots count from 0, so this is the third one.
constexpr int kSlotThatEndsTheToursWait = 2;
constexpr float kLeastShareLeftToBegin = 0.7f;

}  // namespace

void CharacterController::Describe(engine::Type<CharacterController>& type) {
    using Self = CharacterController;
    // StageIndex is a second name for the same field, so content may use either spelling.
    type.Field("isPlaying", &Self::isPlaying)
        .Field("stageIndex", &Self::stageIndex)
        .Alias("StageIndex", "stageIndex")
        .Field("stopAnim", &Self::stopAnim)
        .Field("Character1", &Self::Character1)
        .Field("Character2", &Self::Character2)
        .Field("Character3", &Self::Character3)
        .Field("characterTrackAll", &Self::characterTrackAll)
        .Field("trackConfig", &Self::trackConfig)
        .Field("sequenceUI", &Self::sequenceUI)
        .Field("recordUI", &Self::recordUI)
        .Field("playButton", &Self::playButton)
        .Field("pauseButton", &Self::pauseButton)
        .Field("characterButton1", &Self::characterButton1)
        .Field("characterButton2", &Self::characterButton2)
        .Field("characterButton3", &Self::characterButton3)
        .Field("characterButtonAll", &Self::characterButtonAll)
        .Field("gameData", &Self::gameData)
        .Field("trackView", &Self::trackView)
        .Field("liveRecordVisual", &Self::liveRecordVisual)
        .Field("onBoardingController", &Self::onBoardingController)
        .Field("AnimSpeedTime", &Self::AnimSpeedTime)
        .Field("OffSetTime", &Self::OffSetTime)
        .Field("BarCounter", &Self::BarCounter)
        .Method("UpdateCurrentConfig", &Self::UpdateCurrentConfig)
        .Method("SetPlayTrack", &Self::SetPlayTrack)
        .Method("UpdateTimeLine", &Self::UpdateTimeLine)
        .Method("OnPaused", &Self::OnPaused)
        .Method("StartNewLoop", &Self::StartNewLoop)
        .Method("SyncDancing", &Self::SyncDancing)
        .Method("PlayAnimation", &Self::PlayAnimation)
        .Method("StopAnimation", &Self::StopAnimation)
        .Method("HandleRecordButtonDown", &Self::HandleRecordButtonDown)
        .Method("HandleRecordButtonUp", &Self::HandleRecordButtonUp)
        .Method("buttonReset", &Self::buttonReset);
}

void CharacterController::SetCharacters(engine::SceneObject& first, engine::SceneObject& second,
                                        engine::SceneObject& third) {
    Character1 = first;
    Character2 = second;
    Character3 = third;
}

void CharacterController::UpdateCurrentConfig() {
    trackConfig = gameData->trackConfigs.at(stageIndex);
    // TrackTime covers one pass over the track, so its share per slot is the length of a beat. The
    // running beat starts over at full length.
    timer = waitTime = trackConfig->TrackTime / TRACKLENGTH;
}

void CharacterController::SetPlayTrack(DanceTracks::DanceTrack& track) {
    // Forgetting the last dance makes PlayAnimation set the trigger even when the new track begins
    // with the dance that ran before.
    sequencePrevCount = kNoDance;
    characterTrackAll = track;
    isPlaying = true;
    PlayAnimation();
}

void CharacterController::UpdateTimeLine() { Rewind(true); }

void CharacterController::OnPaused() {
    loopCount = 0;
    // The record buttons are about to be hidden, so one that is held would never report its release.
    heldButtonIndex = kNoDance;
    // The stop trigger does not touch sequencePrevCount. It is SetPlayTrack that clears it, so
    // that the same dance can start again afterwards.
    StopAnimation();
    Audio::AudioController::Instance()->StopStageAudio(gameData->music.at(stageIndex));
    Rewind(false);
}

// Shared by starting and pausing; the flag alone decides which controls show. Play and pause
// buttons are opposites, and the record buttons appear only while playing. A full beat is set, so
// the first slot lasts as long as the others.
void CharacterController::Rewind(bool playing) {
    isPlaying = playing;
    sequenceCount = 0;
    timer = waitTime;
    liveRecordVisual->pos = 0;
    sequenceUI->SetActive(true);
    playButton->SetActive(!playing);
    pauseButton->SetActive(playing);
    recordUI->SetActive(playing);
    if (characterTrackAll) trackView->ViewCurrentTrack(*characterTrackAll);
}

void CharacterController::OnUpdate() {
    if (!isPlaying) return;
    timer -= engine::Time::Delta();
    // At most one beat passes per frame. After a frame longer than a beat the timer stays at or
    // below zero, and the following frames catch up.
    if (timer <= 0) Beat();
    // This comes after Beat, so a held button writes into the slot just entered and not the one
    // just left.
    LiveRecordUpdate();
}

// With a beat of 0.5 seconds and the timer at -0.03, the next beat is due in 0.47 seconds.
void CharacterController::Beat() {
    timer += waitTime;  // The overshoot is kept, so the beats do not drift.
    // The last slot is TRACKLENGTH - 1, and the beat after it goes back to slot 0 instead of
    // reading past the track.
    if (sequenceCount >= TRACKLENGTH - 1) {
        StartNewLoop();
    } else if (++sequenceCount == kSlotThatEndsTheToursWait && onBoardingController->isOnBoarding) {
        EventManager::TriggerEvent(Events::kLoopCompleted);
    }
    // While a button is held, the slot may still contain its old dance. LiveRecordUpdate replaces
    // it later in this frame and starts the new one.
    if (!IsRecordButtonHeld()) PlayAnimation();
}

void CharacterController::StartNewLoop() {
    sequenceCount = 0;
    // With LOOPSYNCCOUNT at 5, the first four passes return here, and the end of the fifth
    // restarts the music and the count.
    if (++loopCount < LOOPSYNCCOUNT) return;
    SyncDancing();
    loopCount = 0;
}

void CharacterController::SyncDancing() {
    // Handing over the source that is already active stops it and plays it again in the next
    // frame.
    Audio::AudioController::Instance()->SwitchStageAudio(gameData->music.at(stageIndex));
}

void CharacterController::PlayAnimation() {
    const int dance = characterTrackAll->dances.at(sequenceCount);
    // Slots holding 3, 3, 5 set trigger "3" once and then "5", so a dance that spans several slots
    // is not restarted at each beat.
    if (std::exchange(sequencePrevCount, dance) == dance) return;
    for (const auto& character : {Character1, Character2, Character3}) PlayAnimationTrack(*character, dance);
}

void CharacterController::StopAnimation() {
    for (const auto& character : {Character1, Character2, Character3}) {
        StopPlayingAnimation(*character, engine::Strings::Of(stopAnim));
    }
}

void CharacterController::PlayAnimationTrack(engine::SceneObject& character, int dance) {
    character.RequireComponent<engine::Animator>().SetTrigger(engine::Strings::Of(dance));
}

void CharacterController::StopPlayingAnimation(engine::SceneObject& character, std::string_view trigger) {
    character.RequireComponent<engine::Animator>().SetTrigger(trigger);
}

void CharacterController::HandleRecordButtonDown(int dance) {
    // The first button held wins; pressing another has no effect until the first is released.
    if (!IsRecordButtonHeld()) heldButtonIndex = dance;
}

void CharacterController::LiveRecordUpdate() {
    if (!IsRecordButtonHeld()) return;
    // The exchange writes the held dance and returns the old one. When both are equal the slot is
    // already recorded, so the view is reloaded once per changed slot and not every frame.
    if (std::exchange(characterTrackAll->dances.at(sequenceCount), heldButtonIndex) == heldButtonIndex) return;
    PlayAnimation();
    trackView->ReloadTrack();
}

void CharacterController::HandleRecordButtonUp(int dance) {
    // Ignores the release of a button that lost to another one, and a release that arrives after
    // OnPaused has cleared the held dance.
    if (dance != heldButtonIndex) return;
    if (isPlaying && !PastLowerTimeThreshold()) PlayAnimation();
    trackView->SetSceneTrack();
    heldButtonIndex = kNoDance;
}

// The timer holds the time left, not the time passed. With a beat of 1 second, this turns true
// once less than 0.7 seconds remain, that is, after 0.3 seconds.
bool CharacterController::PastLowerTimeThreshold() const { return timer < kLeastShareLeftToBegin * waitTime; }

void CharacterController::buttonReset() {
    for (const auto& button : {characterButton1, characterButton2, characterButton3, characterButtonAll})
        button->NormalState();
}

}  // namespace Tressol::Nivra::Characters
