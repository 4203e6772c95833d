#include <gmock/gmock.h>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/actors/LandEnemy.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/buildings/DroneTower.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/tests/Rows.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using namespace rows;

class Actors : public ::testing::Test {
protected:
    rig::TestEngine test{Register};

    /// A walker of that many hit points, known to the manager.
    LandEnemy& Walker(EnemyManager& manager, const DataEnemy& row) {
        engine::SceneObject& object = engine::SceneObject::Create("Bug");
        object.AddChild("HitPosition");
        LandEnemy& enemy = object.AddComponent<LandEnemy>();
        enemy.SetData(row);
        manager.AddEnemy(enemy);
        return enemy;
    }
};

TEST_F(Actors, DestroyingAllEnemiesEndsAlsoWhenOneOutlivesItsBlow) {
    Json tough = EnemyRow(0, -1, 0);
    tough.Set("maxHp", 5000);
    Json weak = EnemyRow(0, -1, 0);
    weak.Set("maxHp", 10);
    const DataEnemy toughRow(0, tough), weakRow(1, weak);
    EnemyManager manager;
    LandEnemy& survivor = Walker(manager, toughRow);
    LandEnemy& first = Walker(manager, weakRow);
    LandEnemy& second = Walker(manager, weakRow);
    manager.DestroyAllEnemies();
    EXPECT_TRUE(manager.Enemies().empty());
    EXPECT_EQ(survivor.Hp(), 4000);  // Hit once, not again and again.
    EXPECT_EQ(first.Hp(), 0);
    EXPECT_EQ(second.Hp(), 0);
}

TEST_F(Actors, ADisableThatATowerIgnoresLeavesItWorking) {
    const std::vector<DataBullet> bullets = {DataBullet(0, Bullet(0))};
    const DataTower row(0, Tower(0, 0), bullets);
    engine::SceneObject& object = engine::SceneObject::Create("Tower");
    BaseTower& tower = object.AddComponent<BaseTower>();
    tower.SetData(row);
    test.RunFor(0.05f);
    // Still appearing: the disable does not apply, and must not mark the tower either.
    tower.SetDisabled(true);
    EXPECT_FALSE(tower.Disabled());
    tower.OnAnimationStart(BaseTower::AniState::Stand);
    EXPECT_TRUE(tower.IsClickable());
    test.log.AllowError("SND_WEAPON_DISABLE");  // This engine has no sounds.
    test.log.AllowError("PlaySound");
    tower.SetDisabled(true);
    EXPECT_TRUE(tower.Disabled());
    EXPECT_FALSE(tower.IsClickable());
    tower.SetDisabled(false);
    EXPECT_FALSE(tower.Disabled());
}

TEST_F(Actors, ADroneCatchesAmmunitionOnlyUntilItIsFullAndNeverItsOwnBombs) {
    engine::SceneObject& object = engine::SceneObject::Create("Drone");
    object.AddComponent<engine::SphereCollider>().isTrigger = true;
    Drone& drone = object.AddComponent<Drone>();
    drone.maxCharges = 2;
    test.RunFor(0.1f);
    drone.SetCharges(1);
    drone.Resupply();  // Docked, waiting for ammunition: it catches from now on.
    const auto lob = [&](engine::Ref<engine::SceneObject> owner) {
        engine::SceneObject& ammo = engine::SceneObject::Create("Ammo");
        ammo.AddComponent<engine::SphereCollider>().isTrigger = true;
        ammo.AddComponent<ExplosiveBullet>().SetOwner(owner);
        const engine::Ref<engine::SceneObject> lobbed = ammo;
        test.RunFor(0.05f);
        return lobbed;
    };
    EXPECT_TRUE(lob(object));  // Its own bomb leaving it.
    EXPECT_EQ(drone.Charges(), 1);
    EXPECT_FALSE(lob(nullptr));  // Caught, and gone.
    EXPECT_EQ(drone.Charges(), 2);
    EXPECT_TRUE(lob(nullptr));  // Full: it passes by.
    EXPECT_EQ(drone.Charges(), 2);
}

}  // namespace
}  // namespace Kz9Tower
