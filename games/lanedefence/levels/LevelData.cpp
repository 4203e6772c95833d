/*
 * Describes the level assets field by field and counts a level's open lanes. The types nest: a
 * LevelSet lists levels, each level holds one SpawnSet, and that holds the rows its enemies are
 * drawn from. Levels are also chained to one another through _nextLevel, apart from their order in
 * the list.
 */
#include "games/lanedefence/levels/LevelData.h"

namespace Wobbletons {

void SpawnRow::Describe(engine::Type<SpawnRow>& type) {
    type.Field("enemy", &SpawnRow::enemy).Field("spawnChance", &SpawnRow::spawnChance);
}

void SpawnSet::Describe(engine::Type<SpawnSet>& type) {
    type.Field("interval", &SpawnSet::interval)
        .Field("maxSpawnCount", &SpawnSet::maxSpawnCount)
        .Field("spawnTable", &SpawnSet::spawnTable);
}

void LevelData::Describe(engine::Type<LevelData>& type) {
    type.Field("_levelType", &LevelData::_levelType)
        .Field("_levelName", &LevelData::_levelName)
        .Field("_levelNumber", &LevelData::_levelNumber)
        .Field("_nextLevel", &LevelData::_nextLevel)
        .Field("_wobbletonType", &LevelData::_wobbletonType)
        .Field("_targetScore", &LevelData::_targetScore)
        .Field("_up", &LevelData::_up)
        .Field("_down", &LevelData::_down)
        .Field("_left", &LevelData::_left)
        .Field("_right", &LevelData::_right)
        .Field("_upLaneLength", &LevelData::_upLaneLength)
        .Field("_downLaneLength", &LevelData::_downLaneLength)
        .Field("_leftLaneLength", &LevelData::_leftLaneLength)
        .Field("_rightLaneLength", &LevelData::_rightLaneLength)
        .Field("_isBossLevel", &LevelData::_isBossLevel)
        .Field("_spawnDetails", &LevelData::_spawnDetails)
        .Field("_seed", &LevelData::_seed);
}

// Each open lane adds 1, so the defaults, with only _left open, give 1. Lengths play no part: a
// lane switched on counts even at a stored length of 0.
int LevelData::lanesAvailable() const { return int(_up) + int(_down) + int(_left) + int(_right); }

void LevelSet::Describe(engine::Type<LevelSet>& type) { type.Field("levelList", &LevelSet::levelList); }

}  // namespace Wobbletons
