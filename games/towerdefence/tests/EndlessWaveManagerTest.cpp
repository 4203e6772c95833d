#include <gmock/gmock.h>

#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/tests/Tables.h"
#include "games/towerdefence/tests/WaveRecorder.h"
#include "games/towerdefence/waves/EndlessWaveManager.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using engine::Json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace rows;

/// Draws that always take the first fitting tier and the first wave of a pool.
EndlessDraws FirstAlways() {
    return {.below = [](int) { return 0; }, .weighted = [](std::span<const float>) { return 0; }};
}

/// A pool of one wave per tier, whose enemies are 100 times the tier: one of each, closing at once.
Json Pools(Json rowsOfTheTable) {
    Json endless = Json::Object();
    for (int tier = 1; tier <= 7; ++tier)
        endless.Set("tier" + std::to_string(tier), Json::Array({Item(100 * tier, true)}));
    endless.Set("endlessWaves", std::move(rowsOfTheTable));
    return endless;
}

class EndlessRun : public ::testing::Test {
protected:
    void Load(Json rowsOfTheTable, int startWave = 0) {
        data.emplace(Config(), Pools(std::move(rowsOfTheTable)));
        manager.emplace(world, *data, FirstAlways());
        manager->LoadWaveData(13, 0, startWave);
        manager->Paused(false);
    }

    void Run(int frames, float dt = 10) {
        for (int i = 0; i < frames; ++i) {
            ++world.frame;
            manager->Update(dt);
        }
    }

    std::vector<int> SpawnedIds() const {
        std::vector<int> ids;
        for (const Recorder::Spawned& spawn : world.spawns) ids.push_back(spawn.enemyId);
        return ids;
    }

    rig::TestEngine test;
    Recorder world;
    std::optional<DemoData> data;
    std::optional<EndlessWaveManager> manager;

    void SetUp() override {
        test.log.ExpectError("Bullet data not found for ID:3");
        Global::Current().endlessWave = 0;
    }
};

TEST_F(EndlessRun, TheFirstWaveWaitsForTheButtonAndEachWaveThatStartsNumbersTheHud) {
    Load(Json::Array({Row(1), Row(2)}));
    EXPECT_THAT(world.log, ElementsAre("wave 1", "alert"));
    EXPECT_FALSE(manager->IsActive());
    // Nothing comes by itself, however long the child waits.
    Run(6000, 100);
    EXPECT_THAT(world.spawns, IsEmpty());

    // The button: no bonus for the first countdown.
    manager->StartWave();
    Run(20);
    EXPECT_THAT(world.bonuses, IsEmpty());
    EXPECT_THAT(SpawnedIds(), ElementsAre(100));
    EXPECT_EQ(Global::Current().endlessWave, 1);
    EXPECT_THAT(world.log, ElementsAre("wave 1", "alert", "alert off", "wave 1", "alert"));
    EXPECT_TRUE(manager->IsActive());

    // The second row's weight of 2 draws tier 2. Its countdown of the row's 3 s began as wave 0's bug came out, on
    // the second frame after the button: 168 frames later, 1320 ms are left, and an early call pays for that share.
    Run(150);
    manager->StartWave();
    EXPECT_THAT(world.bonuses, ElementsAre(testing::FloatEq(0.56f)));
    Run(20);
    EXPECT_THAT(SpawnedIds(), ElementsAre(100, 200));
    EXPECT_EQ(Global::Current().endlessWave, 2);
    // Past the table the weight grows by 2 a wave: wave 3 weighs 4, drawn as tiers 2 and 2.
    EXPECT_EQ(manager->Generator().GetWaveData(2).weight, 4);
    Run(320);
    EXPECT_THAT(SpawnedIds(), ElementsAre(100, 200, 200, 200));
}

