/*
 * Reads a small kart document through `KartConfig`, checking lookups, derived numbers, refusals
 * and trimming by launch. Each test edits the document first, if it needs to, and then calls
 * `Build()`, which yields a `ConfigZazuvIvadad` from the document as it stands at that moment.
 * Wrong documents must fail in `Build()` itself, while unknown ids are answered later by the
 * lookups. `VersionManager` works on a configuration already built and cuts it down in place.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/race/data/VersionManager.h"
#include "games/kart/tests/KartConfig.h"

namespace Zipwick {
namespace {

using ::testing::ElementsAre;
using Stat = DataVehicle::Stat;
using testing::KartConfig;

class Config : public ::testing::Test {
protected:
    // `kart` is already constructed when this runs, so the profile comes after the document is set
    // up but before any `Build()` reads it.
    void SetUp() override { Pavo::UseProfile(Zipwick::PavoProfile()); }
    KartConfig kart;
};

TEST_F(Config, ReadsTheTablesAndAnswersByIdOrNothing) {
    const ConfigZazuvIvadad config = kart.Build();
    EXPECT_EQ(config.version, "7");
    EXPECT_EQ(config.zuviId, "ZPW");
    EXPECT_THAT(config.GetRacerIds(), ElementsAre("Bofflin", "Pip", "Zed"));
    EXPECT_THAT(config.GetTrackIds(), ElementsAre("oval", "later", "hill"));
    // The number is the track's position in the document counted from 0: oval 0, later 1, hill 2.
    EXPECT_EQ(config.GetTrack("hill")->configOrderNum, 2);
    EXPECT_EQ(config.GetDataVehicleById(3)->vehicleId, "Zed");
    EXPECT_EQ(config.GetDataVehicle("Zed")->series, 13);
    EXPECT_EQ(config.RacerIdToIndex("Pip"), 1);
    // An unknown racer has index -1, which must be checked before it is used as a subscript; the
    // lookups below answer null instead.
    EXPECT_EQ(config.RacerIdToIndex("nobody"), -1);
    EXPECT_EQ(config.GetTrack("nowhere"), nullptr);
    EXPECT_EQ(config.GetDataVehicle("nobody"), nullptr);
    EXPECT_EQ(config.GetDataVehicleById(99), nullptr);
    EXPECT_EQ(config.GetDataProjectile("Nothing"), nullptr);
    EXPECT_EQ(config.GetDataCarEffect("Nothing"), nullptr);
    EXPECT_EQ(config.GetSplashScreen("none"), nullptr);
    EXPECT_EQ(config.GetPowerupPriority(std::nullopt), 0);
    EXPECT_EQ(config.GetPowerupPriority("Frisbee"), 7);
    EXPECT_EQ(config.GetPowerupsAvailable(), 2);
    EXPECT_EQ(config.GetDataCarEffect("SuperCharge")->collisionType, CollisionChange::Multiply);

    // The shared chances are read by power-up name, numbers written as text too.
    const DataPowerupGlobal& global = config.GetDataPowerupsGlobal().at(0);
    EXPECT_THAT(global.chance, ElementsAre(1, 2, 0, 0, 0, 0, 0, 0, 0, 0.5f));
    const DataPowerupExclusive& exclusive = config.GetDataPowerupsExclusive().at(0);
    EXPECT_EQ(exclusive.chance.front(), 4);
    EXPECT_EQ(exclusive.chance.back(), 3);
    EXPECT_EQ(config.GetAiCoins(), (std::vector<std::pair<int, int>>{{0, 5}, {50, 3}}));
}

TEST_F(Config, DerivesTheCrashValuesAndKeepsTheBlankOfItsKey) {
    const ConfigZazuvIvadad config = kart.Build();
    const DataVehicleCommon& common = config.VehicleCommon();
    EXPECT_EQ(common.maxWeightDelta, 100);
    EXPECT_EQ(common.crashAvgSpeed, 20);
    EXPECT_FLOAT_EQ(common.crashSpeedFactor, 0.1f);
    EXPECT_EQ(common.crashAvgDistance, 6);
    EXPECT_FLOAT_EQ(common.crashDistanceFactor, 0.02f);
    EXPECT_FLOAT_EQ(common.maxTimeBeforeJump, 0.4f);
    EXPECT_THAT(common.curveCounterHandling, ElementsAre(1, 2, 3));

    // The key in the document ends in a blank, and the reader asks for exactly that spelling.
    // Under the tidy spelling the value is not found and stays 0 without an error, so trimming the
    // key on one side alone would silently lose the setting.
    engine::Json& values = *kart.config.Find("vehicleCommon");
    values.Remove("maxTimeBeforeJump ");
    values.Set("maxTimeBeforeJump", 0.4f);
    EXPECT_EQ(kart.Build().VehicleCommon().maxTimeBeforeJump, 0);
}

TEST_F(Config, GivesStatsByUpgradeLevelAndDifficulty) {
    const ConfigZazuvIvadad config = kart.Build();
    const DataVehicle& bofflin = *config.GetDataVehicle("Bofflin");
    const DataVehicleCommon& common = config.VehicleCommon();
    // The difficulty picks the minimum and maximum, and the level, held to 0 to 3, moves between
    // them in thirds. At difficulty 0 the range is 10 to 20, so a player at level 1 has 10 + 10/3,
    // and level 7 counts as 3. A computer at level 3 gets 10 + 10/2 = 15.
    const struct {
        int level, difficulty;
        bool player;
        float value;
    } cases[] = {
        {0, 0, true, 10},  {1, 0, true, 10 + 10.0f / 3},
        {3, 0, true, 20},  {7, 0, true, 20},
        {3, 0, false, 15},  // a computer gets half the gain
        {-1, 0, true, 10},  // below the first level, the minimum
        {3, 2, true, 22},  {0, 1, false, 11},
    };
    for (auto [level, difficulty, player, value] : cases) {
        EXPECT_FLOAT_EQ(bofflin.GetStat(Stat::Accel, level, difficulty, player, common), value)
            << "level " << level << ", difficulty " << difficulty << (player ? ", player" : ", computer");
    }
    EXPECT_EQ(bofflin.GetUpgradeCost(Stat::MaxSpeed, 2), 35);
    EXPECT_EQ(bofflin.GetMaxStat(Stat::Weight, 1), 4);

    // Lists of two difficulties cap the level at two.
    DataVehicle two = bofflin;
    // Slot 0 is `Stat::Accel`. With two entries level 3 counts as 2 but is still divided by 3,
    // giving 10 + 10 * 2/3 rather than the full 20.
    two.minStat[0] = {10, 10};
    two.maxStat[0] = {20, 20};
    EXPECT_FLOAT_EQ(two.GetStat(Stat::Accel, 3, 0, true, common), 10 + 20.0f / 3);

    // The global stats span the racers' ranges for each stat and difficulty. Bofflin's own maximum
    // at difficulty 2 is 22, so the 25 comes from another racer.
    const DataVehicle global = config.GetGlobalStats();
    EXPECT_EQ(global.GetMinStat(Stat::Accel, 2), 8);
    EXPECT_EQ(global.GetMaxStat(Stat::Accel, 2), 25);
    EXPECT_EQ(global.GetMinStat(Stat::MaxSpeed, 1), 4);
    EXPECT_EQ(global.GetMaxStat(Stat::Weight, 0), 9);

    // With no vehicles the starting values of the search remain, so the minimum of 90000 lies
    // above the maximum of 0.
    kart.config.Set("vehicles", engine::Json::Array());
    const DataVehicle none = kart.Build().GetGlobalStats();
    EXPECT_EQ(none.GetMinStat(Stat::Handling, 0), 90000);
    EXPECT_EQ(none.GetMaxStat(Stat::Handling, 0), 0);
}

TEST_F(Config, ReadsOnlyTheStatsWrittenAsText) {
    engine::Json& upgrades = *kart.config.Find("upgrades");
    // Plain numbers leave the list empty instead of being converted or refused. The cast is needed
    // because indexing a `Json` array gives a const element.
    const_cast<engine::Json&>(upgrades[0]).Set("minAccel", engine::Json::Array({10, 11, 12}));
    EXPECT_TRUE(kart.Build().GetDataVehicle("Bofflin")->minStat[0].empty());
}

TEST_F(Config, WeighsAComputersPowerupByItsLead) {
    const ConfigZazuvIvadad config = kart.Build();
    // The factor is held to -1 to 1. Above 0 the weight falls from 1 to 0.5, so 0.5 gives 0.75;
    // below 0 it rises from 1 to 2, so -0.5 gives 1.5.
    const struct {
        float factor, weight;
    } cases[] = {{0, 1}, {0.5f, 0.75f}, {2, 0.5f}, {-0.5f, 1.5f}, {-1, 2}, {-3, 2}};
    for (auto [factor, weight] : cases) EXPECT_FLOAT_EQ(config.PowerupChanceFactor("HotDog", factor), weight) << factor;
    EXPECT_THROW(config.PowerupChanceFactor("Staff", 0), Pavo::AssertionFailure);

    DataAiPersonality personality;
    DataAiSkill skill;
    // Fills both out-parameters from one personality id. A failed lookup throws
    // `std::out_of_range`, unlike the vehicle and track lookups, which answer null.
    config.GetDataAiPersonality("calm", personality, skill);
    EXPECT_EQ(skill.id, "rookie");
    EXPECT_FLOAT_EQ(skill.dropTwistTime, 1.2f);
    EXPECT_FLOAT_EQ(skill.dropOilTime, 1.2f);
    EXPECT_THROW(config.GetDataAiPersonality("lost", personality, skill), std::out_of_range);
    EXPECT_THROW(config.GetDataAiPersonality("nobody", personality, skill), std::out_of_range);
}

TEST_F(Config, SpeedsTheComputersByLapAndRubberBand) {
    const ConfigZazuvIvadad config = kart.Build();
    const DataAiLapMultiplier& laps = config.LapMultiplier();
    // The odd starting values show that a failed call writes both results too, as 0 and -1. Since
    // `next` is also -1 after the last successful call, only the return value tells whether a
    // multiplier was found.
    float speed = -1;
    int next = 5;
    EXPECT_FALSE(laps.GetNextAiLapSpeedMultiplier(2, 0, 0.4f, speed, next));
    EXPECT_EQ(speed, 0);
    EXPECT_EQ(next, -1);
    EXPECT_TRUE(laps.GetNextAiLapSpeedMultiplier(2, 0, 0.5f, speed, next));
    EXPECT_FLOAT_EQ(speed, 1.3f);
    EXPECT_EQ(next, 1);
    EXPECT_TRUE(laps.GetNextAiLapSpeedMultiplier(2, 2, 2.6f, speed, next));
    EXPECT_FLOAT_EQ(speed, 1.05f);
    EXPECT_EQ(next, -1);

    const DataRubberband& band = config.Rubberband();
    // At difficulty 0 the base slides from 1 to 0.9 over the race of 3 * 100, and the computers'
    // lead takes off up to 0.2 at a reach of 100. With the player at 150 and the best computer at
    // 200, that is 0.95 - 0.2 * 50/100 = 0.85. The distance is positive when the computers lead
    // and is cut to the reach, which here is 80 behind at difficulty 1 and 60 behind at difficulty
    // 2.
    const struct {
        int difficulty;
        float player, bestAi, factor, distance;
    } cases[] = {
        {0, 0, 0, 1, 0},                  // level at the start
        {0, 300, 300, 0.9f, 0},           // level at the finish of three laps of 100
        {0, 150, 200, 0.95f - 0.1f, 50},  // half way, the computers 50 ahead
        {0, 0, 500, 1 - 0.2f, 100},       // too far ahead counts as the reach
        {1, 0, -200, 1 + 0.1f, -80},
        {2, 100, 0, 1.1f, -60},
    };
    for (auto [difficulty, player, bestAi, factor, distance] : cases) {
        const auto result = band.Evaluate(difficulty, player, bestAi, 100, 3);
        EXPECT_FLOAT_EQ(result.factor, factor) << player << " and " << bestAi;
        EXPECT_FLOAT_EQ(result.distance, distance) << player << " and " << bestAi;
    }
}

TEST_F(Config, SortsTracksComingLaterLast) {
    using std::chrono::sys_days;
    using namespace std::chrono_literals;
    // Copied within the statement, before the temporary configuration is destroyed.
    DataTrack track = *kart.Build().GetTrack("later");
    track.configOrderNum = 4;
    const auto before = sys_days(2019y / 6 / 1), after = sys_days(2021y / 1 / 1);
    // A track not yet available adds 1000 to its own number, and 100 more at the earlier date:
    // 1000 + 100 + 4. Once it is `Available`, the number stands alone.
    EXPECT_EQ(track.GetOrder(before), 1104);
    EXPECT_EQ(track.GetOrder(after), 1004);
    track.state = DataTrack::TrackState::Available;
    EXPECT_EQ(track.GetOrder(after), 4);
}

TEST_F(Config, RefusesADocumentThatIsWrong) {
    // Each case starts from a fresh document, so a refusal can only come from its single change.
    const auto wrong = [](auto change) {
        KartConfig kart;
        change(kart);
        return kart;
    };
    const auto vehicle = [](KartConfig& kart) -> engine::Json& {
        return const_cast<engine::Json&>((*kart.config.Find("vehicles"))[0]);
    };
    const auto upgrades = [](KartConfig& kart) -> engine::Json& {
        return const_cast<engine::Json&>((*kart.config.Find("upgrades"))[0]);
    };
    const KartConfig cases[] = {
        wrong([](KartConfig& k) { k.config.Remove("tracks"); }),
        wrong([](KartConfig& k) { k.config.Set("cups", engine::Json::Object()); }),
        wrong([](KartConfig& k) { const_cast<engine::Json&>((*k.config.Find("settings"))).Remove("ZUVI_ID"); }),
        wrong([](KartConfig& k) { (*k.config.Find("vehicleCommon")).Remove("crashInvincibilityPerCar"); }),
        wrong([&](KartConfig& k) { vehicle(k).Set("newDate", "2020-01-01"); }),
        wrong([&](KartConfig& k) { vehicle(k).Set("newDate", "31/02/2020"); }),
        wrong([&](KartConfig& k) { vehicle(k).Set("series", 14); }),
        wrong([&](KartConfig& k) { vehicle(k).Set("vehicleId", "stranger"); }),
        wrong([&](KartConfig& k) { vehicle(k).Set("id", "one"); }),
        // Each stat has three upgrades to price, and none pays the player.
        wrong([&](KartConfig& k) { upgrades(k).Set("accelCost", engine::Json::Array({"10", "20"})); }),
        wrong([&](KartConfig& k) { upgrades(k).Set("durabilityCost", engine::Json::Array({"1", "-2", "3"})); }),
        wrong([](KartConfig& k) { k.ai.Find("skill")->Add(engine::Json::Parse(R"({"id": "rookie"})")); }),
        wrong([](KartConfig& k) {
            // A number that names no collision type has to be refused, not cast into the enum.
            const_cast<engine::Json&>((*k.config.Find("carEffects"))[0]).Set("collisionType", 3);
        }),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THROW(cases[i].Build(), engine::FormatError) << "case " << i;
    }
    // The message is compared word for word, as it must name the key, the racer and the count
    // found.
    KartConfig shortCosts;
    upgrades(shortCosts).Set("speedCost", engine::Json::Array({"15"}));
    try {
        shortCosts.Build();
        ADD_FAILURE() << "a racer of one speed cost was read";
    } catch (const engine::FormatError& error) {
        EXPECT_STREQ(error.what(), "\"speedCost\" of racer Bofflin holds 1 costs, where a stat has 3 upgrades");
    }
}

TEST_F(Config, KeepsTheContentOfTheActiveLaunch) {
    const struct {
        int launch;
        std::vector<std::string> tracks;
        int powerups;
    } cases[] = {
        {0, {"oval"}, 1},
        {VersionManager::FIRST_LAUNCH, {"oval", "hill"}, 1},
        {VersionManager::PEMBLET_LAUNCH, {"oval", "later", "hill"}, 2},
    };
    for (const auto& [launch, tracks, powerups] : cases) {
        // Built anew for each launch, because the manager removes entries from the configuration
        // it is given and a later launch could not get them back.
        ConfigZazuvIvadad config = kart.Build();
        VersionManager versions(launch, config);
        EXPECT_EQ(config.GetTrackIds(), tracks) << "launch " << launch;
        // Numbers in the document stay as they were, gaps and all.
        EXPECT_EQ(config.GetTrack("hill") ? config.GetTrack("hill")->configOrderNum : 2, 2);
        // "MOSSY" is no launch's tag: that entry goes, and its chances stay.
        EXPECT_EQ(config.GetPowerupPriority("Staff"), 0);
        EXPECT_EQ(static_cast<int>(config.GetDataPowerupsGlobal().size()), 1);
        EXPECT_EQ(config.GetPowerupPriority("HotDog"), 5);
        // A removed power-up reads as priority 0, just like one that was never in the document.
        EXPECT_EQ(config.GetPowerupPriority("Frisbee"), launch >= VersionManager::SECOND_LAUNCH ? 7 : 0);
        (void)powerups;
        // `Free()` empties `VersionManager::instance()`, as the end of this test checks, so no
        // manager is still registered when the next launch builds its own.
        versions.Free();
    }
    EXPECT_FALSE(VersionManager::ValidateVersion("first"));
    ConfigZazuvIvadad config = kart.Build();
    VersionManager second(VersionManager::SECOND_LAUNCH, config);
    EXPECT_EQ(second.GetClipId(), "_Mossfolk");
    EXPECT_EQ(VersionManager::instance(), &second);
    second.Free();
    EXPECT_FALSE(VersionManager::instance());
}

}  // namespace
}  // namespace Zipwick
