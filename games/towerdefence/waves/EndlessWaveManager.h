#pragma once

#include "games/towerdefence/core/EndlessWaves.h"
#include "games/towerdefence/waves/WaveManager.h"

namespace Kz9Tower {

/// The waves of the endless level, made up one at a time from the endless table as each becomes the next. A wave
/// before a boss ends in a wait: the boss comes once no walker is left, and the next wave follows its defeat at once.
/// The first wave waits for the next-wave button. The manager keeps the wave reached for the end screen, and tells
/// the world once when a run passes the stored record.
class EndlessWaveManager final : public WaveManager {
public:
    EndlessWaveManager(WaveWorld& world, const DemoData& data, EndlessDraws draws = EndlessDraws::Framework());

    void Update(float dt) override;
    /// Starts at 1-based wave `waveStartIndex`; 0 or 1 start from the first, which waits for the button.
    void LoadWaveData(int levelId, int challenge, int waveStartIndex) override;
    void StartWave() override;
    void NextWave() override;
    bool IsActive() const override;
    void CreateWaveSpawner(int index) override;
    void OnWaveSpawnComplete() override;
    void OnEnemyDefeated(bool lastEnemy, bool bossActive) override;
    void OnBossDefeated() override;

    bool IsWaitingBoss() const { return isWaitingBoss; }
    bool BeatHighScore() const { return beatHighScore; }
    const EndlessWaveGenerator& Generator() const { return generator; }

private:
    /// The first countdown from the start lasts longer than any run: only the button ends it.
    static constexpr float kWaitForTheButton = 2147483648.f;

    void ShowStartedWave() override {}
    void GenerateWave();
    void CheckNewRecord();
    /// The wave reached, 1-based, for the end screen.
    void ReachWave(int wave);

    EndlessWaveGenerator generator;
    bool isWaitingBoss = false;
    bool beatHighScore = false;
};

}  // namespace Kz9Tower
