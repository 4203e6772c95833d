/*
 * Builds a small world with a game manager, an item spawner and a car, then checks what happens
 * when the car touches items or a boost pad. The car is teleported rather than driven, and physics
 * steps afterwards let the triggers notice the contact. Fresh items dodge the vehicle, so tests
 * that need a collection first let 3.1 s pass. Points are read from the shared progress, and the
 * spawner's own counts are compared with its live children.
 */
#include <gmock/gmock.h>

#include "games/ride/Register.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/vehicle/DriveSchemes.h"
#include "games/ride/world/PicnicItems.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Register.h"
#include "platform/scene/Template.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

class Picnic : public testing::Test, public rig::TestEngine {
protected:
    Picnic() : TestEngine({RegisterPhysics, Register}) {
        SceneObject& managerObject = SceneObject::Create("Game Manager");
        managerObject.AddComponent<PlayerProgress>();
        manager = managerObject.AddComponent<GameManager>();

        SceneObject& area = SceneObject::Create("Area");
        // Ten units across gives positions from -5 to 5 on x and z, and the zero height keeps
        // spawned items at y = 0.
        area.transform().SetLocalScale({10, 0, 10});
        SceneObject& item = *MakeAsset<Template>().root();
        item.SetName("Picnic Item");
        item.AddComponent<BoxCollider>().isTrigger = true;
        item.AddComponent<PicnicCollectableItem>();

        SceneObject& spawnerObject = SceneObject::Create("Spawner");
        // Kept inactive until the area and the template are set, so that the spawner never becomes
        // active without them.
        spawnerObject.SetActive(false);
        spawner = spawnerObject.AddComponent<PicnicItemSpawner>();
        spawner->area = area.transform();
        spawner->templateToSpawn = item.GetComponent<PicnicCollectableItem>();
        spawnerObject.SetActive(true);

        SceneObject& car = SceneObject::Create("Car");
        // Parked far outside the spawn area, so that no item meets the car before a test moves it.
        car.transform().SetPosition({100, 0, 0});
        // Kinematic, so gravity and collisions do not move the car away from where a test puts it.
        car.AddComponent<Rigidbody>().isKinematic = true;
        car.AddComponent<VehicleController>();
        SceneObject& body = SceneObject::Create("Body");
        // The collider sits on a child, so a trigger meets Body and not the car object that holds
        // the VehicleController.
        body.transform().SetParent(car.transform(), Keep::Local);
        body.AddComponent<BoxCollider>();
        vehicle = car;
    }

    // Looks only at the spawner's direct children, so the result is a snapshot: call it again
    // after items come or go.
    std::vector<Ref<PicnicCollectableItem>> Live() const {
        std::vector<Ref<PicnicCollectableItem>> live;
        for (const Ref<Transform>& child : spawner->transform().Children()) {
            if (const Ref<PicnicCollectableItem> item = child->object().GetComponent<PicnicCollectableItem>())
                live.push_back(item);
        }
        return live;
    }
    // Jumps the car onto the item, then steps twice so that physics can report the overlap. The
    // car stays there until it is moved.
    void DriveInto(PicnicCollectableItem& item) {
        vehicle->transform().SetPosition(item.transform().position());
        Step(2);
    }

    Ref<GameManager> manager;
    Ref<PicnicItemSpawner> spawner;
    Ref<SceneObject> vehicle;
};

TEST_F(Picnic, SpawnsTheWholeBoxAtItsHeightAndKeepsTheCountAsItemsAreCollected) {
    spawner->SpawnAll();
    ASSERT_EQ(Live().size(), 20u);
    for (const Ref<PicnicCollectableItem>& item : Live()) {
        const Vec3 at = item->transform().position();
        EXPECT_EQ(at.y, 0);
        EXPECT_LE(std::abs(at.x), 5);
        EXPECT_LE(std::abs(at.z), 5);
    }
    RunFor(3.1f);
    Progress().points = 12;
    PicnicCollectableItem& first = *Live().front();
    DriveInto(first);
    EXPECT_TRUE(first.collected);
    EXPECT_EQ(Progress().points, 13);
    EXPECT_THAT(StoredSettings::GetString(PlayerProgress::kDefaultKey), testing::HasSubstr("\"points\":13"));
    DriveInto(first);
    EXPECT_EQ(Progress().points, 13) << "collected once";
    // The car leaves before the replacement appears, so that the new item is not touched as well.
    vehicle->transform().SetPosition({100, 0, 0});
    RunFor(0.35f);
    EXPECT_EQ(Live().size(), 20u);
    EXPECT_EQ(spawner->listAmount, 20);
    // The list keeps an entry for the collected item: 20 spawned plus 1 replacement make 21, while
    // listAmount stays at the 20 in play.
    EXPECT_EQ(spawner->items.size(), 21u);
}

TEST_F(Picnic, AnItemInItsFirstSecondsHopsAwayFromTheVehicleInsteadOfBeingCollected) {
    spawner->SpawnItem(1);
    PicnicCollectableItem& item = *Live().front();
    // A copy, because the item's own position changes when it hops.
    const Vec3 first = item.transform().position();
    DriveInto(item);
    EXPECT_FALSE(item.collected);
    EXPECT_NE(item.transform().position(), first);
    EXPECT_TRUE(log.Has("Picnic item collided with Vehicle: Body"));
    EXPECT_EQ(Progress().points, 0);
}

TEST_F(Picnic, RemovingAllItemsMidFlightBringsNoReplacement) {
    spawner->SpawnItem(2);
    RunFor(3.1f);
    DriveInto(*Live().front());
    spawner->RemoveAllItems();
    // Longer than the 0.35 s within which a collected item is replaced in the test above, so a
    // replacement still pending would show up here.
    RunFor(0.5f);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(spawner->listAmount, 0);
}

TEST_F(Picnic, APadBoostsOnceUntilTheVehicleLeavesIt) {
    WheeledVehicle& wheels = vehicle->AddComponent<WheeledVehicle>();
    wheels.boostFactor = 50;
    const Ref<Rigidbody> body = vehicle->GetComponent<Rigidbody>();
    SceneObject& pad = SceneObject::Create("Pad");
    // Away from both the spawn area and the car's parking place at x = 100, so that only a
    // deliberate move reaches the pad.
    pad.transform().SetPosition({-50, 0, 0});
    pad.AddComponent<BoxCollider>().isTrigger = true;
    BoostTrigger& boost = pad.AddComponent<BoostTrigger>();

    vehicle->transform().SetPosition({-50, 0, 0});
    Step(2);
    EXPECT_EQ(wheels.boostFactor, 500);
    EXPECT_TRUE(wheels.isBoosting());
    EXPECT_FALSE(body->useGravity);
    // The boost has run out after 1.1 s, so the factor returns from 500 to 50 and gravity comes
    // back, though the car has not left the pad.
    RunFor(1.1f);
    EXPECT_EQ(wheels.boostFactor, 50);
    EXPECT_TRUE(body->useGravity);
    EXPECT_FALSE(boost.triggerReady) << "still on the pad";

    vehicle->transform().SetPosition({100, 0, 0});
    // Physics must step while the car is away. With two moves in a row it would see no exit, and
    // the pad would not become ready again.
    Step(2);
    vehicle->transform().SetPosition({-50, 0, 0});
    Step(2);
    EXPECT_EQ(wheels.boostFactor, 500) << "on again";
}

}  // namespace
}  // namespace QBTrundleLine
