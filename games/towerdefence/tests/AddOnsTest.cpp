#include <gmock/gmock.h>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/actors/LandEnemy.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/buildings/ModManager.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/tests/Rows.h"
#include "games/towerdefence/tests/Tables.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using namespace rows;
using Stat = BaseMod::Stat;

/// An add-on level: its kind, price, damage factor and the bullet row it fires instead, if any.
Json AddOn(int modId, int cost, float damage, int bullet) {
    Json row = Mod("", 1, 1, modId);
    row.Set("energyCost", cost);
    row.Set("damageMult", damage);
    row.Set("overrideBullet", bullet);
    return row;
}

/// A bullet tower with a double-barrel slot (two levels) and a bounce slot (one), which fuse.
class AddOns : public ::testing::Test {
protected:
    void UseTables(int fusionBullet) {
        Json config = Config();
        config.Set("mods", Json::Array({AddOn(1, 40, 1.5f, 0), AddOn(1, 60, 2, 0), AddOn(2, 50, 1.2f, 2)}));
        Json fusion = Fusion(Json::Array({1, 2}));
        fusion.Set("overrideBullet", fusionBullet);
        config.Set("modFusions", Json::Array({std::move(fusion)}));
        test.log.ExpectError("Bullet data not found for ID:3");
        Settings::Use(DemoData(config, Endless()));
        tower.SetData(*Settings::data()->GetTowerData(0));
    }

    rig::TestEngine test{Register};
    BaseTower& tower = engine::SceneObject::Create("Tower").AddComponent<BaseTower>();
};

TEST_F(AddOns, FactorsMultiplyAndASlotsNewLevelTakesItsTurnAfterTheOthers) {
    UseTables(-1);
    ModManager mods(tower, {1, 2});
    EXPECT_EQ(mods.GetStatModifier(Stat::ATK), 1);
    EXPECT_FALSE(mods.GetBulletData());
    EXPECT_EQ(mods.GetCriticalChance(), -1);
    EXPECT_EQ(mods.GetModCost(0), 40);
    EXPECT_EQ(mods.GetModCost(2), 0);  // No such slot.
    EXPECT_FALSE(mods.CanUpgradeMod(-1));

    mods.UpgradeMod(0);
    mods.UpgradeMod(1);
    EXPECT_FLOAT_EQ(mods.GetStatModifier(Stat::ATK), 1.8f);
    EXPECT_EQ(mods.GetStatModifier(Stat::RANGE), 1);
    // Equal priorities: the add-on made first names the bullet.
    EXPECT_EQ(mods.GetBulletData()->id, 0);
    // Both kinds owned: they fuse, and the chance grows with the levels.
    ASSERT_TRUE(mods.IsFusion());
    EXPECT_EQ(mods.GetModId(), ModManager::ID_BULLET_FUSION);
    EXPECT_FLOAT_EQ(mods.GetCriticalChance(), 0.1f);
    EXPECT_FALSE(mods.CanUpgradeMod(1));
    EXPECT_EQ(mods.GetModCost(0), 60);

    mods.UpgradeMod(0);
    EXPECT_FLOAT_EQ(mods.GetCriticalChance(), 0.15f);
    EXPECT_FLOAT_EQ(mods.GetStatModifier(Stat::ATK), 2.4f);
    // The new level's add-on comes after the bounce slot's, which now names the bullet.
    EXPECT_EQ(mods.GetBulletData()->id, 2);
    EXPECT_EQ(mods.GetTotalCost(), 40 + 50 + 60);
    EXPECT_FALSE(mods.CanUpgradeMod(0));
}

TEST_F(AddOns, AFusionsBulletOutranksItsAddOnsAndASaleGivesBackWhatTheyCost) {
    UseTables(1);
    tower.SetMods(std::make_shared<ModManager>(tower, std::vector<int>{1, 2}));
    const int built = tower.GetSellValue();
    tower.Mods()->UpgradeMod(0);
    EXPECT_EQ(tower.BulletData()->id, 0);
    tower.Mods()->UpgradeMod(1);
    EXPECT_EQ(tower.BulletData()->id, 1);
    EXPECT_FLOAT_EQ(tower.Damage(), tower.Data().damage * 1.8f);
    EXPECT_GT(tower.GetSellValue(), built);
    EXPECT_EQ(tower.GetSellValue(), static_cast<int>((tower.accumulatedCost + 90) * 0.6));
    // The tower of a double barrel fires from its two barrels in turn.
    tower.Mods()->SetOwner(tower);
    EXPECT_TRUE(tower.hasAlternatingFire);
}

/// A tower handed its target as its search would hand it one in a level.
class AimedTower final : public BaseTower {
public:
    static void Describe(engine::Type<AimedTower>& type) { type.Base<BaseTower>(); }
    void Aim(BaseEnemy& enemy) { OnTargetChange({enemy}); }
};

TEST(AddOnBuffs, TheStunBeamBuffsItsTargetButNotOneThatItsHitHasJustDefeated) {
    rig::TestEngine test{Register};
    Json config = Config();
    Json stun = Mod("", 1, 1, ModManager::ID_LASER_STUN);
    stun.Set("idBuff", "buff_slow");
    config.Set("mods", Json::Array({std::move(stun)}));
    test.log.ExpectError("Bullet data not found for ID:3");
    Settings::Use(DemoData(config, Endless()));
    Json bug = EnemyRow(0, -1, 0);
    bug.Set("maxHp", 10);
    const DataEnemy row(0, bug);
    const auto stunned = [&](bool defeatedFirst) {
        LandEnemy& enemy = engine::SceneObject::Create("Bug").AddComponent<LandEnemy>();
        enemy.SetData(row);
        if (defeatedFirst) enemy.OnHit(nullptr, 100, DamageType::KINETIC, true);
        AimedTower& tower = engine::SceneObject::Create("Laser").AddComponent<AimedTower>();
        tower.SetData(*Settings::data()->GetTowerData(0));
        tower.SetMods(std::make_shared<ModManager>(tower, std::vector<int>{ModManager::ID_LASER_STUN}));
        tower.Mods()->UpgradeMod(0);
        tower.Aim(enemy);
        tower.Mods()->OnShootingUpdate(0.1f);
        return enemy.HasBuff("buff_slow");
    };
    EXPECT_TRUE(stunned(false));
    EXPECT_FALSE(stunned(true));  // Its buff holder went with it.
}

}  // namespace
}  // namespace Kz9Tower
