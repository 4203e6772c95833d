#include <gmock/gmock.h>

#include "frameworks/pavo/app/AppLog.h"
#include "games/towerdefence/core/EndlessWaves.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/data/FactoryBuff.h"
#include "games/towerdefence/tests/Rows.h"
#include "games/towerdefence/tests/Tables.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using engine::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace rows;

class Tables : public ::testing::Test {
protected:
    rig::TestEngine test;
    // The error must be announced before the constructor runs, since loading itself logs it; hence
    // the lambda. It uses `test`, so `test` has to stay declared above: members are initialised in
    // the order of their declaration.
    DemoData data = [this] {
        test.log.ExpectError("Bullet data not found for ID:3");
        return DemoData(Config(), Endless());
    }();
};

TEST_F(Tables, FindRowsByPositionWithAnErrorForAMiss) {
    // A tower whose bullet is not found keeps its row and only lacks the bullet, so the pointer
    // must be checked before use.
    EXPECT_FALSE(data.GetTowerData(1)->dataBullet);
    EXPECT_EQ(data.GetTowerData(0)->dataBullet->type, DataBullet::BulletType::FOCUS);
    EXPECT_EQ(data.GetDataBullet(2)->bounceRadius, 5);
    EXPECT_EQ(data.GetTowerInfo(0)->idRange, 3);
    EXPECT_EQ(data.GetDataEnemy(0)->Armor(DamageType::LASER), 0.25f);
    EXPECT_EQ(data.GetDataBuff("buff_lava"), data.GetDataBuff(0));
    EXPECT_EQ(data.GameData().WaveSkipBonus(0.25f), 37);

    // Misses by position, by name and by a negative position all end in a null pointer and a
    // logged error, each announced here before its lookup.
    test.log.ExpectError("Enemy data not found for ID:1");
    test.log.ExpectError("Enemy info data not found for ID:0");
    test.log.ExpectError("Buff data not found for ID:buff_none");
    test.log.ExpectError("Tower data not found for ID:-1");
    EXPECT_EQ(data.GetDataEnemy(1), nullptr);
    EXPECT_EQ(data.GetEnemyInfo(0), nullptr);
    EXPECT_EQ(data.GetDataBuff("buff_none"), nullptr);
    EXPECT_EQ(data.GetTowerData(-1), nullptr);
}

TEST_F(Tables, AddOnLevelsCountTheRowsOfTheirIdAndFusionsMatchAsSets) {
    const struct {
        int modId, level;
        std::string prefab;  ///< Empty for no row.
    } cases[] = {{2, 0, "A"}, {2, 1, "C"}, {3, 0, "B"}, {2, 2, ""}, {7, 0, ""}};
    // A level is the position among the rows with the same id, counted from 0: id 2 has A and then
    // C, so level 2 is past its end. These misses give null with no error announced, unlike those
    // of the other tables.
    for (const auto& [modId, level, prefab] : cases) {
        const DataMod* mod = data.GetDataMod(modId, level);
        EXPECT_EQ(mod ? mod->prefabName : "", prefab) << modId << " level " << level;
    }
    // Neither order nor repeats matter: 3, 2, 2 meets the first fusion. The second, which needs
    // nothing, would match as well, so the order of the rows decides and the demanding one has to
    // come first.
    const int both[] = {3, 2, 2};
    EXPECT_EQ(data.GetDataModFusion(both)->id, 0);
    const int one[] = {3};
    EXPECT_EQ(data.GetDataModFusion(one)->id, 1);  // The second needs nothing.
}

