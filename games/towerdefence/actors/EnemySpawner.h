#pragma once

#include <memory>
#include <span>

#include "platform/scene/Component.h"

namespace Kz9Tower {

class BaseEnemy;
class EnemyPoint;
class QMVBoss;
class WaveSpawner;
struct DataWaveItem;
struct SpawnedEnemy;

/// The wave that the boss summons through a zone's portal. The boss adds one to the zone's object and removes it
/// when the wave is over or its minion (enemy 14 or 15) has fallen.
class EnemySpawner final : public engine::Component {
public:
    static void Describe(engine::Type<EnemySpawner>& type);

    EnemySpawner();
    ~EnemySpawner() override;

    /// Starts the boss waves `waves` of `level` at `spawnLocation` at once. The endless level summons those of 14
    /// (an attacking boss) or 13.
    void SetWaves(EnemyPoint& spawnLocation, int level, std::span<const int> waves);
    void SetWaves(EnemyPoint& spawnLocation, int level, int wave) {
        SetWaves(spawnLocation, level, std::span{&wave, 1});
    }
    void OnSpawnComplete();
    void OnEnemySpawn(BaseEnemy& enemy);

    engine::Ref<QMVBoss> qmvBoss;
    bool objectFrozen = false;

private:
    void OnUpdate() override;

    std::unique_ptr<WaveSpawner> spawner;
    engine::Ref<EnemyPoint> enemyPoint;
};

}  // namespace Kz9Tower
