#include <gmock/gmock.h>

#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/tests/Tables.h"
#include "games/towerdefence/tests/WaveRecorder.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using engine::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace rows;

/// An item of `amount` enemies `gap` ms apart, `delay` ms after the one before.
Json Spawn(int enemyId, int amount, int delay, int gap, bool closes, int spawnPoint = 0) {
    Json item = Item(enemyId, closes, amount);
    item.Set("delay", delay);
    item.Set("minSpawnDelay", gap);
    item.Set("maxSpawnDelay", gap + 1);
    item.Set("spawnPoint", spawnPoint);
    return item;
}

class StoryWaves : public ::testing::Test {
protected:
    /// A config whose level 1 has these waves.
    void Load(Json waves, int startIndex = 0) {
        Json config = Config();
        config.Set("waves1", std::move(waves));
        data.emplace(config, Endless());
        manager.emplace(world, *data);
        manager->LoadWaveData(1, 0, startIndex);
        manager->Paused(false);
    }

    /// Runs frames of `dt` ms; the recorder numbers them from 1.
    void Run(int frames, float dt = 10) {
        for (int i = 0; i < frames; ++i) {
            ++world.frame;
            manager->Update(dt);
        }
    }

    std::vector<int> SpawnFrames() const {
        std::vector<int> frames;
        for (const Recorder::Spawned& spawn : world.spawns) frames.push_back(spawn.frame);
        return frames;
    }

    rig::TestEngine test;
    Recorder world;
    std::optional<DemoData> data;
    std::optional<WaveManager> manager;

    void SetUp() override { test.log.ExpectError("Bullet data not found for ID:3"); }
};

TEST_F(StoryWaves, WaveZeroComesAfterItsDelayAndTheFirstCountdownPaysNothing) {
    Load(Json::Array({Spawn(0, 2, 50, 30, true), Spawn(0, 1, 400, 0, true), Spawn(0, 1, 200, 0, true)}));
    EXPECT_THAT(world.log, ElementsAre("wave 1/2"));
    EXPECT_EQ(manager->WaveCount(), 2);

    // 50 ms at 10 a frame: the spawner comes on frame 5, its item starts at once, its first enemy a frame later.
    Run(4);
    EXPECT_THAT(world.spawns, IsEmpty());
    EXPECT_FALSE(manager->IsActive());
    Run(1);
    EXPECT_TRUE(manager->IsSpawning());
    Run(4);
    EXPECT_THAT(SpawnFrames(), ElementsAre(6, 8));
    EXPECT_THAT(world.log, ElementsAre("wave 1/2", "alert"));
    EXPECT_TRUE(manager->IsSwitchingWave());

    // The countdown before wave 1 is the first that can be cut short, and it gives nothing.
    Run(19);
    EXPECT_FLOAT_EQ(manager->GetNextWaveProgress(), 0.5f);
    manager->StartWave();
    EXPECT_THAT(world.bonuses, IsEmpty());
    Run(2);
    EXPECT_THAT(SpawnFrames(), ElementsAre(6, 8, 30));
    EXPECT_THAT(world.log, ElementsAre("wave 1/2", "alert", "wave 1/2", "alert off", "alert"));
    EXPECT_TRUE(manager->IsActive());
}

TEST_F(StoryWaves, CallingALaterWaveEarlyPaysForTheCountdownLeft) {
    Load(Json::Array({Spawn(0, 1, 10, 0, true), Spawn(0, 1, 10, 0, true), Spawn(0, 1, 400, 0, true)}));
    Run(4);  // Waves 0 and 1 spawned; the countdown to wave 2 runs.
    ASSERT_TRUE(manager->IsSwitchingWave());
    ASSERT_EQ(manager->CurrentWaveIndex(), 2);
    Run(10);
    manager->StartWave();
    ASSERT_EQ(world.bonuses.size(), 1u);
    EXPECT_FLOAT_EQ(world.bonuses[0], 0.25f);
    EXPECT_EQ(data->GameData().WaveSkipBonus(world.bonuses[0]), 37);  // trunc(0.75 x 50)
    // Outside a countdown a call does nothing.
    Run(1);
    manager->StartWave();
    EXPECT_EQ(world.bonuses.size(), 1u);
}

TEST_F(StoryWaves, TheLastWaveEndsTheDataAtOnceAndTellsTheLevelWhenItsSpawnerIsDone) {
    // Two items in the last wave, the second one 300 ms after the first.
    Load(Json::Array({Spawn(0, 1, 10, 0, false), Spawn(0, 1, 300, 0, true)}));
    Run(1);
    EXPECT_FALSE(manager->IsThereWaveData());
    EXPECT_TRUE(manager->IsSpawning());
    EXPECT_TRUE(manager->IsActive());
    Run(20);
    EXPECT_THAT(world.log, ElementsAre("wave 1/0"));
    Run(20);
    EXPECT_THAT(SpawnFrames(), ElementsAre(2, 33));
    EXPECT_THAT(world.log, ElementsAre("wave 1/0", "all spawned"));
    EXPECT_FALSE(manager->IsSpawning());
    EXPECT_FALSE(manager->IsActive());
    Run(50);
    EXPECT_EQ(world.spawns.size(), 2u);
}

TEST_F(StoryWaves, AStartFromALaterWaveOffersItsCountdownAtOnce) {
    Load(Json::Array({Spawn(0, 1, 10, 0, true), Spawn(0, 1, 100, 0, true), Spawn(0, 1, 100, 0, true)}), 2);
    EXPECT_THAT(world.log, ElementsAre("wave 1/2", "alert"));
    EXPECT_EQ(manager->CurrentWaveIndex(), 2);
    manager->StartWave();
    EXPECT_THAT(world.bonuses, ElementsAre(0.f));
}

