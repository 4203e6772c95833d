/*
 * Throws a level's enemies through a list of waiting schedules. When the interval runs out and the
 * cap leaves room, OnUpdate has ScheduleOne draw an enemy and a lane and queue them; the same
 * update then gives the queued schedules their time and hands those that fire to the enemy system.
 * A throw counts against the cap from the moment it is scheduled until OnEnemyDeath gives the
 * place back.
 */
#include "games/lanedefence/spawning/SpawnScheduleSystem.h"

#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/core/Time.h"

namespace Wobbletons {

SpawnSchedule::SpawnSchedule(EnemyType enemy, Lane& lane, float seconds)
    : enemy(enemy), lane(lane), timeRemaining(seconds) {}

Lane* SpawnSchedule::target() const { return lane.Get(); }

bool SpawnSchedule::ProcessTime(float delta) {
    if (done || !lane) return false;
    timeRemaining -= delta;
    const LaneTiles* tiles = lane->tiles();
    const Tile* last = tiles ? tiles->GetTile(tiles->length() - 1) : nullptr;
    const bool farEndFree = last && last->Vacant();
    if (timeRemaining <= 0 && lane->isEnabled() && farEndFree) return done = true;
    // A blocked far end gives the time back, so the count stands still: 0.3 s left stays 0.3 s
    // however long the tile is taken.
    if (!farEndFree) timeRemaining += delta;
    return false;
}

int GetRandomWeightedIndex(const std::vector<SpawnRow>& table, engine::RandomStream& random) {
    if (table.size() < 2) return 0;
    float total = 0;
    for (const SpawnRow& row : table) total += row.spawnChance;
    // Draws row by row against what is left of the total. With chances 1, 1 and 2 the first row
    // wins 1 in 4, the second 1 in 3 of the rest, which is again 1 in 4, and the last takes the
    // other half without a draw.
    for (std::size_t index = 0; index + 1 < table.size(); ++index) {
        if (random.Range(0.f, total) < table[index].spawnChance) return static_cast<int>(index);
        total -= table[index].spawnChance;
    }
    return static_cast<int>(table.size()) - 1;
}

void SpawnScheduleSystem::Describe(engine::Type<SpawnScheduleSystem>& type) {
    type.Method("ActivateSpawn", &SpawnScheduleSystem::ActivateSpawn);
}

void SpawnScheduleSystem::InitializeSystem(GameSession&) {
    _isActive = false;
    _scheduleList.clear();
}

void SpawnScheduleSystem::StartSystem(GameSession& session) {
    _laneSystem = session.GetSessionSystem<LaneSystem>();
    _enemySystem = session.GetSessionSystem<EnemySystem>();
    const engine::Ref<LevelData> level = session.GetLevel();
    if (!level) return;
    _spawnDetails = level->_spawnDetails;
    _currentInterval = _spawnDetails.interval;
    _spawnCounter = 0;
    _isActive = true;
    // The first level opens at once, on the lane that its lesson teaches.
    if (level->_levelNumber == 1 && _enemySystem && _laneSystem && !_spawnDetails.spawnTable.empty()) {
        if (Lane* left = _laneSystem->GetLane(Direction::Left)) {
            _enemySystem->PrepareSpawnEnemy(_spawnDetails.spawnTable.front().enemy, *left);
            // This throw skips ScheduleOne, so it is counted here; its death could otherwise take
            // the counter below zero.
            _spawnCounter = 1;
        }
    }
    if (_enemySystem) _enemySystem->EventEnemyDeath.Add(this, &SpawnScheduleSystem::OnEnemyDeath);
}

void SpawnScheduleSystem::ShutdownSystem(GameSession&) {
    _scheduleList.clear();
    _isActive = false;
    if (_enemySystem) _enemySystem->EventEnemyDeath.Remove(this, &SpawnScheduleSystem::OnEnemyDeath);
}

void SpawnScheduleSystem::OnEnemyDeath(EnemyActor&) { --_spawnCounter; }

void SpawnScheduleSystem::OnUpdate() {
    if (!_isActive) return;
    const float delta = engine::Time::Delta();
    // A cap of 0 means that nothing is drawn at all, not that there is no limit.
    if (_spawnDetails.maxSpawnCount != 0 && _spawnCounter < _spawnDetails.maxSpawnCount) {
        _currentInterval -= delta;
        if (_currentInterval <= 0) ScheduleOne();
    }
    // A schedule may throw, and a throw may end the level: walk a copy's worth of indexes.
    for (std::size_t index = 0; index < _scheduleList.size(); ++index) {
        // The shared copy keeps the schedule alive if the throw empties the list, as
        // ShutdownSystem does.
        const std::shared_ptr<SpawnSchedule> schedule = _scheduleList[index];
        if (schedule->ProcessTime(delta) && _enemySystem && schedule->target())
            _enemySystem->PrepareSpawnEnemy(schedule->kind(), *schedule->target());
    }
    std::erase_if(_scheduleList, [](const auto& schedule) { return schedule->isDone(); });
}

void SpawnScheduleSystem::ScheduleOne() {
    const std::vector<SpawnRow>& table = _spawnDetails.spawnTable;
    const int row = GetRandomWeightedIndex(table, engine::Random::Stream());
    if (row >= static_cast<int>(table.size()) || !_laneSystem) return;
    // With every lane closed the countdown stays spent, and the draw is tried again next frame.
    Lane* lane = _laneSystem->GetRandomLane();
    if (!lane) return;
    const auto& schedule = _scheduleList.emplace_back(std::make_shared<SpawnSchedule>(table[row].enemy, *lane, 0.f));
    ++_spawnCounter;
    // Raised with a copy of its own, since a watcher that led to a change of the list would leave
    // the reference above dangling.
    EventSpawnScheduled.Raise(std::shared_ptr(schedule));
    _currentInterval = _spawnDetails.interval;
}

}  // namespace Wobbletons
