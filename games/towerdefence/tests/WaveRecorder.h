/*
 * Implements the wave code's view of the world as a set of recordings, so a test can run waves and
 * then compare what they asked for. Spawns, sounds and bonuses go into lists of their own, while
 * most other calls add a short text to one shared log, which keeps their order. Spawns and sounds
 * are stamped with the current frame number, which nothing here advances: the test sets it, as it
 * does the sleep time and the endless record that the waves read back.
 */
#pragma once

#include <string>
#include <vector>

#include "games/towerdefence/data/Records.h"
#include "games/towerdefence/data/WaveRecords.h"
#include "games/towerdefence/tests/Rows.h"
#include "games/towerdefence/waves/WaveWorld.h"

namespace Kz9Tower {

/// Stands in for the world, and writes down what the waves ask of it.
class Recorder : public WaveWorld {
public:
    // SpawnEnemy hands out pointers into this vector, so it is filled once here; adding records
    // later could move them and leave those pointers dangling.
    Recorder() {
        engine::Json flier = rows::EnemyRow(0, -1, 0);
        flier.Set("path", 3);
        records.emplace_back(0, rows::EnemyRow(0, -1, 0));
        records.emplace_back(1, flier);
    }

    std::optional<SpawnedEnemy> SpawnEnemy(const DataWaveItem& item, int spawnPoint) override {
        spawns.push_back({frame, item.enemyId, spawnPoint});
        // Only enemy 1 gets the path 3 record. Any other id, such as 300, shares record 0, so
        // tests can use ids that have no record.
        return SpawnedEnemy{{}, &records.at(item.enemyId == 1 ? 1 : 0), {}};
    }
    std::optional<SpawnedEnemy> SpawnEnemyAt(const DataWaveItem& item, const engine::Transform&) override {
        // An enemy placed by transform has no spawn point, so -1 marks it in the list.
        spawns.push_back({frame, item.enemyId, -1});
        return SpawnedEnemy{{}, &records.at(0), {}};
    }
    void PlayEnvSound(const std::string&, engine::Vec3, float) override { sounds.push_back(frame); }
    void EnableSpawnPoint(int spawnPoint) override { log.push_back("portal " + std::to_string(spawnPoint)); }
    float SleepTimer() const override { return sleep; }
    void AddSkipEnergyBonus(float progress) override { bonuses.push_back(progress); }
    void OnWavesSpawned() override { log.push_back("all spawned"); }
    void IntroduceEnemy(int id) override { log.push_back("introduce " + std::to_string(id)); }
    void HideSheep() override { log.push_back("sheep"); }
    void HideEnergy() override { log.push_back("energy"); }
    void ShowWaveNumber(int wave, int count) override {
        log.push_back("wave " + std::to_string(wave) + "/" + std::to_string(count));
    }
    void ShowWaveAlert() override { log.push_back("alert"); }
    void OnWaveEnd() override { log.push_back("alert off"); }
    // Each call overwrites the last, so only the latest progress can be checked.
    void SetNextWaveProgress(float progress) override { lastProgress = progress; }
    void ShowNewSpawnAlert() override { log.push_back("new spawn"); }
    void ShowEndlessWaveNumber(int wave) override { log.push_back("wave " + std::to_string(wave)); }
    int EndlessRecord() const override { return record; }
    void OnNewEndlessRecord(int wave) override { log.push_back("record " + std::to_string(wave)); }
    void StartEndlessBoss(const DataEndlessWave& row) override {
        log.push_back("boss " + std::to_string(row.bossType) + " " + std::to_string(row.bossHp));
    }
    void ClearAfterBoss() override { log.push_back("cleared"); }

    struct Spawned {
        int frame, enemyId, spawnPoint;
        bool operator==(const Spawned&) const = default;
    };

    std::vector<DataEnemy> records;
    int frame = 0;
    float sleep = 0;
    int record = -1;
    float lastProgress = 0;
    std::vector<Spawned> spawns;
    std::vector<int> sounds;
    std::vector<float> bonuses;
    std::vector<std::string> log;
};

}  // namespace Kz9Tower
