/*
 * Keeps one manager alive across scenes, applies the device settings, and starts the game over
 * when the saved progress is outdated. GameManagerCreator clones the manager where none exists,
 * OnCreate finds the progress component beside it, and OnStart loads the record. The free
 * functions at the end read through the live instance.
 */
#include "games/airracer/shell/GameManager.h"

#include "container/Debug.h"
#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/shell/SceneController.h"
#include "games/airracer/shell/Utils.h"
#include "platform/input/Input.h"
#include "platform/render/Quality.h"
#include "platform/scene/Scenes.h"

namespace TQVarlowRacer {

using namespace engine;

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.RunOrder(-2)
        .Field("debugMode", &GameManager::debugMode)
        .Field("rosterData", &GameManager::rosterData)
        .Field("isPaused", &GameManager::isPaused)
        .Field("shipStat", &GameManager::shipStat)
        .Method("ResetGameManager", &GameManager::ResetGameManager)
        .Method("SetProjectSettings", &GameManager::SetProjectSettings);
}

Ref<GameManager> GameManager::Instance() { return instance(); }

// A manager that is not the first stops here, without looking up its progress.
void GameManager::OnCreate() {
    if (!KeepIfFirst(engine::Leaving::AtOnce)) return;
    playerProgress = GetComponent<PlayerProgress>();
}

void GameManager::OnStart() {
    SetProjectSettings();
    // The order matters: IsOutdated judges what Load has just read. Without a usable record, Load
    // returns false and the new player's data stays, with no reset.
    if (playerProgress->Load() && playerProgress->IsOutdated()) ResetGameManager();
}

void GameManager::SetProjectSettings() {
    Input::SetMultiTouch(false);
    Quality& quality = Quality::Current();
    quality.shadowDistance = 80;
    // Other devices keep the shadow distance of 80 and their remaining quality settings as they
    // were.
    if (!Utils::IsKindle()) return;
    quality.level = 1;
    quality.realtimeReflectionProbes = true;
    quality.shadowDistance = 5;
    quality.antiAliasing = 0;
    quality.shadowResolution = ShadowResolution::Low;
    quality.shadows = ShadowQuality::Disabled;
}

// The record is set aside first, because the progress component sits on the object that is
// destroyed next. After DestroyNow no member may be used, and loading the scene needs none.
void GameManager::ResetGameManager() {
    AudioManager::Instance().StopAllAudio();
    Debug::Log("Need to reset player progress, Sorry kid!");
    playerProgress->SetAsideOutdated();
    DestroyNow(object());
    SceneController::LoadScene(SceneName::Landing);
}

void GameManagerCreator::Describe(engine::Type<GameManagerCreator>& type) {
    type.Field("gameManagerPrefab", &GameManagerCreator::gameManagerPrefab);
}

// The check lets several scenes carry a creator while the first manager lives on.
void GameManagerCreator::OnCreate() {
    if (!GameManager::Instance()) Clone(*gameManagerPrefab);
}

// This and the next three functions dereference the instance unchecked, so they need a live
// manager.
const RosterData& Roster() { return *GameManager::Instance()->rosterData; }

// Gives the live record itself, so changes take effect at once but are stored only by a save.
SaveData& Progress() { return GameManager::Instance()->playerProgress->GetData(); }

void SaveProgress() { GameManager::Instance()->playerProgress->Save(); }

const PlayerData& ChosenPilot() { return Roster().Pilot(Progress().playAs); }

// Tests for the manager first, so it can also be called between a reset and the landing scene.
bool IsRaceInProgress() { return GameManager::Instance() && GameManager::Instance()->raceInProgress; }

}  // namespace TQVarlowRacer
