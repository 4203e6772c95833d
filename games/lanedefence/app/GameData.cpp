#include "games/lanedefence/app/GameData.h"

#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/progress/StoredProgress.h"

namespace Wobbletons {

void GameData::Describe(engine::Type<GameData>& type) {
    type.Field("_version", &GameData::_version)
        .Field("_testMode", &GameData::_testMode)
        .Field("_testProgress", &GameData::_testProgress)
        .Field("_lastLevel", &GameData::_lastLevel);
}

int GameData::progress() const { return _testMode ? _testProgress : StoredProgress::LoadProgress(); }

void GameData::SaveScore(const LevelData& level, int score) const {
    StoredProgress::SaveScore(level.ToString(), level._levelNumber, score);
}

}  // namespace Wobbletons
