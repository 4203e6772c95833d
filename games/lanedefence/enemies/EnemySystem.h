#pragma once

#include <vector>

#include "games/lanedefence/board/Board.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

class CharacterSystem;
class EnemyActor;
class EnemyData;
class EnemyThrower;
class FrenzySystem;
class Lane;
class LaneSystem;
class ScoreSystem;
enum class EnemyType;

/// The opposition: throwers at the lanes' far ends, the enemies they throw, and the boss's throws on a boss level.
/// It turns an enemy's arrival into a hit on the heroes, and tells score, frenzy and spawning of every death.
class EnemySystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<EnemySystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;

    /// Sends a thrower of that kind to the lane.
    void PrepareSpawnEnemy(EnemyType type, Lane& lane);
    void PrepareSpawnBoss(Lane& lane);
    /// A frenzy target on a tile, at once and without a thrower.
    void SpawnEnemyFrenzyMode(EnemyData& data, Lane& lane, int tile);
    void RemoveEnemies();
    void AttackPlayer();
    /// Every enemy that leaves play reports here, kill or not; a boss also at every hit it survives.
    void EnemyDeath(EnemyActor& enemy);

    int enemyCount() const { return _enemyCount; }
    std::vector<EnemyActor*> enemyList() const;
    LaneSystem* laneSystem() const { return _laneSystem.Get(); }
    EnemyActor* Find(Occupant id) const;

    bool _isBossEnabled = true;
    float _bossTimer = 1;
    engine::Ref<engine::SceneObject> _actorEnemyTemplate;    ///< Carries an `EnemyActor`.
    engine::Ref<engine::SceneObject> _enemyThrowerTemplate;  ///< Carries an `EnemyThrower`.
    engine::Ref<engine::SceneObject> _effectRemoval;         ///< May be absent.
    engine::Ref<EnemyData> _bossData;

    engine::Event<EnemyActor&> EventEnemySpawn;
    engine::Event<EnemyActor&> EventEnemyDeath;
    engine::Event<EnemyActor&> EventSpawn;
    engine::Event<> EventBossSpawn;
    engine::Event<EnemyActor&> EventDeath;
    engine::Event<> EventStarDeath;

private:
    void OnUpdate() override;
    void SpawnEnemy(EnemyThrower& thrower);
    void SpawnBoss(EnemyThrower& thrower);
    void OnThrowingDone(EnemyThrower& thrower);
    EnemyThrower* MakeThrower();
    EnemyActor* MakeActor();
    bool FrenzyActive() const;

    engine::Ref<LaneSystem> _laneSystem;
    engine::Ref<CharacterSystem> _characterSystem;
    engine::Ref<FrenzySystem> _frenzySystem;
    engine::Ref<ScoreSystem> _scoreSystem;
    std::vector<engine::Ref<EnemyActor>> _enemyList;
    std::vector<engine::Ref<EnemyThrower>> _enemyThrowerList;
    float _currentBossTimer = 0;
    int _enemyCount = 0;
    Occupant nextId = kNobody;
    bool _isBossLevel = false;
};

}  // namespace Wobbletons
