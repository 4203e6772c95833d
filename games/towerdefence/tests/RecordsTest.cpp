/*
 * Builds the game's data records from JSON rows and checks how raw table numbers become kinds,
 * whole numbers, seconds and links between records. The rows come complete from Rows.h, and a test
 * varies a field by argument, Set or Remove, so that a failure points to that field. Bullets are
 * built before the towers that look them up by id, and towers and add-ons together give the fire
 * interval and the fitted model. An unknown damage or buff kind throws, while an unknown bullet
 * type logs an error and falls back to NORMAL.
 */
#include <gmock/gmock.h>

#include "games/towerdefence/data/Records.h"
#include "games/towerdefence/tests/Rows.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using engine::Json;
using namespace rows;
using ::testing::ElementsAre;
using BulletType = DataBullet::BulletType;

TEST(Records, BulletsReadTheirParametersAsTheirKindNeeds) {
    rig::TestEngine test;
    const DataBullet splash(0, Bullet(2));
    EXPECT_EQ(splash.type, BulletType::SPLASH);
    EXPECT_EQ(splash.innerRadius, 2);  // Halves round to even.
    EXPECT_EQ(splash.outerRadius, 2);
    EXPECT_EQ(splash.splashFactor, 0.5f);
    EXPECT_EQ(splash.explosionFxName, "aniFxBoom");

    // A bounce bullet takes its radius from the second element, here 6.
    EXPECT_EQ(DataBullet(1, Bullet(3, Json::Array({4, 6}))).bounceRadius, 6);
    EXPECT_EQ(DataBullet(2, Bullet(1, Json())).type, BulletType::FOCUS);  // Not read.
    // Type 5 needs more than the two parameters given, and a list too short throws instead of
    // leaving fields at a default.
    EXPECT_THROW(DataBullet(3, Bullet(5, Json::Array({1, 2}))), std::runtime_error);

    // The expectation comes first because the constructor itself logs the error.
    test.log.ExpectError("DataBullet. Bullet type invalid: 7");
    const DataBullet unknown(4, Bullet(7, Json()));
    EXPECT_EQ(unknown.type, BulletType::NORMAL);
}

TEST(Records, TowersMapTheirDamageKindsAndFindTheirBullet) {
    rig::TestEngine test;
    const std::vector<DataBullet> bullets = {DataBullet(0, Bullet(0))};
    const struct {
        int dmgType;
        DamageType damage;
    } cases[] = {{0, DamageType::KINETIC}, {1, DamageType::EXPLOSIVE}, {2, DamageType::LASER}};
    for (auto [dmgType, damage] : cases) EXPECT_EQ(DataTower(0, Tower(dmgType), bullets).damageType, damage);
    EXPECT_THROW(DataTower(0, Tower(3), bullets), std::runtime_error);

    const DataTower tower(5, Tower(0), bullets);
    EXPECT_EQ(tower.energyCost, 120);                    // Whole numbers cut toward zero,
    EXPECT_THAT(tower.nextUpgrades, ElementsAre(3, 3));  // array elements round.
    EXPECT_TRUE(tower.dataBullet);
    EXPECT_EQ(tower.type, DataTower::TowerType::FOCUS_LASER);

    // An id with no bullet is logged but does not throw: the tower is still built, with an empty
    // dataBullet that callers must check.
    test.log.ExpectError("Bullet data not found for ID:4");
    EXPECT_FALSE(DataTower(0, Tower(0, 4), bullets).dataBullet);

    Json missing = Tower(0);
    missing.Remove("range");
    EXPECT_THROW(DataTower(0, missing, bullets), std::runtime_error);
}