TEST_F(Tables, LevelsKeepTheirModesAndCamerasGroupByLevel) {
    const DataLevel& first = *data.GetDataLevel(1);
    EXPECT_THAT(first.enemyEnergyMultiplier, ElementsAre(1, 0.5f, 0.25f));
    EXPECT_THAT(first.challengeType, ElementsAre(0, 2, 3));
    EXPECT_THAT(first.protocolsAvailable, ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(first.towersAvailable[0], ElementsAre(0, 2, 4));
    // Level 13 is found while level 4 is not, so levels are looked up by their own number and not
    // by their place in the table.
    EXPECT_TRUE(data.GetDataLevel(13)->ProtocolAvailable(3));
    EXPECT_EQ(data.GetDataLevel(4), nullptr);
    ASSERT_EQ(data.GetDataCamera(1).size(), 2u);
    EXPECT_EQ(data.GetDataCamera(1)[1].frame, 40);

    // A list of five entries makes the row's constructor throw; it is not cut short to fit.
    Json tooMany = Level(2, Json::Array({1, 1, 1, 1, 1}));
    EXPECT_THROW(DataLevel{tooMany}, std::runtime_error);
}

TEST_F(Tables, WaveTablesAreReadOnRequest) {
    EXPECT_EQ(data.GetDataWaves(5, 0)->GetWaveCount(), 1);
    test.log.ExpectError("Wave data not found for level ID:5");
    EXPECT_FALSE(data.GetDataWaves(5, 1));
    // Picks keep their order and may repeat: 2, 0, 2 gives three waves, the first with enemy 2 and
    // the second with enemy 0.
    const int picked[] = {2, 0, 2};
    const std::optional<DataWaves> boss = data.GetDataQMVWaves(11, picked);
    ASSERT_EQ(boss->GetWaveCount(), 3);
    EXPECT_EQ(boss->GetWave(0)->front().enemyId, 2);
    EXPECT_EQ(boss->GetWave(1)->front().enemyId, 0);
}

TEST_F(Tables, EndlessTiersFollowTheTextOrderOfTheirKeys) {
    ASSERT_EQ(data.EndlessTiers().size(), 3u);  // Neither "Tier3" nor "endlessWaves".
    const struct {
        int tier, enemyId;
    } cases[] = {{0, 100}, {1, 1000}, {2, 200}};
    // As text, 10 sorts between 1 and 2, which puts enemy 1000 in the middle instead of last.
    for (auto [tier, enemyId] : cases) EXPECT_EQ(data.GetEndlessWaves(tier)->GetWave(0)->front().enemyId, enemyId);
    EXPECT_EQ(data.GetLastEndlessWaveData().weight, 6);
    EXPECT_EQ(data.GetEndlessWaveData(2), nullptr);

    const EndlessWaveGenerator generator(data.EndlessRows(), data.EndlessTiers(), EndlessDraws::Framework());
    // The generator counts tiers from 1, so its tier 2 is index 1 of the list, the one with enemy
    // 1000.
    EXPECT_EQ(generator.GetRandomWaveFromTier(2).front().enemyId, 1000);
}

/// Counts stops as an enemy does, and keeps what it would show and play.
struct Enemy final : BuffTarget {
    void OnBuffHit(float damage, DamageType type) override {
        hp -= damage;
        EXPECT_EQ(type, DamageType::LASER);
    }
    // Starts and ends are counted, not held as a flag, so two overlapping freezes need two ends.
    // The count stops at zero, and each call is recorded even when the count does not change.
    void SetFrozen(bool active) override {
        frozen = std::max(frozen + (active ? 1 : -1), 0);
        shown.push_back(active ? "SND_LASER_FREEZE" : "aniFxUnfreeze");
    }
    void SetAsleep(bool active) override {
        asleep = std::max(asleep + (active ? 1 : -1), 0);
        shown.push_back(active ? "Sleep" : "Wake");
    }
    // Lowers the count without recording anything, which lets a test tell a silent release from an
    // end that the player would see.
    void ReleaseFrozen() override { frozen = std::max(frozen - 1, 0); }
    void ReleaseAsleep() override { asleep = std::max(asleep - 1, 0); }

    float hp = 100;
    int frozen = 0, asleep = 0;
    std::vector<std::string> shown;
};

TEST_F(Tables, BuffsBindTheirKindToTheEnemy) {
    const FactoryBuff factory(data);
    Enemy enemy;
    // Declared after the enemy and so destroyed before it: the buffs it owns are bound to that
    // enemy.
    BuffComponent holder;
    holder.AddBuff(factory.Create("buff_lava", enemy));
    holder.AddBuff(factory.Create(3, enemy));
    EXPECT_FLOAT_EQ(holder.GetModifierValue(MOD_SPEED), 120);  // Both rows add to it.
    for (int step = 0; step < 6; ++step) holder.Update(0.5f);
    // Five of the six steps deal their 10 damage: 100 - 5 * 10 = 50.
    EXPECT_FLOAT_EQ(enemy.hp, 50);  // Ten a tick, the sixth tick lost to the end of its duration.

    EXPECT_EQ(factory.Create("", enemy), nullptr);
    // A miss by number logs and gives null, but a miss by name logs and then throws.
    test.log.ExpectError("Buff data not found for ID:9");
    EXPECT_EQ(factory.Create(9, enemy), nullptr);
    test.log.ExpectError("Buff data not found for ID:buff_none");
    EXPECT_THROW(factory.Create("buff_none", enemy), Pavo::AssertionFailure);
}

TEST_F(Tables, AHitGoesThroughTheRowsArmourAndTheArmourBuffs) {
    const DataEnemy& enemy = *data.GetDataEnemy(0);  // Laser armour 0.25.
    BuffComponent buffs;
    EXPECT_FLOAT_EQ(DamageTaken(enemy, buffs, false, false, 100, DamageType::LASER, 100), 75);
    buffs.AddBuff(std::make_unique<Buff>("buff_shielder_armor", 6, std::string(MOD_ARMOR), 0.2f, 1, 1));
    // The two armours multiply and do not add up: 100 * (1 - 0.25) * (1 - 0.2) = 60, where a sum
    // would leave 55. The special hit below meets only the buff, hence 80.
    EXPECT_FLOAT_EQ(DamageTaken(enemy, buffs, false, false, 100, DamageType::LASER, 100), 60);
    EXPECT_FLOAT_EQ(DamageTaken(enemy, buffs, false, false, 100, DamageType::SPECIAL, 100), 80);
    EXPECT_FLOAT_EQ(DamageTaken(enemy, buffs, false, true, 100, DamageType::LASER, 100), 0);
}

TEST_F(Tables, AFreezeOrSleepReplacedByItsGroupLeavesNoCountBehind) {
    const FactoryBuff factory(data);
    for (const char* id : {"buff_freeze", "buff_sleep"}) {
        Enemy enemy;
        BuffComponent holder;
        // Each new buff replaces the last of its group, which must give back its count. Otherwise
        // three adds would count 3, the single end would leave 2, and the enemy would stay stopped
        // for good.
        for (int again = 0; again < 3; ++again) holder.AddBuff(factory.Create(id, enemy));
        EXPECT_EQ(enemy.frozen + enemy.asleep, 1) << id;
        holder.Update(3);
        EXPECT_EQ(enemy.frozen + enemy.asleep, 0) << id << " never moves again";
        EXPECT_EQ(enemy.shown.size(), 4u) << "three starts and one end";
    }
    // A tower's buff has no behaviour.
    Enemy untouched;
    BuffComponent tower;
    tower.AddBuff(factory.Create("buff_freeze"));
    tower.Update(3);
    EXPECT_TRUE(untouched.shown.empty());
}

TEST(TableBounds, ACountBeyondWhatALevelHoldsRefusesTheTableByNameBeforeAnythingIsMade) {
    rig::TestEngine test;
    test.log.ExpectError("Bullet data not found for ID:3");
    // Still fits a 32-bit int, negated too, so the number reads without overflow and only a check
    // of its range can refuse it.
    constexpr int kClaim = 2'000'000'000;
    // Takes the row by value and returns the changed copy.
    const auto with = [](Json row, const char* key, Json value) {
        row.Set(key, std::move(value));
        return row;
    };
    Json physics = Json::Array({Json{{"40", 1}}});
    const struct {
        const char* section;
        Json rows;
        const char* refusal;
    } cases[] = {
        {"levels", Json::Array({with(Level(1, Json::Array()), "hpC1", kClaim)}), "levels: hpC1 is 2000000000"},
        {"levels", Json::Array({with(Level(1, Json::Array()), "towerTutorials", Json::Array({0, 15}))}),
         "levels: towerTutorials is 15, outside 0 to 14"},
        {"levels", Json::Array({with(Level(1, Json::Array()), "towerTutorials", Json::Array({-1}))}),
         "levels: towerTutorials is -1"},
        {"enemies", Json::Array({with(EnemyRow(0, 0, 0), "childrenCount", kClaim)}), "enemies: childrenCount is"},
        {"waves5", Json::Array({with(Item(0, true), "amount", kClaim)}), "waves: amount is 2000000000"},
        {"waves5", Json::Array({with(Item(0, true), "sheep", kClaim)}), "waves: sheep is"},
        {"waves5", Json::Array({with(Item(0, true), "energy", -kClaim)}), "waves: energy is -2000000000"},
        {"endlessWaves", Json::Array({Row(kClaim)}), "endlessWaves: tierWeight is 2000000000, outside 0 to"},
        {"physics", physics, "physics: layer is 40, outside 0 to 31"},
    };
    for (const auto& [section, rows, refusal] : cases) {
        // Fresh copies for each case, so that just one section is bad at a time.
        Json config = Config(), endless = Endless();
        (std::string_view(section) == "endlessWaves" ? endless : config).Set(section, rows);
        std::string said;
        const std::size_t growth = rig::HeapGrowthDuring([&] {
            try {
                // Wave tables are read only on request, so constructing the data would not reach
                // the bad waves5 rows; the lookup does.
                DemoData(config, endless).GetDataWaves(5, 0);
            } catch (const engine::FormatError& refused) {
                said = refused.what();
            }
        });
        // If nothing was thrown, `said` is still empty and this fails.
        EXPECT_THAT(said, HasSubstr(refusal)) << section;
        // The limit is 1 MiB: making room for two billion entries before checking the count would
        // go far past it.
        EXPECT_LT(growth, 1u << 20) << section;
    }
}

TEST(PhysicsLayers, ZeroTurnsOffPositiveOnAndNegativeLeavesAlone) {
    // The place in the array is the first layer and the key is the second, so this object speaks
    // for layer 1 against 9, 10 and 11. The empty object for layer 0 adds no rule, and neither
    // does -1, which leaves two.
    Json physics = Json::Array({Json::Object(), Json{{"9", 0}, {"10", 1}, {"11", -1}}});
    const std::vector<LayerRule> rules = PhysicsLayerRules(physics);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].first, 1);
    EXPECT_EQ(rules[0].second, 9);
    EXPECT_FALSE(rules[0].collide);
    EXPECT_EQ(rules[1].second, 10);
    EXPECT_TRUE(rules[1].collide);
}

}  // namespace
}  // namespace Kz9Tower
