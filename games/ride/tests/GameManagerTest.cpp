#include <gmock/gmock.h>

#include "games/ride/Register.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/world/WorldController.h"
#include "games/ride/world/WorldObjects.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Register.h"
#include "platform/physics/Register.h"
#include "platform/scene/Template.h"
#include "platform/storage/StoredSettings.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

class Manager : public testing::Test, public rig::TestEngine {
protected:
    Manager() : TestEngine({RegisterAudio, RegisterPhysics, Register}) {
        Scenes::AddBuiltIn({"Scenes/Home", Json::Parse(R"({"objects":[{"name":"Home Screen"}]})")});
    }

    // The object stays inactive until the version and both components are in place, so that the
    // record is judged against currentVersion and not a default. With 2 as the current version, a
    // record of version 1 is old. The returned reference is of use only where the manager is
    // expected to stay.
    GameManager& Start(int currentVersion = 2) {
        SceneObject& object = SceneObject::Create("Game Manager");
        object.SetActive(false);
        object.AddComponent<PlayerProgress>().currentVersion = currentVersion;
        GameManager& manager = object.AddComponent<GameManager>();
        object.SetActive(true);
        return manager;
    }
};

TEST_F(Manager, AnOldOrVersionlessRecordIsRemovedAloneAndPlayStartsAgainAtHome) {
    for (const char* stored : {R"({"version":1,"points":40})", R"({"points":40})"}) {
        StoredSettings::SetString(PlayerProgress::kDefaultKey, stored);
        // An unrelated setting that must outlive the reset: clearing the whole store would pass
        // the check on the record but fail the one on this key.
        StoredSettings::SetInt("orvant_container_debug_flag", 1);
        Start();
        EXPECT_FALSE(GameManager::Instance());
        EXPECT_FALSE(StoredSettings::Has(PlayerProgress::kDefaultKey)) << stored;
        EXPECT_EQ(StoredSettings::GetInt("orvant_container_debug_flag"), 1);
        RunUntil([] { return static_cast<bool>(SceneObject::Find("Home Screen")); });
    }
    // One line for each of the two records, the old one and the one without a version.
    EXPECT_EQ(log.Count("Need to reset player progress, Sorry kid!"), 2);
}

TEST_F(Manager, KeepsTheFirstManagerAndItsRecordAndAppliesTheStoredMute) {
    StoredSettings::SetString(PlayerProgress::kDefaultKey, R"({"version":2,"points":40,"cookies":{"isMuted":true}})");
    GameManager& first = Start();
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_EQ(Progress().points, 40);
    // A second manager on an object of its own must give way to the first. The step after it lets
    // the removal take effect before the managers are counted.
    Start();
    Step();
    EXPECT_EQ(GameManager::Instance(), &first);
    EXPECT_EQ(FindComponents<GameManager>().size(), 1u);
}

TEST_F(Manager, AWorldMakesTheChosenVehicleAtItsStartDropsItsOwnStartingLineAndPutsTheVehicleBack) {
    GameManager& manager = Start();
    // The template's root is built by hand with the two components that the test later reads from
    // the vehicle made from it.
    SceneObject& car = *MakeAsset<Template>().root();
    car.SetName("Box Car");
    car.AddComponent<Rigidbody>();
    car.AddComponent<VehicleController>();
    manager.currentVehicle = MakeAsset<VehicleData>();
    manager.currentVehicle->template_ = car;

    SceneObject& world = SceneObject::Create("World");
    // The world is filled while inactive, so that its controller finds the start and the line
    // already there when it wakes.
    world.SetActive(false);
    SceneObject& start = SceneObject::Create("Start");
    start.transform().SetParent(world.transform(), Keep::Local);
    start.transform().SetPosition({3, 0, 4});
    SceneObject& line = SceneObject::Create("Line");
    line.transform().SetParent(world.transform(), Keep::Local);
    line.AddComponent<StartingLineController>();
    WorldController& controller = world.AddComponent<WorldController>();
    controller.vehicleStartTransform = start.transform();
    world.SetActive(true);
    Step();
    EXPECT_TRUE(log.Has("Found StartingLine in the base world, removing...."));
    EXPECT_FALSE(world.FindChild("Line"));
    // The test never adds this component itself: starting the world puts it on the objects that
    // belong to the world.
    EXPECT_TRUE(start.GetComponent<WorldBaseObject>());

    const Ref<VehicleController> vehicle = controller.AddVehicle();
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(vehicle->transform().position(), Vec3(3, 0, 4));
    // Moved away and set rolling, so that the reset has both a place and a speed to undo. If only
    // the place were restored, the vehicle would roll off its start again.
    vehicle->transform().SetPosition({9, 0, 9});
    vehicle->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    controller.ResetVehicle();
    EXPECT_EQ(vehicle->transform().position(), Vec3(3, 0, 4));
    EXPECT_EQ(vehicle->GetComponent<Rigidbody>()->velocity(), Vec3());
}

}  // namespace
}  // namespace QBTrundleLine
