/*
 * Fills in and opens the lose screen according to why the race was lost. Show maps the reason to
 * one of three layouts, switches the matching rings on and the others off, and sets two lines of
 * text. For a race lost to the opponent it leaves the texts and portraits to ShowPilots, which
 * reads the current opponent and the chosen pilot.
 */
#include "games/airracer/results/EndRaceLoseUIController.h"

#include "games/airracer/menus/Controls.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/Roster.h"

namespace TQVarlowRacer {

using namespace engine;

void EndRaceLoseUIController::Describe(engine::Type<EndRaceLoseUIController>& type) {
    type.Field("raceManager", &EndRaceLoseUIController::raceManager)
        .Field("opponentLine1_txt", &EndRaceLoseUIController::opponentLine1_txt)
        .Field("opponentLine2_txt", &EndRaceLoseUIController::opponentLine2_txt)
        .Field("playerImage", &EndRaceLoseUIController::playerImage)
        .Field("opponentImage", &EndRaceLoseUIController::opponentImage)
        .Field("gateSpritePrefab", &EndRaceLoseUIController::gateSpritePrefab)
        .Field("shieldSpritePrefab", &EndRaceLoseUIController::shieldSpritePrefab)
        .Field("missedGateCopy", &EndRaceLoseUIController::missedGateCopy)
        .Field("crashedCopy", &EndRaceLoseUIController::crashedCopy)
        .Field("playerRing", &EndRaceLoseUIController::playerRing)
        .Field("opponentRing", &EndRaceLoseUIController::opponentRing)
        .Field("vsGO", &EndRaceLoseUIController::vsGO)
        .Field("missedGateRing", &EndRaceLoseUIController::missedGateRing)
        .Field("crashedRing", &EndRaceLoseUIController::crashedRing);
}

void EndRaceLoseUIController::Show(EndRaceReason lostType) {
    const bool crashed = lostType == EndRaceReason::Crashed;
    const bool missedRings = lostType == EndRaceReason::MissedRings;
    // Taken as the remainder, so a reason other than Crashed or MissedRings also gets the layout
    // with both pilots.
    const bool outflown = !crashed && !missedRings;
    crashedRing->SetActive(crashed);
    missedGateRing->SetActive(missedRings);
    for (const Ref<SceneObject>& part : {playerRing, opponentRing, vsGO}) part->SetActive(outflown);
    if (outflown) {
        ShowPilots();
    } else {
        // Replaces the whole text, placeholder included, unlike ShowPilots, which needs the
        // placeholders still in the labels.
        opponentLine1_txt->text = crashed ? crashedCopy : missedGateCopy;
        opponentLine2_txt->text = crashed ? "CRASHED" : "GATES";
    }
    // Comes last, so the screen appears with its layout and texts already in place.
    object().SetActive(true);
}

void EndRaceLoseUIController::ShowPilots() {
    const OpponentData& opponent = RaceManager::CurrentOpponent();
    // The company placeholder is filled from the opponent's title.
    FillIn(*opponentLine1_txt, "[OPPONENT_COMPANY]", opponent.title);
    FillIn(*opponentLine2_txt, "[OPPONENT_NAME]", opponent.name);
    ShowNative(*opponentImage, opponent.unlockedImage);
    ShowNative(*playerImage, ChosenPilot().profileImage);
}

}  // namespace TQVarlowRacer
