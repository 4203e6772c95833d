#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace Kz9Tower {

/// What one level offers in each of its three modes (the regular one, then the two challenges).
struct DataLevel {
    // The kinds of challenge, as `challengeType` holds them.
    static constexpr int CHALLENGE_TYPE_BULLET = 0;
    static constexpr int CHALLENGE_TYPE_BOMB = 1;
    static constexpr int CHALLENGE_TYPE_LASER = 2;
    static constexpr int CHALLENGE_TYPE_SHEEP = 3;
    static constexpr int kModes = 3;
    static constexpr int kProtocols = 4;  ///< Bombard, firewall, air-to-air, sleep mode.

    explicit DataLevel(const engine::Json& row);

    bool ProtocolAvailable(int protocol) const { return protocolsAvailable.at(static_cast<std::size_t>(protocol)) > 0; }

    int levelId;  ///< 1 to 12 for the story, 13 for endless.
    float portal2Frame;
    std::array<int, kModes> startingHp;
    std::array<int, kModes> startingEnergy;
    std::array<float, kModes> enemyEnergyMultiplier;  ///< Always 1 in the regular mode.
    std::array<std::vector<int>, kModes> towersAvailable;
    std::array<std::vector<int>, kModes> modsAvailable;
    std::vector<int> towerTutorialIds;
    std::array<int, kModes> challengeType;  ///< Always 0 in the regular mode.
    std::array<int, kProtocols> protocolsAvailable{};
    int sheepFor3Stars, sheepFor2Stars;

    /// The stars of a win that kept so many sheep: three or two from their thresholds, else one.
    int StarsFor(int sheep) const { return StarsFor(sheep, sheepFor2Stars, sheepFor3Stars); }
    static int StarsFor(int sheep, int sheepFor2Stars, int sheepFor3Stars) {
        return sheep >= sheepFor3Stars ? 3 : sheep >= sheepFor2Stars ? 2 : 1;
    }
};

/// One line of a wave table: so many enemies of one kind, with random gaps between them.
struct DataWaveItem {
    /// Reads the table's keys; throws `std::runtime_error` naming the first required key that is missing.
    DataWaveItem(int position, const engine::Json& item);
    /// A one-item wave, added at run time: it closes its wave and waits `delay` between its spawns.
    DataWaveItem(int enemyId, int amount, int delay, int spawnPoint);

    int id = 0;  ///< Position in the whole table.
    std::string name;
    int enemyId = 0;
    int amount = 0;
    int delay = 0;  ///< ms before the item starts; for a wave's first item, before the wave.
    int minSpawnDelay = 0;
    int maxSpawnDelay = 0;
    int tutEnemyId = -1;
    bool endMarker = false;  ///< The item closes its wave.
    int sheep = 0;
    int energy = 0;
    int spawnPoint = 0;  ///< 0 for the first portal, 1 for the second.
};

using Wave = std::vector<DataWaveItem>;

/// A table of waves: story and boss levels, or one endless tier pool.
struct DataWaves {
    DataWaves() = default;
    /// Items after the last end marker belong to no wave.
    DataWaves(int id, const engine::Json& items);
    explicit DataWaves(std::vector<Wave> waves) : waves(std::move(waves)) {}

    const Wave* GetWave(int index) const;
    int GetWaveCount() const { return static_cast<int>(waves.size()); }
    void AddWave(Wave wave) { waves.push_back(std::move(wave)); }
    /// That wave cut after every end marker; what follows the last one is dropped.
    std::vector<Wave> SplitWave(int index) const;
    void FilterWaves(std::span<const int> indices);

    int id = 0;
    std::vector<Wave> waves;
};

/// Cuts a list of items after every end marker; items after the last one are dropped.
std::vector<Wave> SplitAtEndMarkers(const Wave& items);

/// A row of the endless table: how heavy the wave is, and the boss it brings.
struct DataEndlessWave {
    DataEndlessWave() = default;
    DataEndlessWave(int position, const engine::Json& row);

    bool HasBoss() const { return bossType >= 0; }

    int id = 0;
    int weight = 0;
    int delay = 0;      ///< ms before the wave.
    int bossType = -1;  ///< Below 0 for none.
    int bossHp = 0;
    int bossTargets = 0;
    bool bothSpawnPoints = false;
};

}  // namespace Kz9Tower
