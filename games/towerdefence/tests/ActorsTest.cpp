/*
 * Puts enemies, a tower, a drone, a hero and a bullet into a small test engine and checks their
 * hit points, flags, charges and queues after direct calls or a few simulated frames. Enemies come
 * from the fixture's helper, which also enters them in the test's own manager. Objects placed
 * without a position share one spot, which is how the drone and the bullet meet their targets
 * without any aiming.
 */
#include <gmock/gmock.h>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/actors/GorvikActor.h"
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

// GoogleTest builds a new fixture for each test, so no object or allowed log error carries over
// from one to the next.
class Actors : public ::testing::Test {
protected:
    rig::TestEngine test{Register};

    /// A walker of that many hit points, known to the manager.
    LandEnemy& Walker(EnemyManager& manager, const DataEnemy& row) {
        engine::SceneObject& object = engine::SceneObject::Create("Bug");
        // Added before the component, so the child is there from the moment LandEnemy exists; the
        // bounce test aims its bullet at it.
        object.AddChild("HitPosition");
        LandEnemy& enemy = object.AddComponent<LandEnemy>();
        enemy.SetData(row);
        manager.AddEnemy(enemy);
        return enemy;
    }
};

TEST_F(Actors, DestroyingAllEnemiesEndsAlsoWhenOneOutlivesItsBlow) {
    // One blow takes 1000, so 5000 leaves 4000. The tough enemy is added first on purpose: a loop
    // striking the front enemy until the list empties would stay on it.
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
    // The survivor leaves the list too, although it still has hit points.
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
    // Called by hand in place of the animation reaching its standing state; from here on the tower
    // accepts a disable.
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
    // One charge of two leaves room for exactly one catch.
    drone.SetCharges(1);
    drone.Resupply();  // Docked, waiting for ammunition: it catches from now on.
    // Drops one piece of ammunition on the drone and gives the physics 0.05 s to report the
    // overlap. The returned reference tests false once the object is destroyed, so false means
    // caught.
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

TEST_F(Actors, AnOrderGivenWhileAFinishedActionAwaitsItsSuccessorKeepsItsPlaceInTheQueue) {
    GorvikActor& hero = engine::SceneObject::Create("Gorvik").AddComponent<GorvikActor>();
    // With nothing running, this order starts at once and takes no place in the queue.
    ASSERT_TRUE(hero.GoAttackFlier({}, 0));
    GorvikAction* const first = hero.CurrentAction();
    ASSERT_TRUE(hero.GoActivateSleepMode({}, 0));  // Waits.
    first->Finish();                               // Replaced on the hero's next frame.
    EXPECT_TRUE(hero.GoAttackFlier({}, 0));        // Waits behind the sleep mode, not before it.
    // No frame has run since Finish, so the finished action is still the current one. An order
    // that looked just at its being finished would start here and overtake the sleep mode.
    EXPECT_EQ(hero.CurrentAction(), first);
    EXPECT_FALSE(hero.GoActivateSleepMode({}, 0));  // Two wait already.
}

TEST_F(Actors, ACriticalBounceBlastsEveryLivingEnemyAroundEvenOneThatNoTowerCouldAimAt) {
    Json plain = EnemyRow(0, -1, 0);
    plain.Set("maxHp", 10);
    Json hiding = EnemyRow(0, -1, 0);
    hiding.Set("maxHp", 10);
    // A share of the full hit points: 0.9 of 10 is 9, so the hit of 2 below, leaving 8, sends it
    // into hiding.
    hiding.Set("camoHpThreshold", 0.9f);
    hiding.Set("maxCamoTimer", 10);
    const DataEnemy plainRow(0, plain), hidingRow(1, hiding);
    EnemyManager manager;
    LandEnemy& struck = Walker(manager, plainRow);
    LandEnemy& hidden = Walker(manager, hidingRow);
    for (LandEnemy* enemy : {&struck, &hidden}) enemy->object().AddComponent<engine::SphereCollider>().isTrigger = true;
    // One unit from the struck enemy, well inside the blast radius of 5.
    hidden.transform().SetPosition({1, 0, 0});
    test.RunFor(0.05f);                                   // Their first frames.
    hidden.OnHit(nullptr, 2, DamageType::KINETIC, true);  // Below its threshold it hides: no tower may aim at it.
    ASSERT_FALSE(hidden.CanTarget(hidden.object()));
    BouncingBullet& bullet = engine::SceneObject::Create("Shot").AddComponent<BouncingBullet>();
    bullet.bounceLimit = 0;  // Its first contact is its last.
    bullet.isCritical = true;
    bullet.critRadius = 5;
    bullet.critDamage = 3;
    bullet.damageType = DamageType::SPECIAL;
    bullet.SetSeekTarget(struck.HitPosition());
    test.RunFor(0.05f);
    // The struck enemy loses 3 in total, 10 - 3 = 7; the hidden one had 8 left, and 8 - 3 = 5.
    EXPECT_EQ(struck.Hp(), 7);
    EXPECT_EQ(hidden.Hp(), 5);
}

}  // namespace
}  // namespace Kz9Tower
