#pragma once

#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Kz9Tower {

struct DataEndlessWave;
struct DataEnemy;
struct DataWaveItem;

/// An enemy that a wave has just brought in.
struct SpawnedEnemy {
    engine::Ref<engine::Component> enemy;
    const DataEnemy* data = nullptr;  ///< Its record, shared with the tables.
    engine::Vec3 position;            ///< Where it appeared.
};

/// What the wave runtime asks of the level around it: the enemy factory, the portals, the hotspots, the sound of the
/// world and the in-game HUD. The world implements it for the running level.
class WaveWorld {
public:
    virtual ~WaveWorld() = default;

    /// Brings in the item's enemy at land or flying spawn point `spawnPoint`, and plays that point's portal. None
    /// when the factory made nothing.
    virtual std::optional<SpawnedEnemy> SpawnEnemy(const DataWaveItem& item, int spawnPoint) = 0;
    /// The same at a place of the scene, for the boss's minions.
    virtual std::optional<SpawnedEnemy> SpawnEnemyAt(const DataWaveItem& item, const engine::Transform& location) = 0;
    /// A positional one-shot on a sound object of its own, which lasts `seconds`.
    virtual void PlayEnvSound(const std::string& soundId, engine::Vec3 position, float seconds) = 0;
    virtual void EnableSpawnPoint(int spawnPoint) = 0;

    /// Seconds left of the sleep protocol; waves hold while it is above 0.
    virtual float SleepTimer() const = 0;
    /// The reward for calling the next wave with `progress` of its countdown run.
    virtual void AddSkipEnergyBonus(float progress) = 0;
    /// Every wave of the level has been started and every spawner has finished: the level may be won now.
    virtual void OnWavesSpawned() = 0;

    /// Asks the tutorial's help popups to present an enemy kind.
    virtual void IntroduceEnemy(int enemyInfoId) = 0;
    /// Hides one sheep in an empty bush.
    virtual void HideSheep() = 0;
    /// Hides one packet of the game's hotspot energy in an empty bush.
    virtual void HideEnergy() = 0;

    // The HUD's wave display.
    virtual void ShowWaveNumber(int wave, int waveCount) = 0;
    virtual void ShowWaveAlert() = 0;
    /// Hides the alert button.
    virtual void OnWaveEnd() = 0;
    virtual void SetNextWaveProgress(float progress) = 0;
    virtual void ShowNewSpawnAlert() = 0;

    // What only the endless level asks.
    /// The HUD shows the wave's number alone.
    virtual void ShowEndlessWaveNumber(int wave) = 0;
    /// The best wave reached in an earlier run: 0 or less before any.
    virtual int EndlessRecord() const = 0;
    /// A run has passed the earlier record on its way into `wave`: the endless trophy, or once it is owned, the
    /// HUD's message.
    virtual void OnNewEndlessRecord(int wave) = 0;
    /// The row's boss, at once, without its entrance.
    virtual void StartEndlessBoss(const DataEndlessWave& row) = 0;
    /// After a boss: every enemy goes, and every land portal opens again.
    virtual void ClearAfterBoss() = 0;
};

}  // namespace Kz9Tower
