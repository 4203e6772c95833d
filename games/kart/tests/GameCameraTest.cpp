#include <gmock/gmock.h>

#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/render/Camera.h"

namespace Zipwick {
namespace {

using engine::Vec3;

class ChaseCamera : public ::testing::Test {
protected:
    ChaseCamera() {
        kart = engine::MakeOwned<Vehicle>(*race.track, *race.common, testing::KartModel(), input,
                                          *race.common->GetDataVehicle("bofflin"), false, UpgradeData{});
        kart->Init();
        kart->RefreshVisuals(0);
        engine::SceneObject& object = engine::SceneObject::Create("VehicleCamera");
        object.AddComponent<engine::Camera>();
        camera = object.AddComponent<GameCamera>();
        camera->tgVehicle = kart.ref();
    }

    testing::RaceTrack race;
    AIInput input;
    engine::Owned<Vehicle> kart;
    engine::Ref<GameCamera> camera;
};

TEST_F(ChaseCamera, StandsBehindAndAboveItsKart) {
    camera->ForceCamera();
    const engine::Transform& pose = kart->sceneObject->transform();
    const Vec3 expected = pose.position() - pose.forward() * 13 + pose.up() * 5;
    EXPECT_NEAR(engine::Distance(camera->transform().position(), expected), 0, 1e-3f);

    // Another kart's height step is not the camera's.
    engine::Owned<Vehicle> other =
        engine::MakeOwned<Vehicle>(*race.track, *race.common, testing::KartModel("Other"), input,
                                   *race.common->GetDataVehicle("bofflin"), false, UpgradeData{});
    camera->AdjustHeight(*other, 3);
    race.test.Step(1);
    const Vec3 after = camera->transform().position();
    EXPECT_NEAR(engine::Dot(after - pose.position(), pose.up()), 5, 0.5f);
}

TEST_F(ChaseCamera, DrawsTheSideOfTheRoadItsKartIsOn) {
    kart->horizontal = 4;
    kart->RefreshVisuals(0);
    camera->ForceCamera();
    // Half of the kart's lane at once, then each frame a sixth of the gap closes.
    const engine::Transform& pose = kart->sceneObject->transform();
    const Vec3 rail = kart->GetRailNode().position;
    EXPECT_NEAR(engine::Dot(camera->transform().position() - rail, pose.right()), 2, 0.05f);
}

}  // namespace
}  // namespace Zipwick
