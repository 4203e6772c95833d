#pragma once

#include <memory>

#include <vector>

#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class EnemyActor;
class EnemySystem;
class Lane;
class LaneSystem;

/// A throw that waits for its lane: it fires once its time is up, the lane is open and the lane's far end is free.
/// A blocked far end keeps its time; a closed lane lets it count on below 0.
class SpawnSchedule {
public:
    SpawnSchedule(EnemyType enemy, Lane& lane, float seconds);

    /// Answers true on the call that fires it.
    bool ProcessTime(float delta);
    bool isDone() const { return done; }
    EnemyType kind() const { return enemy; }
    Lane* target() const;

private:
    EnemyType enemy;
    engine::Ref<Lane> lane;
    float timeRemaining;
    bool done = false;
};

/// The row that a weighted draw picks: each in proportion to its chance. An empty table gives 0.
int GetRandomWeightedIndex(const std::vector<SpawnRow>& table, engine::RandomStream& random);

/// Throws the level's enemies: a weighted draw an interval, onto a random open lane, while fewer than the cap are
/// scheduled or in play. Level 1 opens with a throw onto the left lane.
class SpawnScheduleSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<SpawnScheduleSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;

    void ActivateSpawn(bool value) { _isActive = value; }
    void OnEnemyDeath(EnemyActor& enemy);
    int spawnCounter() const { return _spawnCounter; }

    /// Each throw as it is scheduled; watchers may keep it to see when it is thrown.
    engine::Event<const std::shared_ptr<SpawnSchedule>&> EventSpawnScheduled;

private:
    void OnUpdate() override;
    void ScheduleOne();

    engine::Ref<EnemySystem> _enemySystem;
    engine::Ref<LaneSystem> _laneSystem;
    std::vector<std::shared_ptr<SpawnSchedule>> _scheduleList;
    SpawnSet _spawnDetails;
    float _currentInterval = 0;
    int _spawnCounter = 0;
    bool _isActive = false;
};

}  // namespace Wobbletons
