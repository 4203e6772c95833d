/*
 * Drives the overlay shown during a pause, and a hint object that switches itself on or off by
 * race progress. Enabling the overlay plays its sound and picks the debug buttons. From there the
 * methods close it, clone the help prefab, or load another scene. Leaving the race through Restart
 * passes through a dialog, which is handed ExitRace as its callback.
 */
#include "games/airracer/race/hud/PauseOverlayController.h"

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/menus/DialogMessageController.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/Roster.h"
#include "games/airracer/shell/SceneController.h"
#include "platform/audio/Audio.h"

namespace TQVarlowRacer {

using namespace engine;

void PauseOverlayController::Describe(engine::Type<PauseOverlayController>& type) {
    type.Field("HelpOverlayPrefab", &PauseOverlayController::HelpOverlayPrefab)
        .Field("exitRaceButton", &PauseOverlayController::exitRaceButton)
        .Field("dialogMessagePrefab", &PauseOverlayController::dialogMessagePrefab)
        .Field("exitDialogMessage", &PauseOverlayController::exitDialogMessage)
        .Field("debugButtons", &PauseOverlayController::debugButtons)
        .Field("originalThumbPos", &PauseOverlayController::originalThumbPos)
        .Method("Help", &PauseOverlayController::Help)
        .Method("Restart", &PauseOverlayController::Restart)
        .Method("ExitRace", &PauseOverlayController::ExitRace)
        .Method("Resume", &PauseOverlayController::Resume)
        .Method("Home", &PauseOverlayController::Home)
        .Method("PlaySFX", &PauseOverlayController::PlaySFX);
}

void PauseOverlayController::OnEnable() {
    AudioManager::Instance().PlaySFX("pause", true);
    // Worked out at each enabling, so a change of debugMode or race state shows at the next pause.
    // Both conditions must hold.
    debugButtons->SetActive(IsRaceInProgress() && GameManager::Instance()->debugMode);
}

// The pause flag belongs to Audio, not to this object, so it would outlast the overlay and could
// keep the next scene silent.
void PauseOverlayController::OnDestroy() { Audio::SetPaused(false); }

void PauseOverlayController::Restart() {
    // Nothing is stopped or loaded here. That waits until the dialog calls ExitRace, which goes to
    // level select.
    DialogMessageController::Ask(*dialogMessagePrefab, exitDialogMessage, {this, &PauseOverlayController::ExitRace});
}

void PauseOverlayController::ExitRace() {
    AudioManager::Instance().StopAllAudio();
    SceneController::LoadScene(SceneName::LevelSelect);
}

void PauseOverlayController::Home() { SceneController::LoadScene(SceneName::Landing); }

void PauseOverlayController::PlaySFX() { AudioManager::Instance().PlaySFX("defaultButton", true); }

void HoldThumbCallout::Describe(engine::Type<HoldThumbCallout>& type) {
    type.Field("isiPhone", &HoldThumbCallout::isiPhone).Method("ShouldShow", &HoldThumbCallout::ShouldShow);
}

void HoldThumbCallout::ShouldShow() {
    // A default CupLevelPair stands for the first race. The result is passed to SetActive either
    // way, so calling this again also hides a hint that is no longer due.
    object().SetActive(RaceManager::CurrentRace() == CupLevelPair{} && !Progress().HasWonFirstRace());
}

}  // namespace TQVarlowRacer
