/*
 * Feeds the base class's countdown with waves made on demand: each time one starts, the next is
 * generated, so the wave data does not run out. The base update calls CreateWaveSpawner and then
 * NextWave, so waveIndex already names the wave to come when spawning ends. If that wave has a
 * boss, updates stop until OnBossDefeated moves the index past it.
 */
#include "games/towerdefence/waves/EndlessWaveManager.h"

#include <algorithm>

#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/DemoData.h"

namespace Kz9Tower {

EndlessWaveManager::EndlessWaveManager(WaveWorld& world, const DemoData& data, EndlessDraws draws)
    : WaveManager(world, data), generator(data.EndlessRows(), data.EndlessTiers(), std::move(draws)) {}

void EndlessWaveManager::Update(float dt) {
    if (isWaitingBoss) return;
    WaveManager::Update(dt);
}

void EndlessWaveManager::LoadWaveData(int, int, int waveStartIndex) {
    if (waveData) return;
    waveData.emplace();
    const int start = waveStartIndex - 1;
    waveIndex = std::max(start, 0);
    m_waveCount = 0;
    world.ShowEndlessWaveNumber(waveIndex + 1);
    // Wave i always sits at index i; the waves skipped stay empty.
    for (int skipped = 0; skipped < waveIndex; ++skipped) waveData->AddWave({});
    // Appended after the fillers: a start at wave 5 gives waveIndex 4, fillers at 0 to 3 and the
    // generated wave at 4.
    GenerateWave();
    UpdateNextSpawnTime(0);
    if (start <= 0) timerSpawn = kWaitForTheButton;
    isSwitchingWaves = true;
    world.ShowWaveAlert();
    waveSwitchTime = timerSpawn;
}

void EndlessWaveManager::GenerateWave() {
    if (waveData) waveData->AddWave(generator.GenerateWave(waveIndex));
}

void EndlessWaveManager::StartWave() {
    if (!isSwitchingWaves) return;
    // The bonus is worked out before the timer is cleared, since a timer of 0 reads as full
    // progress.
    if (waveIndex > 0) world.AddSkipEnergyBonus(GetNextWaveProgress());
    timerSpawn = 0;
}

bool EndlessWaveManager::IsActive() const { return isSwitchingWaves ? waveIndex >= 1 : true; }

void EndlessWaveManager::ReachWave(int wave) {
    Global::Current().endlessWave = wave;
    if (!beatHighScore) CheckNewRecord();
}

void EndlessWaveManager::NextWave() {
    // Comes before the increment, because CheckNewRecord adds 1 to waveIndex itself: at index 4
    // both see wave 5.
    ReachWave(waveIndex + 1);
    ++waveIndex;
    world.ShowEndlessWaveNumber(waveIndex);
    GenerateWave();
    UpdateNextSpawnTime(0);
}

void EndlessWaveManager::CreateWaveSpawner(int index) {
    const DataEndlessWave row = generator.GetWaveData(index);
    const Wave* wave = waveData ? waveData->GetWave(index) : nullptr;
    if (!wave) return;
    for (SpawnerPlan& plan : PlanSpawners(*wave, row.bothSpawnPoints)) {
        std::optional<int> fixed;
        // A negative point leaves each item its own spawn point.
        if (plan.fixedSpawnPoint >= 0) fixed = plan.fixedSpawnPoint;
        auto spawner = std::make_shared<WaveSpawner>(world, std::move(plan.tierWaves), true,
                                                     engine::Ref<engine::Transform>{}, fixed);
        spawner->AddSpawnHandler(
            [this](const SpawnedEnemy& enemy, const DataWaveItem& item) { OnEnemySpawn(enemy, item); });
        waveSpawners.push_back(std::move(spawner));
    }
}

void EndlessWaveManager::OnWaveSpawnComplete() {
    // `NextWave` has run: this is the wave to come.
    if (generator.GetWaveData(waveIndex).HasBoss()) {
        // SwitchWave is not called, so there is no countdown for StartWave to cut short during the
        // wait.
        isWaitingBoss = true;
        return;
    }
    SwitchWave();
}

void EndlessWaveManager::OnEnemyDefeated(bool lastEnemy, bool bossActive) {
    const DataEndlessWave row = generator.GetWaveData(waveIndex);
    // The boss may come while the wave before it still spawns, whenever the last walker falls.
    if (!row.HasBoss() || !lastEnemy || bossActive) return;
    ReachWave(waveIndex + 1);
    world.ShowEndlessWaveNumber(waveIndex + 1);
    world.StartEndlessBoss(row);
}

void EndlessWaveManager::OnBossDefeated() {
    world.ClearAfterBoss();
    isWaitingBoss = false;
    NextWave();
    // The boss stood for its wave: the next one starts on the next update, without a countdown.
    timerSpawn = 0;
}

void EndlessWaveManager::CheckNewRecord() {
    const int record = world.EndlessRecord();
    const int reached = waveIndex + 1;
    // A stored record of 0 or less is never announced as beaten, and drawing level does not count:
    // with 10 stored, wave 11 is the first to pass it.
    if (record <= 0 || record >= reached) return;
    beatHighScore = true;
    world.OnNewEndlessRecord(reached);
}

}  // namespace Kz9Tower