TEST_F(EndlessRun, AWaveBeforeABossWaitsForTheLastWalkerAndTheBossesDefeatStartsTheNextAtOnce) {
    Load(Json::Array({Row(1), Row(1, 2), Row(2)}));
    manager->StartWave();
    Run(20);
    // Wave 0 has come; the next one holds a boss, so no countdown and no alert follow.
    EXPECT_TRUE(manager->IsWaitingBoss());
    EXPECT_THAT(world.log, ElementsAre("wave 1", "alert", "alert off", "wave 1"));
    Run(1000);
    EXPECT_THAT(SpawnedIds(), ElementsAre(100));

    // A walker still on the field, or a boss already there, brings no boss.
    manager->OnEnemyDefeated(false, false);
    manager->OnEnemyDefeated(true, true);
    EXPECT_THAT(world.log, Not(Contains("boss 2 900")));
    manager->OnEnemyDefeated(true, false);
    EXPECT_THAT(world.log, ElementsAre("wave 1", "alert", "alert off", "wave 1", "wave 2", "boss 2 900"));
    EXPECT_EQ(Global::Current().endlessWave, 2);

    // The boss stood for its wave: its own items never come, and the wave after it starts without a countdown.
    manager->OnBossDefeated();
    EXPECT_FALSE(manager->IsWaitingBoss());
    Run(2);
    EXPECT_THAT(SpawnedIds(), ElementsAre(100, 200));
    EXPECT_EQ(world.log.at(6), "cleared");
    EXPECT_EQ(Global::Current().endlessWave, 3);
}

TEST_F(EndlessRun, AWaveOfBothPortalsSendsItsFirstHalfOfTiersToTheFirstAndNoneToAnEmptyHalf) {
    // Weight 3 draws tiers 2 and 1: one for each portal. Weight 2 draws the single tier 2: the second portal only.
    Load(Json::Array({Row(3, -1, true), Row(2, -1, true)}));
    manager->StartWave();
    Run(20);
    // Both spawners run side by side, the later first.
    ASSERT_EQ(world.spawns.size(), 2u);
    const int frame = world.spawns.at(0).frame;
    EXPECT_THAT(world.spawns, ElementsAre(Recorder::Spawned{frame, 100, 1}, Recorder::Spawned{frame, 200, 0}));
    manager->StartWave();
    Run(20);
    ASSERT_EQ(world.spawns.size(), 3u);
    EXPECT_EQ(world.spawns.at(2).enemyId, 200);
    EXPECT_EQ(world.spawns.at(2).spawnPoint, 1);
}

TEST_F(EndlessRun, ARunThatPassesAnEarlierRecordSaysSoOnceAndAFirstRunNever) {
    world.record = 2;
    Load(Json::Array({Row(1)}));
    for (int wave = 0; wave < 4; ++wave) {
        manager->StartWave();
        Run(20);
    }
    EXPECT_EQ(Global::Current().endlessWave, 4);
    EXPECT_THAT(world.log, Contains("record 3"));
    EXPECT_EQ(std::ranges::count_if(world.log, [](const std::string& line) { return line.starts_with("record"); }), 1);
    EXPECT_TRUE(manager->BeatHighScore());

    world.log.clear();
    world.record = 0;
    manager.reset();
    Load(Json::Array({Row(1)}));
    for (int wave = 0; wave < 4; ++wave) {
        manager->StartWave();
        Run(20);
    }
    EXPECT_THAT(world.log, Not(Contains(testing::StartsWith("record"))));
}

TEST_F(EndlessRun, StartingAtALaterWaveCountsDownItsOwnDelayAndItsSkipPays) {
    Load(Json::Array({Row(1), Row(1)}), 6);
    EXPECT_EQ(manager->CurrentWaveIndex(), 5);
    EXPECT_THAT(world.log, ElementsAre("wave 6", "alert"));
    // The waves skipped are empty places; the countdown is wave 5's own 3 s, and runs by itself. Past the table, wave
    // 5 weighs 1 + 2 x 4 = 9: three tiers of 3.
    EXPECT_EQ(manager->Generator().GetWaveData(5).weight, 9);
    Run(299);
    EXPECT_THAT(world.spawns, IsEmpty());
    Run(2);
    ASSERT_THAT(world.spawns, Not(IsEmpty()));
    EXPECT_EQ(world.spawns.front().enemyId, 300);
    EXPECT_EQ(Global::Current().endlessWave, 6);
    Run(10);
    manager->StartWave();
    EXPECT_THAT(world.bonuses, ElementsAre(testing::Gt(0.f)));
}

}  // namespace
}  // namespace Kz9Tower
