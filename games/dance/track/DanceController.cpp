/*
 * Tracks which of four buttons is selected and keeps their pictures, the invitation of empty slots
 * and the idle music in step with it. A press comes in through DanceSelect. buttonReset clears
 * only what is visible, and the other commands combine it with the fields they need cleared.
 * currentAnimation is only ever set to kEmptySlot here; a dance gets into it from outside, and
 * slots and drags read it.
 */
#include "games/dance/track/DanceController.h"

#include "games/dance/audio/AudioController.h"
#include "games/dance/audio/CheckInputStatus.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/track/DanceTrackView.h"

namespace Tressol::Nivra::DanceTracks {

void DanceController::Describe(engine::Type<DanceController>& type) {
    type.Field("view", &DanceController::view)
        .Field("danceButton1", &DanceController::danceButton1)
        .Field("danceButton2", &DanceController::danceButton2)
        .Field("danceButton3", &DanceController::danceButton3)
        .Field("danceButton4", &DanceController::danceButton4)
        .Field("checkInputStatus", &DanceController::checkInputStatus)
        .Field("isRecording", &DanceController::isRecording)
        .Alias("IsRecording", "isRecording")
        .Field("currentAnimation", &DanceController::currentAnimation)
        .Alias("CurrentAnimation", "currentAnimation")
        .Method("DanceSelect", &DanceController::DanceSelect)
        .Method("buttonReset", &DanceController::buttonReset)
        .Method("ClearActiveToggle", &DanceController::ClearActiveToggle)
        .Method("isPlaying", &DanceController::isPlaying)
        .Method("isPaused", &DanceController::isPaused)
        .Method("isOff", &DanceController::isOff)
        .Method("isCurrentDance", &DanceController::isCurrentDance);
}

// Overrides whatever content gave this described field.
void DanceController::OnStart() { isRecording = false; }

void DanceController::DanceSelect(int button) {
    EventManager::TriggerEvent(Events::kDanceSelected);
    checkInputStatus->ResetCountDown();
    // Clears the old look before the choice below; previousDance survives it, so the comparison
    // still sees the last press.
    buttonReset();

    // A second press of the same button deselects: 2 then 2 ends with kNoButton, so a third 2
    // selects again.
    if (button == previousDance) {
        currentAnimation = kEmptySlot;
        currentDance = CurrentDance::Dance0;
        previousDance = kNoButton;
        return;
    }
    // The range check keeps the cast within Dance1 to Dance4 and the array index within 0 to 3:
    // button 3 gives Dance3 and index 2.
    const bool exists = button >= 1 && button <= std::ssize(buttons());
    if (exists) currentDance = static_cast<CurrentDance>(button);
    previousDance = button;
    buttons()[exists ? button - 1 : 0]->HighLighted();
    view->SetHighlightBlocks(true);
}

void DanceController::buttonReset() {
    view->SetHighlightBlocks(false);
    for (const engine::Ref<UI::SwapUI>& button : buttons()) button->NormalState();
}

void DanceController::ClearActiveToggle() {
    currentAnimation = kEmptySlot;
    // Buttons count from 1, so 0 matches none of them and the next press of any button selects.
    previousDance = 0;
    buttonReset();
}

void DanceController::SetDanceSwapUI(UI::SwapUI& first, UI::SwapUI& second, UI::SwapUI& third, UI::SwapUI& fourth) {
    danceButton1 = first;
    danceButton2 = second;
    danceButton3 = third;
    danceButton4 = fourth;
}

void DanceController::isPlaying() {
    isOff();
    // isOff leaves this alone. It is forgotten here so that the next press selects, even on the
    // button chosen before.
    previousDance = kNoButton;
    isRecording = true;
    Audio::AudioController::Instance()->MuteAudioSource(Audio::Source::idleMusic);
}

void DanceController::isPaused() {
    isRecording = false;
    currentAnimation = kEmptySlot;
    Audio::AudioController::Instance()->UnmuteAudioSource(Audio::Source::idleMusic);
}

void DanceController::isOff() {
    buttonReset();
    currentDance = CurrentDance::Dance0;
}

bool DanceController::isCurrentDance(CurrentDance button) {
    if (button != currentDance) return false;
    currentAnimation = kEmptySlot;
    return true;
}

}  // namespace Tressol::Nivra::DanceTracks
