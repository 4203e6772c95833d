#include "games/lanedefence/app/GameData.h"

#include "container/Debug.h"

#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons {
namespace {

// Stored inverted: 0 while the run is a first one.
constexpr std::string_view kFirstTimeRun = "FirstTimeRun";
// 1 once the intro has played in this run.
constexpr std::string_view kIntroPlayed = "IntroPlayed";

int Stored(std::string_view name) { return engine::StoredSettings::GetInt(StoredProgress::Key(name)); }
void Store(std::string_view name, int value) { engine::StoredSettings::SetInt(StoredProgress::Key(name), value); }

}  // namespace

void GameData::Describe(engine::Type<GameData>& type) {
    type.Field("_version", &GameData::_version)
        .Field("_testMode", &GameData::_testMode)
        .Field("_testProgress", &GameData::_testProgress)
        .Field("_lastLevel", &GameData::_lastLevel)
        .Field("_eraseDataOnStart", &GameData::_eraseDataOnStart);
}

// The keeper lives on the persistent object, so this runs once a run.
void GameData::OnCreate() {
    SetPlayedIntro(false);
    SetFirstTimeRun(true);
}

// The stored settings belong to the whole app: a tester's fresh start erases only this game's keys.
void GameData::OnStart() {
    if (_eraseDataOnStart && Debug::isDebugBuild()) StoredProgress::EraseAll();
}

int GameData::progress() const { return _testMode ? _testProgress : StoredProgress::LoadProgress(_lastLevel); }

bool GameData::isGameComplete() const { return StoredProgress::IsGameComplete(_lastLevel); }

void GameData::SaveScore(const LevelData& level, int score) const {
    StoredProgress::SaveScore(level.ToString(), level._levelNumber, score);
}

bool GameData::isFirstTimeRun() const { return Stored(kFirstTimeRun) == 0; }
void GameData::SetFirstTimeRun(bool firstTime) { Store(kFirstTimeRun, firstTime ? 0 : 1); }

bool GameData::hasPlayedIntro() const { return Stored(kIntroPlayed) == 1; }
void GameData::SetPlayedIntro(bool played) { Store(kIntroPlayed, played ? 1 : 0); }

}  // namespace Wobbletons