TEST(Records, AddOnsSpeedUpFireAndTheHighestPriorityModelWins) {
    rig::TestEngine test;
    const std::vector<DataBullet> bullets = {DataBullet(0, Bullet(0))};
    const DataTower tower(0, Tower(0), bullets);
    const DataMod faster(Mod("TowerA", 1, 1.5f)), fastest(Mod("TowerB", 3, 2)), plain(Mod("", 9, 1)),
        tie(Mod("TowerC", 3, 1));
    EXPECT_FLOAT_EQ(FireInterval(tower, {}), 0.5f);
    const DataMod* both[] = {&faster, &fastest};
    // The add-ons' factors multiply: a fire rate of 2 times 1.5 times 2 is 6 shots a second, so
    // 1/6 of a second between shots.
    EXPECT_FLOAT_EQ(FireInterval(tower, both), 1.0f / 6);
    EXPECT_EQ(*FittedModel(both), "TowerB");
    const DataMod* tied[] = {&plain, &fastest, &tie};
    EXPECT_EQ(*FittedModel(tied), "TowerB");  // The first fitted of a tie; an add-on without a model never counts.
    const DataMod* none[] = {&plain};
    EXPECT_EQ(FittedModel(none), nullptr);

    const DataModFusion fusion(0, Json{{"fusionId", 2},
                                       {"prefabName", ""},
                                       {"overrideBullet", -1},
                                       {"baseCritical", 0.1},
                                       {"critIncrement", 0.05},
                                       {"bulletCritRadius", 2},
                                       {"bulletCritDmgFactor", 0.5},
                                       {"reqMods", Json::Array({1, 5})}});
    const int levels[] = {1, 2};
    // The base 0.1 plus 0.05 for each of the 1 + 2 = 3 levels gives 0.25.
    EXPECT_FLOAT_EQ(fusion.CriticalChance(levels), 0.25f);
}

TEST(Records, EnemiesArmourAndKinds) {
    rig::TestEngine test;
    const DataEnemy enemy(0, EnemyRow(0.25f, 0, 1));
    // Laser armour of 0.25 takes a quarter off 100, leaving 75.
    EXPECT_FLOAT_EQ(DamageTaken({.armor = enemy.Armor(DamageType::LASER)}, 100, DamageType::LASER, 100), 75);
    EXPECT_EQ(enemy.Armor(DamageType::SPECIAL), 0);
    EXPECT_TRUE(enemy.CanHaveChildren());
    EXPECT_TRUE(enemy.center);
    // Both rows give a childrenCount of 2, so it is the id that decides: 0 is a valid child, -1
    // means none.
    const DataEnemy childless(1, EnemyRow(0, -1, 0));
    EXPECT_FALSE(childless.CanHaveChildren());
    EXPECT_FALSE(childless.center);
    Json flying = EnemyRow(0, 0, 0);
    flying.Set("path", 4);
    EXPECT_THROW(DataEnemy(2, flying), std::runtime_error);
}

TEST(Records, BuffsKeepSecondsAndMapTheirKinds) {
    rig::TestEngine test;
    const DataBuff lava(BuffRow(0));
    EXPECT_FLOAT_EQ(lava.duration, 3);
    EXPECT_FLOAT_EQ(lava.interval, 0.5f);
    // The value 60 is the damage of the whole duration: 3 s at 0.5 s a tick makes 6 ticks of 10
    // each.
    EXPECT_FLOAT_EQ(lava.DamagePerTick(), 10);
    EXPECT_TRUE(lava.fxScaling);
    const struct {
        int json;
        DataBuff::BuffType type;
    } kinds[] = {{1, DataBuff::BuffType::SIMPLE_MOD},
                 {2, DataBuff::BuffType::FREEZE},
                 {3, DataBuff::BuffType::SIMPLE_MOD},
                 {4, DataBuff::BuffType::SLEEP}};
    for (auto [json, type] : kinds) EXPECT_EQ(DataBuff(BuffRow(json)).type, type) << json;
    EXPECT_THROW(DataBuff(BuffRow(5)), std::runtime_error);
}

}  // namespace
}  // namespace Kz9Tower
