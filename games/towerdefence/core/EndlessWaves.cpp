/*
 * Makes a wave for an index that may lie past the end of the table. GenerateWave takes the table
 * row, or one grown from the last row, splits its weight into tiers, draws a ready wave from the
 * pool of each tier and joins them. PlanSpawners then cuts a wave apart again at its end markers
 * and deals the pieces out to spawners. Chance enters through the injected draws, and the
 * generator leaves its rows and pools unchanged.
 */
#include "games/towerdefence/core/EndlessWaves.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "container/Debug.h"
#include "frameworks/pavo/util/Common.h"

namespace Kz9Tower {
namespace {

constexpr int kHeaviestWeight = 32;  ///< Heavier waves draw from the same candidate tiers.
constexpr int kWeightGrowth = 2;     ///< Per wave past the table.
constexpr int kBossEvery = 10;       ///< Past the table, each tenth wave brings the last row's boss.
constexpr float kPickWeightStep = -0.4761905f;

struct Candidate {
    int tier;
    float pickWeight = 1;
    int picks = 1;
};

std::vector<Candidate> CandidatesFor(int weight) {
    // Integer division: weight 20 gives t = 3 and tiers 5, 4 and 3, while 32 and above give t = 5
    // and tiers 7, 6 and 5.
    const int t = std::min(weight, kHeaviestWeight) / EndlessWaveGenerator::TIER_SEGMENT;
    std::vector<Candidate> candidates;
    // Heaviest first. A weight below 6 gives t = 0, and that tier is left out because drawing it
    // would take nothing off the weight.
    for (int tier : {t + 2, t + 1, t})
        if (tier > 0) candidates.push_back({tier});
    return candidates;
}

}  // namespace

EndlessDraws EndlessDraws::Framework() {
    return {.below = [](int end) { return Pavo::Common::RandomInt(0, end - 1); },
            .weighted = [](std::span<const float> weights) { return Pavo::Common::WeightedRandom(weights); }};
}

EndlessWaveGenerator::EndlessWaveGenerator(std::vector<DataEndlessWave> rows, std::vector<DataWaves> tierPools,
                                           EndlessDraws draws)
    : m_rows(std::move(rows)), m_tierPools(std::move(tierPools)), m_draws(std::move(draws)) {
    // GenerateEndlessData reads the last row without a check, so an empty table has to be refused
    // here.
    if (m_rows.empty()) throw std::invalid_argument("The endless table has no waves");
}

DataEndlessWave EndlessWaveGenerator::GetWaveData(int index) const {
    if (index >= 0 && index < static_cast<int>(m_rows.size())) return m_rows[static_cast<std::size_t>(index)];
    return GenerateEndlessData(index);
}

DataEndlessWave EndlessWaveGenerator::GenerateEndlessData(int index) const {
    DataEndlessWave row = m_rows.back();
    // Growth counts from the last row's id, so ids must run on the same scale as indices: a last
    // row with id 19 and weight 30 gives index 24 a weight of 30 + 2 * 5 = 40.
    row.weight += kWeightGrowth * (index - row.id);
    // Indices start at 0, so index 29 is a thirtieth wave and keeps the boss.
    if ((index + 1) % kBossEvery != 0) row.bossType = row.bossHp = -1;
    return row;
}

std::vector<int> EndlessWaveGenerator::GetWaveTiers(int weight) const {
    std::vector<Candidate> candidates = CandidatesFor(weight);
    std::vector<int> tiers;
    // Draws tiers until the weight is used up exactly: weight 10 offers 3, 2 and 1, and draws of
    // 3, 3, 2 and 2 end it. A weight of zero or less gives no tiers.
    for (int remaining = weight; remaining > 0;) {
        // Pointers, so that the draw below changes the candidate itself; they hold because the
        // candidate list does not grow any more.
        std::vector<Candidate*> fitting;
        for (Candidate& candidate : candidates)
            if (candidate.tier <= remaining) fitting.push_back(&candidate);
        // Used when the rest is smaller than the lightest candidate: weight 32 after four draws of
        // tier 7 leaves 4, which becomes a tier 4 of its own.
        int tier = remaining;
        if (!fitting.empty()) {
            std::vector<float> weights;
            for (const Candidate* candidate : fitting) weights.push_back(candidate->pickWeight);
            Candidate& drawn = *fitting.at(static_cast<std::size_t>(m_draws.weighted(weights)));
            // The weight falls from 1 to about 0.52 after a first draw and to about 0.05 after a
            // second.
            drawn.pickWeight = 1 + static_cast<float>(drawn.picks++) * kPickWeightStep;
            tier = drawn.tier;
        }
        tiers.push_back(tier);
        remaining -= tier;
    }
    // The shuffle never reaches the first two entries' swap, so one or two tiers keep the order of their draws.
    for (int k = static_cast<int>(tiers.size()) - 1; k >= 2; --k) std::swap(tiers[k], tiers[m_draws.below(k)]);
    return tiers;
}

// The result refers into the generator's own pools, so it must not outlive the generator.
const Wave& EndlessWaveGenerator::GetRandomWaveFromTier(int tier) const {
    if (tier < 1 || tier > static_cast<int>(m_tierPools.size()))
        throw std::out_of_range("Endless tier data not found for ID:" + std::to_string(tier - 1));
    const DataWaves& pool = m_tierPools[static_cast<std::size_t>(tier - 1)];
    // The last wave of a pool is drawn only when it is the only one.
    const int index = pool.GetWaveCount() > 1 ? m_draws.below(pool.GetWaveCount() - 1) : 0;
    return pool.waves.at(static_cast<std::size_t>(index));
}

Wave EndlessWaveGenerator::GenerateWave(int index) const {
    const DataEndlessWave row = GetWaveData(index);
    const std::vector<int> tiers = GetWaveTiers(row.weight);
    std::string line = "Wave weight: " + std::to_string(row.weight) + " Tiers: ";
    for (int tier : tiers) line += std::to_string(tier) + " ";
    Debug::Log(line);
    Wave joined;
    for (int tier : tiers) {
        const Wave& picked = GetRandomWaveFromTier(tier);
        joined.insert(joined.end(), picked.begin(), picked.end());
    }
    // Written to the joined copy, so the pool's wave keeps its own delay for later draws.
    if (!joined.empty()) joined.front().delay = row.delay;
    return joined;
}

std::vector<SpawnerPlan> PlanSpawners(const Wave& wave, bool bothSpawnPoints) {
    std::vector<Wave> tierWaves = SplitAtEndMarkers(wave);
    if (!bothSpawnPoints) return {{.tierWaves = std::move(tierWaves)}};
    // Rounds down: of five tier waves two go to portal 0 and three to portal 1, and a single one
    // goes to portal 1.
    const auto half = tierWaves.begin() + static_cast<std::ptrdiff_t>(tierWaves.size() / 2);
    std::vector<SpawnerPlan> plans;
    const auto add = [&](auto first, auto last, int point) {
        if (first != last) plans.push_back({.tierWaves = std::vector<Wave>(first, last), .fixedSpawnPoint = point});
    };
    add(tierWaves.begin(), half, 0);
    add(half, tierWaves.end(), 1);
    return plans;
}

}  // namespace Kz9Tower
