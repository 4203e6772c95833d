/*
 * Opens and runs the help overlay, and guards the wiping of progress. ShowConfirmation asks
 * through a dialog, and only its Yes reaches TrashProgress. Two smaller components enable the wipe
 * button and unlock the debug mode by repeated taps.
 */
#include "games/airracer/menus/Help.h"

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/menus/Controls.h"
#include "games/airracer/menus/DialogMessageController.h"
#include "games/airracer/shell/GameManager.h"

namespace TQVarlowRacer {

using namespace engine;

void HelpButtonController::Describe(engine::Type<HelpButtonController>& type) {
    type.Field("HelpOverlayPrefab", &HelpButtonController::HelpOverlayPrefab)
        .Method("ShowHelp", &HelpButtonController::ShowHelp);
}

void HelpButtonController::OnStart() { RequireComponent<Button>().onClick.Add(this, &HelpButtonController::ShowHelp); }

void HelpOverlayController::Describe(engine::Type<HelpOverlayController>& type) {
    type.Field("dialogMessagePrefab", &HelpOverlayController::dialogMessagePrefab)
        .Field("exitDialogMessage", &HelpOverlayController::exitDialogMessage)
        .Field("scrollSnap", &HelpOverlayController::scrollSnap)
        .Field("previousButton", &HelpOverlayController::previousButton)
        .Field("nextButton", &HelpOverlayController::nextButton)
        .Method("Close", &HelpOverlayController::Close)
        .Method("ShowConfirmation", &HelpOverlayController::ShowConfirmation)
        .Method("TrashProgress", &HelpOverlayController::TrashProgress);
}

void HelpOverlayController::OnStart() { AudioManager::Instance().PlaySFX("helpButton", true); }

void HelpOverlayController::OnUpdate() { EnableArrows(*scrollSnap, *previousButton, *nextButton); }

void HelpOverlayController::Close() {
    AudioManager::Instance().PlaySFX("backButton", true);
    Destroy(object());
}

void HelpOverlayController::ShowConfirmation() {
    // The callback is bound to this overlay, so accepting the dialog calls TrashProgress on it.
    DialogMessageController::Ask(*dialogMessagePrefab, exitDialogMessage,
                                 {this, &HelpOverlayController::TrashProgress});
}

void HelpOverlayController::TrashProgress() { GameManager::Instance()->ResetGameManager(); }

void TrashProgressController::Describe(engine::Type<TrashProgressController>& type) {
    type.Field("trashButton", &TrashProgressController::trashButton);
}

Routine TrashProgressController::EnableButton() {
    // Resumes a frame after the start, so progress is read then and not during OnStart.
    co_await NextFrame();
    // A chosen pilot counts as progress even before a race is won. The button is only ever enabled
    // here, so its disabled state has to come from the scene.
    if (Progress().HasWonFirstRace() || !Progress().playAs.empty()) trashButton->SetInteractable(true);
}

void DebuggerButton::Describe(engine::Type<DebuggerButton>& type) { type.Method("Tap", &DebuggerButton::Tap); }

void DebuggerButton::Tap() {
    constexpr int kTapsNeeded = 10;
    // The count rises before the test, so the ninth tap does nothing and the tenth sets the flag.
    // LevelSelectManager reads the flag in its OnStart, so its debug buttons follow at the next
    // start.
    if (++tapCount >= kTapsNeeded) GameManager::Instance()->debugMode = true;
}

}  // namespace TQVarlowRacer
