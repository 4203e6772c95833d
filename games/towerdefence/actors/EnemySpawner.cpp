/*
 * Runs one set of waves for the boss and reports its progress back to it. SetWaves builds a
 * WaveSpawner whose handler passes new enemies to OnEnemySpawn, OnUpdate feeds it time, and
 * OnSpawnComplete drops it once it is done. Without a spawner the component stays idle.
 */
#include "games/towerdefence/actors/EnemySpawner.h"

#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/actors/QMVBoss.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/waves/WaveSpawner.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

constexpr int kEndlessBossWaves = 13;
constexpr int kEndlessAttackingBossWaves = 14;
constexpr int kMinionIds[] = {14, 15};

}  // namespace

void EnemySpawner::Describe(engine::Type<EnemySpawner>& type) {
    type.Field("objectFrozen", &EnemySpawner::objectFrozen);
}

// Defined here, where WaveSpawner is a complete type, because the unique_ptr in the class needs
// that to delete it.
EnemySpawner::EnemySpawner() = default;
EnemySpawner::~EnemySpawner() = default;

void EnemySpawner::SetWaves(EnemyPoint& spawnLocation, int level, std::span<const int> waves) {
    enemyPoint = spawnLocation;
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    const DemoData* tables = Settings::data();
    if (!world || !tables) return;
    // In the endless game the caller's level is replaced, while its wave list is kept.
    if (game->IsEndless())
        level = qmvBoss && qmvBoss->towerAttackType != QMVBoss::AttackType::NONE ? kEndlessAttackingBossWaves
                                                                                 : kEndlessBossWaves;
    const std::optional<DataWaves> data = tables->GetDataQMVWaves(level, waves);
    if (!data) return;
    spawner = std::make_unique<WaveSpawner>(*world, *data, true, spawnLocation.transform());
    const engine::Ref<EnemySpawner> self = *this;
    spawner->AddSpawnHandler([self](const SpawnedEnemy& spawned, const DataWaveItem&) {
        if (!self) return;
        if (const engine::Ref<BaseEnemy> enemy = spawned.enemy.As<BaseEnemy>()) self->OnEnemySpawn(*enemy);
    });
}

void EnemySpawner::OnUpdate() {
    if (!spawner || objectFrozen) return;
    spawner->Update(engine::Time::Delta() * 1000);
    // The pointer is tested again because the update runs spawn handlers, and OnSpawnComplete,
    // which clears it, is public.
    if (spawner && spawner->IsDone()) OnSpawnComplete();
}

void EnemySpawner::OnSpawnComplete() {
    // Cleared before the boss is told, so waves that the boss might start in reply would not be
    // wiped out.
    spawner = nullptr;
    if (qmvBoss) qmvBoss->OnSpawnComplete();
}

void EnemySpawner::OnEnemySpawn(BaseEnemy& enemy) {
    if (enemyPoint) enemy.SetSpawnPoint(*enemyPoint);
    const int id = enemy.Data().id;
    // Other enemies get the spawn point but are not linked to the boss.
    if (std::ranges::find(kMinionIds, id) == std::end(kMinionIds)) return;
    if (!qmvBoss) return;
    qmvBoss->OnEnemySpawn(enemy);
    enemy.qmvBoss = qmvBoss;
}

}  // namespace Kz9Tower
