/*
 * Settles a won race: it compares the time with the best one, unlocks the next race, grants a cup
 * prize when one is due, and opens the matching panel. Show runs these steps in a fixed order,
 * because the prize decision depends on progress both before and after the unlock. It also stores
 * the next race, which PlayNext later uses. Both controllers share ShowTime for their time labels.
 */
#include "games/airracer/results/EndRaceWinUIController.h"

#include <algorithm>

#include "games/airracer/race/RaceManager.h"
#include "games/airracer/race/hud/Meters.h"
#include "games/airracer/results/WinPanels.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/PlayerProgress.h"
#include "games/airracer/shell/SceneController.h"
#include "games/airracer/shell/Utils.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kBurstHeight = 3;

void ShowTime(const RaceManager& race, Text& timerText, Text& yourTimeText) {
    const float time = race.raceTimer->GetTime();
    // A reference into the player's progress, so the assignment below changes the record itself.
    float& best = Progress().Race(RaceManager::CurrentRace()).bestTime;
    // A best time of 0 or less means that none is recorded yet. An equal time is not a new best,
    // and the label then keeps its existing text.
    if (best <= 0 || best > time) {
        yourTimeText.text = "NEW BEST TIME!";
        best = time;
    }
    timerText.text = Utils::ConvertTimeToString(time);
}

/// Whether winning this race earns its cup's prize. A cup no longer than the last one can be won again and again.
bool IsPrizeAtStake(CupLevelPair race, UnlockType prize) {
    if (!RaceManager::IsLastRaceInCup()) return false;
    if (prize == UnlockType::Ship && Progress().QFinUnlocked) return false;
    // If the last cup has 3 levels, a final race with levelNum 3 counts as long and one with
    // levelNum 2 does not.
    const bool isLongCup = race.levelNum >= std::ssize(Roster().cups.back()->levels);
    // For a long cup, an unlocked next cup means that the prize has been won before. The next cup
    // is looked up just in that case, as at() throws past the end.
    return !(isLongCup && Progress().cups.at(race.cupNum + 1).unlocked);
}

void Award(UnlockType prize) {
    if (prize == UnlockType::Ship) {
        // The ship is selected as soon as it is won. A part is merely unlocked here and is fitted
        // later by EquipNewPart.
        Progress().QFinUnlocked = Progress().QFinSelected = true;
    } else {
        int& unlocked = Progress().Parts(prize).unlockedAmount;
        // Capping before adding keeps the result at or below kLastPart: at kLastPart it drops by
        // one and comes back to the same value.
        unlocked = std::min(unlocked, kLastPart - 1) + 1;
    }
    SaveProgress();
}

}  // namespace

void EndRaceWinUIController::Describe(engine::Type<EndRaceWinUIController>& type) {
    type.Field("raceManager", &EndRaceWinUIController::raceManager)
        .Field("endRaceCupWonController", &EndRaceWinUIController::endRaceCupWonController)
        .Field("endRaceSingleRaceController", &EndRaceWinUIController::endRaceSingleRaceController)
        .Field("timerText", &EndRaceWinUIController::timerText)
        .Field("yourTimeText", &EndRaceWinUIController::yourTimeText)
        .Field("selectParticleEffectPrefab", &EndRaceWinUIController::selectParticleEffectPrefab)
        .Method("Show", &EndRaceWinUIController::Show)
        .Method("DisplayTimer", &EndRaceWinUIController::DisplayTimer)
        .Method("PlayNext", &EndRaceWinUIController::PlayNext)
        .Method("PlayParticleEffect", &EndRaceWinUIController::PlayParticleEffect);
}

void EndRaceWinUIController::OnCreate() {
    endRaceCupWonController->object().SetActive(false);
    endRaceSingleRaceController->object().SetActive(false);
}

void EndRaceWinUIController::Show() {
    PlayerProgress& progress = *GameManager::Instance()->playerProgress;
    const CupLevelPair race = RaceManager::CurrentRace();
    const UnlockType prize = Roster().Cup(race.cupNum).unlockItem->type;
    // Must be read before UnlockNext, which would otherwise make a newly opened race look as if it
    // had been open already. The prize check below comes first for the same reason.
    const bool wasNextUnlocked = progress.data.Race(progress.GetNextRace(race.cupNum, race.levelNum)).unlocked;
    const bool isPrizeAtStake = IsPrizeAtStake(race, prize);

    DisplayTimer();
    // OnCreate hides both panels, so this object has to be active and set up before one of them is
    // shown.
    object().SetActive(true);
    nextCupLevelPair = progress.UnlockNext(race.cupNum, race.levelNum);

    // Checked after UnlockNext, so it sees the cup of the next race as this win leaves it.
    if (isPrizeAtStake && progress.data.cups.at(nextCupLevelPair.cupNum).unlocked) {
        Award(prize);
        endRaceCupWonController->Show(race);
        // The panel not in use is destroyed, so Show can serve just one win in a scene.
        Destroy(endRaceSingleRaceController->object());
    } else {
        const bool isShipCup = prize == UnlockType::Ship;
        // For a ship cup the last flag stays false, because the panel would otherwise hide the
        // label that carries its closing message.
        endRaceSingleRaceController->Show(race, nextCupLevelPair, isShipCup, !isShipCup && wasNextUnlocked);
        Destroy(endRaceCupWonController->object());
    }
}

void EndRaceWinUIController::DisplayTimer() { ShowTime(*raceManager, *timerText, *yourTimeText); }

void EndRaceWinUIController::PlayNext() {
    // Set before the load, so the new scene finds the next race as the current one. Show must have
    // run first to fill in nextCupLevelPair.
    RaceManager::CurrentRace() = nextCupLevelPair;
    SceneController::LoadScene(SceneName::Race);
}

void EndRaceWinUIController::PlayParticleEffect() { BurstBeforeCamera(*selectParticleEffectPrefab, kBurstHeight); }

void EndRaceUIController::Describe(engine::Type<EndRaceUIController>& type) {
    type.Field("raceManager", &EndRaceUIController::raceManager)
        .Field("timerText", &EndRaceUIController::timerText)
        .Field("yourTimeText", &EndRaceUIController::yourTimeText)
        .Method("DisplayTimer", &EndRaceUIController::DisplayTimer);
}

void EndRaceUIController::DisplayTimer() { ShowTime(*raceManager, *timerText, *yourTimeText); }

}  // namespace TQVarlowRacer
