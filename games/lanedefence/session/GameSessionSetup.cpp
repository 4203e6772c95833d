/*
 * Finds and updates the record of the level to play. A game scene reads it through
 * FindSessionSetup, while the Prepare methods change its level beforehand and report whether they
 * could. When one returns false, the record is as it was.
 */
#include "games/lanedefence/session/GameSessionSetup.h"

#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {

IGameSessionSetup* FindSessionSetup() {
    if (const engine::Ref<GameController> controller = engine::FindComponent<GameController>()) {
        const engine::Ref<GameSessionSetup> setup = controller->GetComponent<GameSessionSetup>();
        // Once a controller exists the search ends here: if it has no setup the result is null,
        // and the test record is not tried.
        return setup ? setup.Get() : nullptr;
    }
    const engine::Ref<GameSessionTest> test = engine::FindComponent<GameSessionTest>();
    return test ? test.Get() : nullptr;
}

void GameSessionData::Describe(engine::Type<GameSessionData>& type) {
    type.Field("character", &GameSessionData::character).Field("levelData", &GameSessionData::levelData);
}

void GameSessionSetup::Describe(engine::Type<GameSessionSetup>& type) {
    type.Field("_gameSessionDetails", &GameSessionSetup::_gameSessionDetails)
        .Field("_levelSet", &GameSessionSetup::_levelSet);
}

bool GameSessionSetup::PrepareNextLevel() {
    // A reference to the record's own field, so the assignment below changes what it refers to.
    const engine::Ref<LevelData>& level = _gameSessionDetails.levelData;
    if (!level || !level->_nextLevel) return false;
    _gameSessionDetails.levelData = level->_nextLevel;
    return true;
}

bool GameSessionSetup::PrepareNextLevel(engine::Ref<LevelData> level) {
    if (!level) return false;
    _gameSessionDetails.levelData = level;
    return true;
}

bool GameSessionSetup::PrepareLatestUnlockedLevel() {
    // Looked up on this same object, so the progress must be kept beside the setup.
    const engine::Ref<GameData> data = GetComponent<GameData>();
    if (!data || !_levelSet) return false;
    const int reached = data->progress();
    // The progress serves as an index: with 10 levels, 3 picks the fourth, while 10 is past the
    // end and is refused.
    if (reached < 0 || reached >= static_cast<int>(_levelSet->levelList.size())) return false;
    _gameSessionDetails.levelData = _levelSet->levelList.at(reached);
    return true;
}

void GameSessionTest::Describe(engine::Type<GameSessionTest>& type) {
    type.Field("_gameSessionData", &GameSessionTest::_gameSessionData);
}

}  // namespace Wobbletons
