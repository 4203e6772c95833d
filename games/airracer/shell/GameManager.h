#pragma once

#include "games/airracer/shell/PlayerProgress.h"
#include "games/airracer/shell/Roster.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace TQVarlowRacer {

/// The one object that lasts through all of the game's scenes. Its object also carries the `PlayerProgress`.
class GameManager final : public engine::Component, public engine::Single<GameManager> {
public:
    static void Describe(engine::Type<GameManager>& type);

    /// Absent from a reset until the landing scene has loaded.
    static engine::Ref<GameManager> Instance();

    /// Wipes the progress, and starts over at the landing scene.
    void ResetGameManager();
    void SetProjectSettings();

    bool debugMode = false;
    engine::Ref<RosterData> rosterData;
    engine::Ref<PlayerProgress> playerProgress;
    bool isPaused = false;
    bool raceInProgress = false;
    ShipStat shipStat;  ///< Of the ship that was saved last.

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Makes the manager, in a scene that finds none.
class GameManagerCreator final : public engine::Component {
public:
    static void Describe(engine::Type<GameManagerCreator>& type);

    engine::Ref<engine::SceneObject> gameManagerPrefab;

private:
    void OnCreate() override;
};

// Short ways to what the live manager holds.
const RosterData& Roster();
SaveData& Progress();
void SaveProgress();
const PlayerData& ChosenPilot();
bool IsRaceInProgress();  ///< False while there is no manager.

}  // namespace TQVarlowRacer