TEST_F(StoryWaves, ItemsCarrySheepEnergyAndTheirEnemysIntroduction) {
    Json item = Spawn(0, 0, 10, 0, true);
    item.Set("sheep", 2);
    item.Set("energy", 1);
    item.Set("tutEnemyId", 4);
    Load(Json::Array({item, Spawn(0, 1, 10, 0, true)}));
    Run(1);
    EXPECT_THAT(world.log, ElementsAre("wave 1/1", "introduce 4", "sheep", "sheep", "energy"));
    // An empty item spawns nothing and is gone on the next frame.
    Run(1);
    EXPECT_THAT(world.spawns, IsEmpty());
    EXPECT_FALSE(manager->IsSpawning());
}

TEST_F(StoryWaves, TheSecondPortalOpensOnceForTheFirstWalkerFromIt) {
    Load(Json::Array({Spawn(1, 1, 10, 0, false, 1), Spawn(0, 1, 10, 0, false, 0), Spawn(0, 2, 10, 20, true, 1),
                      Spawn(0, 1, 10, 0, true)}));
    Run(20);
    EXPECT_THAT(world.spawns,
                ElementsAre(Recorder::Spawned{2, 1, 1}, Recorder::Spawned{4, 0, 0}, Recorder::Spawned{6, 0, 1},
                            Recorder::Spawned{7, 0, 1}, Recorder::Spawned{9, 0, 0}));
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "portal 1"), 1);
    EXPECT_EQ(std::count(world.log.begin(), world.log.end(), "new spawn"), 1);
}

TEST_F(StoryWaves, ADummyWaveHoldsTheCountdownAndStoppingItResumesIt) {
    Load(Json::Array({Spawn(0, 1, 100, 0, true), Spawn(0, 1, 100, 0, true)}));
    Run(5);
    manager->AddDummyWave(12, 8, 500);
    Run(200);
    EXPECT_EQ(world.spawns.size(), 4u);  // At 500 ms apart; the level's wave 0 waits.
    EXPECT_THAT(world.spawns.front(), (Recorder::Spawned{7, 12, 0}));
    manager->StopDummyWave();
    // 50 ms were left of the countdown: wave 0 starts on frame 210, and its enemy comes a frame later.
    Run(6);
    EXPECT_EQ(world.spawns.size(), 5u);
    EXPECT_THAT(world.spawns.back(), (Recorder::Spawned{211, 0, 0}));
}

TEST_F(StoryWaves, PauseAndTheSleepProtocolHoldCountdownAndSpawners) {
    Load(Json::Array({Spawn(0, 3, 20, 20, true), Spawn(0, 1, 100, 0, true)}));
    Run(3);
    world.sleep = 1;
    Run(50);
    EXPECT_THAT(SpawnFrames(), ElementsAre(3));
    world.sleep = 0;
    manager->Paused(true);
    Run(50);
    EXPECT_THAT(SpawnFrames(), ElementsAre(3));
    manager->Paused(false);
    Run(4);
    EXPECT_THAT(SpawnFrames(), ElementsAre(3, 104, 106));
}

TEST(WaveItems, SpawnAtTheirGapsKeepingEachFramesOvershoot) {
    const struct {
        float dt;
        int amount, gap;
        std::vector<int> perFrame;
    } cases[] = {
        {10, 3, 200, {1, 0}},         // The first at once; then every 20 frames.
        {170, 4, 50, {4}},            // One long frame owes all four.
        {100, 3, 150, {1, 1, 1, 0}},  // Due at 0, 150 and 300 ms: the overshoot carries over.
    };
    for (const auto& c : cases) {
        Recorder world;
        DataWaveItem item(0, c.amount, c.gap, 0);
        WaveItemSpawner spawner(world, item, {}, {}, {});
        for (std::size_t frame = 0; frame < c.perFrame.size(); ++frame) {
            const std::size_t before = world.spawns.size();
            spawner.Update(c.dt);
            EXPECT_EQ(world.spawns.size() - before, static_cast<std::size_t>(c.perFrame[frame]))
                << "step " << c.dt << ", frame " << frame;
        }
    }
}

TEST(WaveItems, AnAppearSoundPlaysForTheFirstEnemyThenOncePer1250Ms) {
    Recorder world;
    WaveItemSpawner spawner(world, DataWaveItem(0, 10, 500, 0), {}, {}, {});
    for (int frame = 1; frame <= 500; ++frame) {
        world.frame = frame;
        spawner.Update(10);
    }
    EXPECT_EQ(world.spawns.size(), 10u);
    // Enemies at frames 1, 50, 100, ...: the next that comes 1250 ms after a sound has one.
    EXPECT_THAT(world.sounds, ElementsAre(1, 150, 300, 450));
}

TEST(WaveItems, AFixedPortalOrAPlaceOverridesTheItemsOwnPortal) {
    Recorder world;
    DataWaveItem item(0, 1, 0, 1);
    WaveItemSpawner fixed(world, item, {}, 0, {});
    fixed.Update(10);
    rig::TestEngine test;
    engine::SceneObject& place = engine::SceneObject::Create("Place");
    WaveItemSpawner placed(world, item, place.transform(), {}, {});
    placed.Update(10);
    EXPECT_THAT(world.spawns, ElementsAre(Recorder::Spawned{0, 0, 0}, Recorder::Spawned{0, 0, -1}));
}

}  // namespace
}  // namespace Kz9Tower
