/*
 * Gives the racer's tests one fixture that joins GoogleTest to the rig, starts the game from a
 * chosen record or race, and reads back what it saved.
 */
#pragma once

#include <gmock/gmock.h>

#include "games/airracer/Register.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/race/flight/Opponent.h"
#include "games/airracer/race/flight/Player.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/PlayerProgress.h"
#include "games/airracer/shell/SceneController.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/Rig.h"

namespace TQVarlowRacer {

/// The sample in the rig.
class AirRacer : public testing::Test, public rig::Rig {
protected:
    explicit AirRacer(rig::RigOptions options = {}) : Rig(Register, options) {}

    // The record is stored before the launch, so that the game starts from it.
    void LaunchWith(std::string_view record) {
        engine::StoredSettings::SetString(PlayerProgress::kKey, record);
        Launch("airracer");
        Step(3);
    }

    /// Skips the menus, and waits for the gate to open.
    void StartRace(CupLevelPair which = {}) {
        // The race is chosen before its scene loads; the default is the first cup's first race.
        RaceManager::CurrentRace() = which;
        SceneController::LoadScene(SceneName::Race);
        Step(2);
        RunUntil(&IsRaceInProgress);
    }

    static std::string StoredText() { return engine::StoredSettings::GetString(PlayerProgress::kKey); }
    // Parses the stored text afresh at each call, so unsaved changes do not show.
    static SaveData Stored() { return engine::FromJson<SaveData>(engine::Json::Parse(StoredText())); }
    RaceManager& race() { return Find<RaceManager>(); }
    Player& player() { return Find<Player>(); }
};

}  // namespace TQVarlowRacer
