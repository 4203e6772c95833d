#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/towerdefence/data/WaveRecords.h"
#include "games/towerdefence/waves/WaveSpawner.h"

namespace Kz9Tower {

class DemoData;

/// The waves of a story level or a challenge: it counts down to each wave, starts a spawner for it, lets the child
/// call the next wave early for energy, and keeps the HUD's wave display. The countdown to a wave starts when the wave
/// before it has brought in its last enemy, not when that enemy is defeated.
///
///     WaveManager waves(world, data);
///     waves.LoadWaveData(level, challenge, 0);
///     waves.Paused(false);
///     waves.Update(dt);  // each frame, in ms
///
/// The world owns it, and it owns its spawners. The endless level derives from it.
class WaveManager {
public:
    WaveManager(WaveWorld& world, const DemoData& data) : world(world), data(data) {}
    virtual ~WaveManager() = default;
    WaveManager(const WaveManager&) = delete;
    WaveManager& operator=(const WaveManager&) = delete;

    virtual void Update(float dt);  ///< dt in ms.
    /// Only the endless level acts on these.
    virtual void OnEnemyDefeated(bool /*lastEnemy*/, bool /*bossActive*/) {}
    virtual void OnBossDefeated() {}
    virtual void OnEnemySpawn(const SpawnedEnemy& enemy, const DataWaveItem& item);
    /// Every spawner has finished: the countdown to the next wave starts, with the alert button.
    virtual void OnWaveSpawnComplete();
    virtual void CreateWaveSpawner(int index);
    virtual void NextWave();
    /// Loads the level's waves once ("waves" + level, and "C" + challenge for a challenge); from a later wave than the
    /// first, its countdown can be cut short at once.
    virtual void LoadWaveData(int levelId, int challenge, int waveStartIndex);
    /// Calls the next wave now, with the skip bonus for the countdown left (none before wave 1). Only during a
    /// countdown.
    virtual void StartWave();
    /// A wave is under way: past wave 0, or, once every wave has started, while a spawner still runs.
    virtual bool IsActive() const;

    /// The last wave has not been started yet.
    bool IsThereWaveData() const { return waveData.has_value(); }
    /// A spawner still brings enemies in, a stand-alone one included.
    bool IsSpawning() const { return !waveSpawners.empty(); }
    /// The share of the countdown that has run, while one runs.
    float GetNextWaveProgress() const;
    bool Paused() const { return paused; }
    void Paused(bool value) { paused = value; }
    bool IsSwitchingWave() const { return isSwitchingWaves; }
    int CurrentWaveIndex() const { return waveIndex; }
    int WaveCount() const { return m_waveCount; }

    /// A wave of its own for tutorials and cheats: `numEnemies` of one kind at portal 0, `delay` ms apart. The level's
    /// countdown stands still while it runs.
    void AddDummyWave(int idEnemy, int numEnemies, int delay);
    /// Drops every running spawner at once, without callbacks.
    void StopDummyWave() { waveSpawners.clear(); }
    void SwitchWave();
    /// The countdown becomes the first delay of wave `waveIndex` + `waveOffset`.
    void UpdateNextSpawnTime(int waveOffset);

protected:
    /// The HUD's wave number as the countdown ends.
    virtual void ShowStartedWave() { world.ShowWaveNumber(waveIndex, m_waveCount); }

    WaveWorld& world;
    const DemoData& data;

    std::optional<DataWaves> waveData;  ///< Empty before loading, and once the last wave has started.
    bool isSwitchingWaves = false;
    float waveSwitchTime = 0;  ///< ms: the whole of the running countdown.
    bool secondPortalActive = false;
    float timerSpawn = 0;  ///< ms left before the next wave.
    bool paused = true;    ///< The world lets it run once it is made.
    int waveIndex = 0;     ///< The next wave to start.
    int m_waveCount = 0;   ///< The numbered waves: all but wave 0.
    /// Shared, so that a spawner outlives a call that drops them all from inside its update.
    std::vector<std::shared_ptr<WaveSpawner>> waveSpawners;

private:
    void UpdateSpawners(float dt);
};

}  // namespace Kz9Tower
