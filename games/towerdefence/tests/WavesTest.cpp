/*
 * Checks the endless wave pipeline from its tables to the spawner plans: cutting rows into waves,
 * splitting a weight into tiers, growing rows past the table, drawing from pools and dividing a
 * wave between portals. The helpers build small tables whose ids reveal where an enemy came from.
 * Most tests replace the random draws with fixed functions, so the exact result can be worked out
 * by hand; the weight sum test uses the framework's draws and checks only rules that hold for
 * every outcome.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "games/towerdefence/core/EndlessWaves.h"
#include "games/towerdefence/tests/Rows.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using engine::Json;
using namespace rows;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

/// Pool n holds waves whose enemies are 100 n + the wave's index, so a generated wave shows which it drew.
std::vector<DataWaves> Pools(int tiers, int wavesEach) {
    std::vector<DataWaves> pools;
    for (int tier = 1; tier <= tiers; ++tier) {
        Json items = Json::Array();
        for (int w = 0; w < wavesEach; ++w) {
            // The second item carries the separator, so each wave is a pair. With three waves
            // each, tier 2 becomes 200 200, 201 201 and 202 202.
            items.Add(Item(100 * tier + w, false));
            items.Add(Item(100 * tier + w, true));
        }
        // Tiers count from 1 but the pools lie from index 0, so tier 1 is pool 0.
        pools.emplace_back(tier - 1, items);
    }
    return pools;
}

std::vector<DataEndlessWave> Rows(int count) {
    std::vector<DataEndlessWave> rows;
    // Weights rise by one from 2, so 20 rows end at weight 21. Row 4 and the last row have a boss,
    // which lets a test tell a table boss from one added by the rule for later waves.
    for (int i = 0; i < count; ++i) rows.emplace_back(i, Row(2 + i, i == 4 || i == count - 1 ? 1 : -1));
    return rows;
}

/// Draws that always take the first fitting candidate, and swap every shuffled entry with the first.
EndlessDraws FirstAlways() {
    return {.below = [](int) { return 0; }, .weighted = [](std::span<const float>) { return 0; }};
}

TEST(WaveTable, CutsAtSeparatorsAndDropsWhatFollowsTheLast) {
    // The separator belongs to the wave it closes: items 1 and 2 form wave 0, item 3 forms wave 1,
    // and item 4 has no separator after it and is dropped.
    const Json items = Json::Array({Item(1, false), Item(2, true), Item(3, true), Item(4, false)});
    const DataWaves table(0, items);
    ASSERT_EQ(table.GetWaveCount(), 2);
    EXPECT_EQ(table.GetWave(0)->at(1).id, 1);
    EXPECT_EQ(table.GetWave(1)->at(0).enemyId, 3);
    EXPECT_EQ(table.GetWave(2), nullptr);
    EXPECT_EQ(table.GetWave(-1), nullptr);
    EXPECT_EQ(table.GetWave(0)->at(0).tutEnemyId, -1);

    Json missing = Item(1, true);
    missing.Remove("waveSeparator");
    EXPECT_THROW(DataWaveItem(0, missing), std::runtime_error);

    const DataWaveItem added(7, 3, 400, 1);
    EXPECT_TRUE(added.endMarker);
    EXPECT_EQ(added.delay, 0);
    // An item built from a single gap has equal bounds, so its spawn delay is always 400.
    EXPECT_EQ(added.minSpawnDelay, 400);
    EXPECT_EQ(added.maxSpawnDelay, 400);
}

TEST(EndlessTiers, AlwaysSumToTheWeightFromTheCandidatesOfItsSegment) {
    rig::TestEngine test;
    const EndlessWaveGenerator generator(Rows(1), Pools(7, 3), EndlessDraws::Framework());
    for (int weight = 0; weight <= 40; ++weight) {
        // The lowest candidate tier rises by one for each 6 of weight and stops at 32 / 6 = 5,
        // which keeps the highest candidate, t + 2, within the seven pools. Weight 13 gives t = 2
        // and candidates 2 to 4; weight 40 still gives 5 to 7.
        const int t = std::min(weight, 32) / 6;
        // The draws are random here, so each weight is tried several times.
        for (int run = 0; run < 20; ++run) {
            const std::vector<int> tiers = generator.GetWaveTiers(weight);
            EXPECT_EQ(std::accumulate(tiers.begin(), tiers.end(), 0), std::max(weight, 0)) << weight;
            for (int tier : tiers) {
                // A remainder below the candidates is a tier of its own.
                EXPECT_TRUE((tier >= t && tier <= t + 2) || tier < t) << "weight " << weight << " tier " << tier;
                // Below weight 6 the formula gives t = 0, yet no pool belongs to tier 0, and
                // drawing it would take nothing off the remaining weight.
                EXPECT_GT(tier, 0);
            }
        }
    }
}

TEST(EndlessTiers, DrawsAsFixedDrawsAsk) {
    // The expected orders show the shuffle running from the last entry down to the third. For 33
    // the draws 7 7 7 7 5 first become 5 7 7 7 7, and swapping the fourth entry with the first
    // then gives 7 7 7 5 7. For 7, the draws 3 3 1 become 1 3 3 in a single swap.
    const EndlessWaveGenerator first(Rows(1), Pools(7, 3), FirstAlways());
    // Always the heaviest that fits, then shuffled: 7 draws 3, 3 and 1 (the only one to fit the last 1), and 33 draws
    // 7 four times and then 5, as if it weighed 32. The shuffle leaves the first two of one or two draws alone.
    const struct {
        int weight;
        std::vector<int> tiers;
    } cases[] = {{0, {}},     {-3, {}},       {1, {1}},        {2, {2}},
                 {6, {3, 3}}, {7, {1, 3, 3}}, {12, {4, 4, 4}}, {33, {7, 7, 7, 5, 7}}};
    for (const auto& [weight, tiers] : cases)
        EXPECT_THAT(first.GetWaveTiers(weight), ElementsAreArray(tiers)) << weight;

    // The second candidate of weight 2 leaves 1, where only tier 1 fits.
    const EndlessWaveGenerator second(
        Rows(1), Pools(7, 3),
        {.below = [](int) { return 0; }, .weighted = [](std::span<const float> w) { return w.size() > 1 ? 1 : 0; }});
    EXPECT_THAT(second.GetWaveTiers(2), ElementsAre(1, 1));
}

TEST(EndlessTiers, ATierDrawnTwiceWeighsAlmostNothingAndThenLessThanNothing) {
    std::vector<std::vector<float>> seen;
    const EndlessWaveGenerator generator(Rows(1), Pools(7, 3),
                                         {.below = [](int) { return 0; },
                                          .weighted =
                                              [&](std::span<const float> w) {
                                                  // The span is only a view of the generator's
                                                  // weights, so the values are copied before the next
                                                  // draw can change them.
                                                  seen.emplace_back(w.begin(), w.end());
                                                  return 0;
                                              }});
    generator.GetWaveTiers(16);  // {4, 3, 2}: 4, 4, 4, then 4 remains, then 4 again.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_THAT(seen[0], ElementsAre(1, 1, 1));
    // Each draw of tier 4 takes 10/21 off its weight: 1, then 11/21 = 0.5238, then 1/21 = 0.0476,
    // then -9/21, which is below zero.
    EXPECT_FLOAT_EQ(seen[1][0], 0.5238095f);
    EXPECT_NEAR(seen[2][0], 0.047619f, 1e-6f);
    EXPECT_LT(seen[3][0], 0);
}

TEST(EndlessRows, GrowByTwoPastTheTableWithTheBossOnEveryTenthWave) {
    // The last table row is index 19, and each index after it adds 2 to that row's weight: index
    // 25 is six past it, so it adds 12. Bosses past the table follow the wave number, index + 1,
    // so indices 29 and 39 have one. Index 20 has none, although the row it grows from does.
    const EndlessWaveGenerator generator(Rows(20), Pools(7, 3), FirstAlways());
    const DataEndlessWave last = generator.GetWaveData(19);
    EXPECT_EQ(generator.GetWaveData(4).bossType, 1);  // A table row keeps its own boss.
    const struct {
        int index, weight;
        bool boss;
    } cases[] = {{20, last.weight + 2, false},
                 {25, last.weight + 12, false},
                 {29, last.weight + 20, true},
                 {39, last.weight + 40, true},
                 {30, last.weight + 22, false}};
    for (auto [index, weight, boss] : cases) {
        const DataEndlessWave row = generator.GetWaveData(index);
        EXPECT_EQ(row.weight, weight) << index;
        EXPECT_EQ(row.HasBoss(), boss) << index;
        EXPECT_EQ(row.delay, last.delay);
    }
}

TEST(EndlessPools, NeverDrawTheLastWaveOfAPoolOfSeveral) {
    int largestEnd = 0;
    const EndlessWaveGenerator generator(Rows(1), Pools(2, 3),
                                         {.below =
                                              [&](int end) {
                                                  largestEnd = std::max(largestEnd, end);
                                                  // Returning the highest value allowed probes the
                                                  // upper edge. A pool of three asks for a draw below
                                                  // 2, so the highest index is 1 and the enemy is 101,
                                                  // never 102.
                                                  return end - 1;
                                              },
                                          .weighted = [](std::span<const float>) { return 0; }});
    EXPECT_EQ(generator.GetRandomWaveFromTier(1).front().enemyId, 101);
    EXPECT_EQ(largestEnd, 2);
    // A pool of one wave is the exception: its only wave is also its last, and it must still be
    // drawn.
    EXPECT_EQ(EndlessWaveGenerator(Rows(1), Pools(1, 1), FirstAlways()).GetRandomWaveFromTier(1).front().enemyId, 100);
    EXPECT_THROW(generator.GetRandomWaveFromTier(3), std::out_of_range);
}

TEST(EndlessWaves, PlayEveryTierWaveOfAGeneratedWave) {
    std::vector<DataEndlessWave> rows = {DataEndlessWave(0, Row(7))};  // Tiers 1, 3 and 3.
    const EndlessWaveGenerator generator(rows, Pools(3, 2), FirstAlways());
    rig::TestEngine test;
    const Wave wave = generator.GenerateWave(0);
    EXPECT_TRUE(test.log.Has("Wave weight: 7 Tiers: 1 3 3 "));
    // Three tier waves of two items each.
    ASSERT_EQ(wave.size(), 6u);
    // The long delay falls on the opening item only; the next tier wave, which begins at index 2,
    // waits 100.
    EXPECT_EQ(wave.front().delay, 3000);
    EXPECT_EQ(wave[2].delay, 100);

    const std::vector<SpawnerPlan> one = PlanSpawners(wave, false);
    ASSERT_EQ(one.size(), 1u);
    // With one spawner the portal is left open, which -1 stands for.
    EXPECT_EQ(one[0].fixedSpawnPoint, -1);
    ASSERT_EQ(one[0].tierWaves.size(), 3u);
    EXPECT_EQ(one[0].tierWaves[0].front().enemyId, 100);
    EXPECT_EQ(one[0].tierWaves[2].front().enemyId, 300);

    const std::vector<SpawnerPlan> two = PlanSpawners(wave, true);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].fixedSpawnPoint, 0);
    // Three tier waves split into 3 / 2 = 1 for portal 0 and the remaining two for portal 1.
    EXPECT_EQ(two[0].tierWaves.size(), 1u);
    EXPECT_EQ(two[1].fixedSpawnPoint, 1);
    EXPECT_EQ(two[1].tierWaves.size(), 2u);
}

TEST(EndlessWaves, ATwoPortalWaveOfOneTierHasNoSpawnerForItsEmptyHalf) {
    const std::vector<DataEndlessWave> rows = {DataEndlessWave(0, Row(1, -1, true))};
    const EndlessWaveGenerator generator(rows, Pools(1, 1), FirstAlways());
    const std::vector<SpawnerPlan> plans = PlanSpawners(generator.GenerateWave(0), true);
    // Half of one tier wave rounds down to none for portal 0. That spawner is left out, and the
    // one that remains keeps portal 1 instead of moving to 0.
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].fixedSpawnPoint, 1);
    EXPECT_EQ(plans[0].tierWaves.size(), 1u);
    EXPECT_TRUE(PlanSpawners({}, true).empty());
}

}  // namespace
}  // namespace Kz9Tower
