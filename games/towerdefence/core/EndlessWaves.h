#pragma once

#include <functional>
#include <span>
#include <vector>

#include "games/towerdefence/data/WaveRecords.h"

namespace Kz9Tower {

/// The random draws of the endless generator, so that a test can fix them.
struct EndlessDraws {
    std::function<int(int end)> below;                    ///< From 0 up to but not including `end`.
    std::function<int(std::span<const float>)> weighted;  ///< An index, by weight.

    static EndlessDraws Framework();  ///< The framework's shared generator.
};

/// Makes up the waves of the endless level from its table rows and its tier pools.
class EndlessWaveGenerator {
public:
    static constexpr int TIER_SEGMENT = 6;  ///< Weight step per tier.

    /// `rows` must hold at least one row; pool n - 1 holds the waves of tier n.
    EndlessWaveGenerator(std::vector<DataEndlessWave> rows, std::vector<DataWaves> tierPools, EndlessDraws draws);

    /// The table row, or past the table one grown from its last row.
    DataEndlessWave GetWaveData(int index) const;
    DataEndlessWave GenerateEndlessData(int index) const;
    /// Tiers that sum to the weight, mostly the heavy ones, each heavy tier drawn rarely more than twice.
    std::vector<int> GetWaveTiers(int weight) const;
    /// Throws `std::out_of_range` for a tier beyond the pools.
    const Wave& GetRandomWaveFromTier(int tier) const;
    /// A tier wave for each tier of the row's weight, joined, each with its end marker. The first item waits the row's
    /// delay.
    Wave GenerateWave(int index) const;

private:
    std::vector<DataEndlessWave> m_rows;
    std::vector<DataWaves> m_tierPools;
    EndlessDraws m_draws;
};

/// What one spawner plays: its items, and its portal when it is held to one.
struct SpawnerPlan {
    std::vector<Wave> tierWaves;  ///< Played one after another: the next starts when the last item of the one before
                                  ///< has spawned all its enemies.
    int fixedSpawnPoint = -1;     ///< -1 for the items' own portals.
};

/// The spawners of a generated wave: one over all its tier waves, or for a wave of both portals the first half of its
/// tier waves at portal 0 and the rest at portal 1. An empty half has no spawner.
std::vector<SpawnerPlan> PlanSpawners(const Wave& wave, bool bothSpawnPoints);

}  // namespace Kz9Tower
