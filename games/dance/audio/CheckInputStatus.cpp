/*
 * Counts the seconds since the last touch event and asks for a spoken reminder when INACTIVETIME
 * is reached. The event from DragAndDrop sets the count back while this component is enabled.
 */
#include "games/dance/audio/CheckInputStatus.h"

#include "games/dance/track/DragAndDrop.h"
#include "platform/core/Time.h"

namespace Tressol::Nivra::UI {

void CheckInputStatus::Describe(engine::Type<CheckInputStatus>& type) {
    type.Field("audioPrompts", &CheckInputStatus::audioPrompts)
        .Field("nivraInactivePrompts", &CheckInputStatus::nivraInactivePrompts)
        .Field("isChecking", &CheckInputStatus::isChecking)
        .Method("ResetCountDown", &CheckInputStatus::ResetCountDown)
        .Method("RunInActivePrompt", &CheckInputStatus::RunInActivePrompt)
        .Method("CountDownFreezer", &CheckInputStatus::CountDownFreezer);
}

void CheckInputStatus::OnEnable() { DragAndDrop::touchedInput->Add(this, &CheckInputStatus::ResetCountDown); }

void CheckInputStatus::OnDisable() { DragAndDrop::touchedInput->Remove(this, &CheckInputStatus::ResetCountDown); }

void CheckInputStatus::OnUpdate() {
    if (!isChecking) return;
    timer += engine::Time::Delta();
    if (timer < INACTIVETIME) return;
    // The count restarts even if AudioPrompts drops the reminder, so the next attempt comes a full
    // 20 seconds later.
    ResetCountDown();
    RunInActivePrompt();
}

void CheckInputStatus::RunInActivePrompt() { audioPrompts->PlayAudioPrompt(*nivraInactivePrompts); }

// This is a toggle, so calls must come in pairs: a second freeze would start the watch again. Time
// counted before the switch is discarded.
void CheckInputStatus::CountDownFreezer() {
    ResetCountDown();
    isChecking = !isChecking;
}

}  // namespace Tressol::Nivra::UI
