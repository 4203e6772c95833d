/*
 * Runs a cycle of countdown and spawning, driven by Update. With no spawner running, the timer
 * falls; once it runs out, the wave's spawner is made, and NextWave moves the index on and loads
 * the following delay, which stands still until the spawners are done. OnWaveSpawnComplete then
 * opens the next countdown or, with no wave data left, tells the world that the waves are spawned.
 */
#include "games/towerdefence/waves/WaveManager.h"

#include <algorithm>

#include "games/towerdefence/data/DemoData.h"

namespace Kz9Tower {

void WaveManager::LoadWaveData(int levelId, int challenge, int waveStartIndex) {
    if (waveData) return;
    waveData = data.GetDataWaves(levelId, challenge);
    if (!waveData) return;  // The tables have said so.
    if (waveData->GetWave(waveStartIndex)) waveIndex = waveStartIndex;
    m_waveCount = waveData->GetWaveCount() - 1;
    // The number shown is one behind the wave to come, but at least 1: a start at 3 shows 2, a
    // start at 0 shows 1.
    world.ShowWaveNumber(std::max(1, waveIndex - 1), m_waveCount);
    UpdateNextSpawnTime(0);
    // From the start, wave 0 comes after its first delay with no alert of its own.
    if (waveStartIndex >= 1) {
        isSwitchingWaves = true;
        world.ShowWaveAlert();
        waveSwitchTime = timerSpawn;
    }
}

void WaveManager::UpdateNextSpawnTime(int waveOffset) {
    const Wave* wave = waveData ? waveData->GetWave(waveIndex + waveOffset) : nullptr;
    // A missing or empty wave leaves the timer as it was.
    if (wave && !wave->empty()) timerSpawn = static_cast<float>(wave->front().delay);
}

void WaveManager::Update(float dt) {
    if (paused || world.SleepTimer() > 0) return;
    world.SetNextWaveProgress(GetNextWaveProgress());
    if (waveSpawners.empty()) {
        if (!waveData) return;
        timerSpawn -= dt;
        if (timerSpawn > 0) return;
        CreateWaveSpawner(waveIndex);
        if (isSwitchingWaves) {
            isSwitchingWaves = false;
            // Must run before NextWave, while waveIndex is still the wave that starts.
            ShowStartedWave();
            world.OnWaveEnd();
        }
        NextWave();
    }
    UpdateSpawners(dt);
}

void WaveManager::UpdateSpawners(float dt) {
    if (waveSpawners.empty()) return;
    // The copy keeps the spawners alive and the loop valid if a spawn handler adds to waveSpawners
    // or clears it.
    const std::vector<std::shared_ptr<WaveSpawner>> running = waveSpawners;
    for (auto spawner = running.rbegin(); spawner != running.rend(); ++spawner) (*spawner)->Update(dt);
    std::erase_if(waveSpawners, [](const std::shared_ptr<WaveSpawner>& spawner) { return spawner->IsDone(); });
    if (waveSpawners.empty()) OnWaveSpawnComplete();
}

void WaveManager::CreateWaveSpawner(int index) {
    const Wave* wave = waveData ? waveData->GetWave(index) : nullptr;
    if (!wave) return;
    // The wave is copied, as NextWave may drop waveData while the spawner still runs.
    auto spawner = std::make_shared<WaveSpawner>(world, std::vector<Wave>{*wave});
    spawner->AddSpawnHandler(
        [this](const SpawnedEnemy& enemy, const DataWaveItem& item) { OnEnemySpawn(enemy, item); });
    waveSpawners.push_back(std::move(spawner));
}

void WaveManager::NextWave() {
    ++waveIndex;
    if (waveData && waveData->GetWave(waveIndex)) {
        UpdateNextSpawnTime(0);
        return;
    }
    waveData.reset();
}

void WaveManager::OnWaveSpawnComplete() {
    if (!waveData) {
        world.OnWavesSpawned();
        return;
    }
    SwitchWave();
}

void WaveManager::SwitchWave() {
    isSwitchingWaves = true;
    world.ShowWaveAlert();
    waveSwitchTime = timerSpawn;
}

void WaveManager::StartWave() {
    if (!isSwitchingWaves) return;
    // The countdown before wave 1 is the first that can be cut short, and it pays nothing.
    if (waveIndex != 1) world.AddSkipEnergyBonus(GetNextWaveProgress());
    timerSpawn = 0;
}

bool WaveManager::IsActive() const {
    if (!waveData) return !waveSpawners.empty();
    // waveIndex is the wave to come: 1 during a countdown means that at most wave 0 has played,
    // which does not count as active.
    return isSwitchingWaves ? waveIndex > 1 : waveIndex > 0;
}

float WaveManager::GetNextWaveProgress() const {
    if (!isSwitchingWaves) return 0;
    if (waveSwitchTime <= 0) return 1;  // A countdown of no length has run out.
    // With 2000 of 8000 ms left this gives 0.75.
    return 1 - timerSpawn / waveSwitchTime;
}

void WaveManager::OnEnemySpawn(const SpawnedEnemy& enemy, const DataWaveItem& item) {
    if (secondPortalActive || item.spawnPoint != 1) return;
    // Flyers do not open the second portal; an enemy without data counts as a walker.
    if (enemy.data && enemy.data->path == DataEnemy::EnemyPath::FLYING) return;
    secondPortalActive = true;
    world.ShowNewSpawnAlert();
    world.EnableSpawnPoint(1);
}

void WaveManager::AddDummyWave(int idEnemy, int numEnemies, int delay) {
    DataWaveItem item(idEnemy, numEnemies, delay, 0);
    // No spawn handler is added, so these enemies do not go through OnEnemySpawn.
    waveSpawners.push_back(std::make_shared<WaveSpawner>(world, std::vector<Wave>{Wave{std::move(item)}}));
}

}  // namespace Kz9Tower
