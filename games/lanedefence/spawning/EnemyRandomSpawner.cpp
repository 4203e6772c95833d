/*
 * Fills a frenzy with targets on a countdown. StartSpawn sets how many are due and lists the tiles
 * near the hero; OnUpdate then calls Spawn once a delay, and Spawn draws a tile and an enemy and
 * hands both to the enemy system. The systems are looked up in OnStart, so a StartSpawn before
 * that finds no session and does nothing.
 */
#include "games/lanedefence/spawning/EnemyRandomSpawner.h"

#include <cmath>

#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {

int FrenzyCount(int lanes) { return static_cast<int>(std::nearbyint(static_cast<float>(lanes) * 1.5f)); }

void EnemyRandomSpawner::Describe(engine::Type<EnemyRandomSpawner>& type) {
    type.Field("_spawnDelay", &EnemyRandomSpawner::_spawnDelay)
        .Field("_bossData", &EnemyRandomSpawner::_bossData)
        .Method("StartSpawn", &EnemyRandomSpawner::StartSpawn);
}

void EnemyRandomSpawner::OnStart() {
    _spawner = engine::FindComponent<EnemySystem>();
    _laneSystem = engine::FindComponent<LaneSystem>();
    _gameSession = engine::FindComponent<GameSession>();
}

void EnemyRandomSpawner::StartSpawn() {
    const engine::Ref<LevelData> level = _gameSession ? _gameSession->GetLevel() : engine::Ref<LevelData>();
    if (!level) return;
    _spawnCount = FrenzyCount(level->lanesAvailable());
    _isActive = true;
    // The first target waits four delays: with 0.5 s that is 2 s, then one comes every 0.5 s.
    _currentSpawnDelay = 4 * _spawnDelay;
    PrepareAllTiles();
}

void EnemyRandomSpawner::PrepareAllTiles() {
    _tileList.clear();
    if (!_laneSystem) return;
    for (Lane* lane : _laneSystem->GetLanes()) {
        const bool vertical = lane->direction() == Direction::Up || lane->direction() == Direction::Down;
        for (int index = 0; index < NearTiles(vertical); ++index)
            if (index < lane->length()) _tileList.emplace_back(*lane, index);
    }
}

void EnemyRandomSpawner::OnUpdate() {
    if (!_isActive) return;
    _currentSpawnDelay -= engine::Time::Delta();
    if (_currentSpawnDelay > 0) return;
    _currentSpawnDelay = _spawnDelay;
    Spawn();
    // Counted down even when Spawn placed nothing, so a frenzy ends although its tiles may have
    // run out.
    if (--_spawnCount <= 0) _isActive = false;
}

void EnemyRandomSpawner::Spawn() {
    if (_tileList.empty() || !_spawner || !_gameSession || !_gameSession->GetLevel()) return;
    const int drawn = engine::Random::Range(0, static_cast<int>(_tileList.size()));
    const auto [lane, tile] = _tileList[drawn];
    // A drawn tile leaves the list so that no two targets share it. Lane and tile were copied out
    // above, so erasing does not touch them.
    _tileList.erase(_tileList.begin() + drawn);
    if (!lane) return;
    const std::vector<SpawnRow>& table = _gameSession->GetLevel()->_spawnDetails.spawnTable;
    // The boss data stands only for an empty table. With a table but no enemy list the data
    // becomes null, and the tile is used up without a target.
    EnemyData* data = _bossData.Get();
    if (!table.empty()) {
        const engine::Ref<EnemyList> list = _spawner->GetComponent<EnemyList>();
        data = list ? list->GetEnemy(engine::Random::Pick(table).enemy) : nullptr;
    }
    if (data) _spawner->SpawnEnemyFrenzyMode(*data, *lane, tile);
}

}  // namespace Wobbletons
