/*
 * Passes the cues of the start sequence on to what they concern. The gate puts a pilot's picture
 * straight into an image and sends its beeps to the AudioManager. The camera's cues go to the
 * RaceManager, which is told to set up the gate once the flight is over. Nothing is remembered
 * between calls, so the order comes entirely from whoever raises the cues.
 */
#include "games/airracer/race/StartingGate.h"

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/race/RaceManager.h"

namespace TQVarlowRacer {

using namespace engine;

void StartingGate::Describe(engine::Type<StartingGate>& type) {
    type.Field("playerImage", &StartingGate::playerImage)
        .Field("opponentImage", &StartingGate::opponentImage)
        .Field("dorvSprite", &StartingGate::dorvSprite)
        .Field("yemmSprite", &StartingGate::yemmSprite)
        .Field("OnOpen", &StartingGate::OnOpen)
        .Method("SetPlayer", &StartingGate::SetPlayer)
        .Method("SetOpponent", &StartingGate::SetOpponent)
        .Method("Open", &StartingGate::Open)
        .Method("Beep1", &StartingGate::Beep1)
        .Method("Beep2", &StartingGate::Beep2);
}

// Every name but kSecondPilot gets dorvSprite, an unknown one included, so a third pilot would
// need a case of its own.
void StartingGate::SetPlayer(std::string_view playerName) {
    playerImage->sprite = playerName == kSecondPilot ? yemmSprite : dorvSprite;
}

void StartingGate::Beep1() { AudioManager::Instance().PlaySFX("startingGateBeep1"); }

void StartingGate::Beep2() { AudioManager::Instance().PlaySFX("startingGateBeep2"); }

void CameraSpin::Describe(engine::Type<CameraSpin>& type) {
    type.Field("raceManager", &CameraSpin::raceManager)
        .Field("animator", &CameraSpin::animator)
        .Field("speedUp", &CameraSpin::speedUp)
        .Field("speedUpAmount", &CameraSpin::speedUpAmount)
        .Field("fireworksPrefab", &CameraSpin::fireworksPrefab)
        .Method("CameraSpinFinish", &CameraSpin::CameraSpinFinish)
        .Method("StartEngines", &CameraSpin::StartEngines)
        .Method("PlayFireworks", &CameraSpin::PlayFireworks);
}

// The gate is asked for here, at the end of the flight, so this cue has to fire for it to follow.
void CameraSpin::CameraSpinFinish() { raceManager->InitStartingGate(); }

void CameraSpin::StartEngines() {
    raceManager->StartEngines();
    AudioManager::Instance().PlaySFX("engineStart");
}

}  // namespace TQVarlowRacer
