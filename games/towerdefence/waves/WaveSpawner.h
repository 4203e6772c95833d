#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "games/towerdefence/data/WaveRecords.h"
#include "games/towerdefence/waves/WaveWorld.h"

namespace Kz9Tower {

/// Told of every enemy that a spawner brings in, with the item it came from.
using SpawnDelegate = std::function<void(const SpawnedEnemy&, const DataWaveItem&)>;

/// Spawns the enemies of one wave item, one after another, at the item's portal, a fixed portal or a place. Its first
/// enemy comes on its first update; those that follow wait a random gap each, and a long frame may bring several.
class WaveItemSpawner {
public:
    static constexpr float SFX_WAIT = 1250;  ///< ms between two appear sounds of one item.

    WaveItemSpawner(WaveWorld& world, DataWaveItem data, engine::Ref<engine::Transform> spawnLocation,
                    std::optional<int> fixedSpawnPoint, std::vector<SpawnDelegate> onSpawnEnemy);

    void Update(float dt);  ///< dt in ms.
    bool IsDone() const { return amount < 1; }

    const DataWaveItem& Data() const { return data; }

private:
    /// Once the last enemy is out, the countdown is pushed far beyond any frame.
    static constexpr float kIdle = 90000;

    void SpawnOne();
    std::optional<SpawnedEnemy> Spawn();

    WaveWorld& world;
    std::vector<SpawnDelegate> onSpawnEnemy;
    std::optional<int> fixedSpawnPoint;
    int amount;
    DataWaveItem data;
    float timer = 0;
    float sfxTimer = 0;
    engine::Ref<engine::Transform> spawnLocation;  ///< Absent: enemies come out of a portal.
};

/// Plays the items of its waves in order, one item spawner at a time. An item's `delay` counts from the moment the
/// item before it has spawned its last enemy; the first item of every later wave follows at once.
class WaveSpawner {
public:
    WaveSpawner(WaveWorld& world, std::vector<Wave> waves, bool started = true,
                engine::Ref<engine::Transform> spawnLocation = {}, std::optional<int> fixedSpawnPoint = {});
    WaveSpawner(WaveWorld& world, const DataWaves& waves, bool started = true,
                engine::Ref<engine::Transform> spawnLocation = {}, std::optional<int> fixedSpawnPoint = {})
        : WaveSpawner(world, waves.waves, started, spawnLocation, fixedSpawnPoint) {}

    void Update(float dt);  ///< dt in ms.
    /// Every wave has been passed and no item spawner is left.
    bool IsDone() const;
    bool Started() const { return started; }
    void Started(bool value) { started = value; }

    /// Item spawners made after this call tell `handler` too.
    void AddSpawnHandler(SpawnDelegate handler) { onSpawnEnemy.push_back(std::move(handler)); }
    void ClearSpawnHandlers() { onSpawnEnemy.clear(); }

    int WaveIndex() const { return waveIndex; }
    int WaveItemIndex() const { return waveItemIndex; }

private:
    const DataWaveItem& CurrentItem() const;
    void StartItem();
    /// Steps to the item after the current one; within a wave, its delay starts to run.
    void NextWaveItem();
    /// The countdown to the current item is its `delay`.
    void UpdateNextSpawnTime();
    int WaveCount() const { return static_cast<int>(waves.size()); }

    WaveWorld& world;
    std::vector<SpawnDelegate> onSpawnEnemy;
    float timerSpawn = 0;
    int waveIndex = 0;
    int waveItemIndex = 0;
    std::vector<Wave> waves;
    std::list<WaveItemSpawner> spawners;  ///< Only the first runs.
    bool started;
    engine::Ref<engine::Transform> spawnLocation;
    std::optional<int> fixedSpawnPoint;
};

}  // namespace Kz9Tower
