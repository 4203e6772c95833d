#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "games/towerdefence/data/Records.h"
#include "games/towerdefence/data/WaveRecords.h"
#include "platform/core/Json.h"

namespace Kz9Tower {

/// One pair of physics layers that the "physics" section sets.
struct LayerRule {
    int first, second;
    bool collide;
};

/// The pairs of the "physics" section, in the order they apply: element i speaks for layer i, each key names another
/// layer, 0 turns their collisions off, a positive value on, a negative one leaves them as they are.
std::vector<LayerRule> PhysicsLayerRules(const engine::Json& physics);

/// Every static table of the game, read once from the "config" and "endless" trees, which it keeps for the wave
/// tables read on request. Lookups hand out the stored records; a miss logs an error (as each says) and gives none.
/// A table that breaks its format throws from the constructor: the game then has no data to run on.
class DemoData {
public:
    DemoData(engine::Json config, engine::Json endless);

    /// Sets the physics layer pairs of "config"; the engine puts its own back when the game ends.
    void ApplyPhysicsLayers() const;

    const DataGame& GameData() const { return *m_game; }
    const DataBullet* GetDataBullet(int position) const;
    const DataTower* GetTowerData(int position) const;
    const DataTowerInfo* GetTowerInfo(int position) const;
    const DataEnemy* GetDataEnemy(int position) const;
    const DataEnemyInfo* GetEnemyInfo(int position) const;
    const DataBuff* GetDataBuff(std::string_view buffId) const;
    const DataBuff* GetDataBuff(int position) const;
    const DataLevel* GetDataLevel(int levelId) const;  ///< No message for a miss.
    /// Throws `std::out_of_range` for a level without rows.
    const std::vector<DataCamera>& GetDataCamera(int level) const { return m_camera.at(level); }
    const DataMod* GetDataMod(int modId, int level) const;  ///< No message for a miss.
    /// The first fusion whose every required add-on is among the ids.
    const DataModFusion* GetDataModFusion(std::span<const int> modIds) const;
    /// A new table of the level's waves, or of the challenge's when it is 1 or more.
    std::optional<DataWaves> GetDataWaves(int levelId, int challenge) const;
    /// A new table holding the listed waves of the level's boss, in the list's order.
    std::optional<DataWaves> GetDataQMVWaves(int levelId, std::span<const int> waveIndices) const;
    const DataEndlessWave* GetEndlessWaveData(int wave) const;  ///< No message for a miss.
    const DataEndlessWave& GetLastEndlessWaveData() const { return m_endlessWaves.back(); }
    const DataWaves* GetEndlessWaves(int tier) const;  ///< 0-based.

    const std::vector<DataEndlessWave>& EndlessRows() const { return m_endlessWaves; }
    const std::vector<DataWaves>& EndlessTiers() const { return m_endlessTiers; }

private:
    std::optional<DataWaves> WavesUnder(const std::string& key, int levelId) const;

    engine::Json m_config;
    std::optional<DataGame> m_game;
    std::vector<DataBullet> m_bullets;
    std::vector<DataTower> m_towers;
    std::vector<DataEnemy> m_enemies;
    std::vector<DataBuff> m_buffs;
    std::vector<DataLevel> m_levels;
    std::vector<DataWaves> m_endlessTiers;
    std::vector<DataEndlessWave> m_endlessWaves;
    std::vector<DataTowerInfo> m_towerInfos;
    std::vector<DataEnemyInfo> m_enemyInfos;
    std::map<int, std::vector<DataCamera>> m_camera;
    std::map<int, std::vector<DataMod>> m_mods;  ///< By add-on id, one row per upgrade level.
    std::vector<DataModFusion> m_modFusions;
    std::vector<LayerRule> m_layers;
};

}  // namespace Kz9Tower
