#include <gmock/gmock.h>

#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/NewKart.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/render/Camera.h"

namespace Zipwick {
namespace {

using engine::Vec3;

class ChaseCamera : public ::testing::Test {
protected:
    ChaseCamera() {
        kart = testing::NewKart(race, input);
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
    engine::Owned<Vehicle> other = testing::NewKart(race, input, testing::KartModel("Other"), {.atTheStart = false});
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

// A strong boost widens the view by 25 degrees in the time it asks for, and the view stays wide while the kart's boost
// lasts; then it comes back in 0.8 s.
TEST_F(ChaseCamera, WidensItsViewWhileABoostLasts) {
    testing::KartConfig values = race.kart;
    values.config.Set("carEffects", engine::Json::Parse(R"([{"effectId": "TurboBoost", "duration": 10,
        "addMaxSpeed": 8, "strongBoost": true, "invincible": false, "affectsInvulnerable": false}])"));
    const ConfigZazuvIvadad config = values.Build();
    engine::Owned<Vehicle> boosted = testing::NewKart(*race.track, config, testing::KartModel("Boosted"), input);
    boosted->RefreshVisuals(0);
    camera->tgVehicle = boosted.ref();
    camera->ForceCamera();
    const float normal = camera->Component()->fieldOfView;
    boosted->Effects().ApplyEffect("TurboBoost", Powerup::None);
    camera->OnSpeedBoost(1.5f);
    race.test.Step(60 * 2);
    EXPECT_NEAR(camera->Component()->fieldOfView, normal + 25, 1e-3f);
    boosted->Effects().Clear();
    race.test.Step(30);
    EXPECT_GT(camera->Component()->fieldOfView, normal);
    race.test.Step(30);
    EXPECT_FLOAT_EQ(camera->Component()->fieldOfView, normal);
}

// The mud rattles the kart's body, not the camera.
TEST_F(ChaseCamera, KeepsItsHeightOverTheMudsRattle) {
    engine::SceneObject& model = testing::KartModel("Rattled");
    model.AddChild("RelativeY");
    engine::Owned<Vehicle> rattled = testing::NewKart(race, input, model);
    rattled->RefreshVisuals(0);
    camera->tgVehicle = rattled.ref();
    camera->ForceCamera();
    const engine::Transform& pose = rattled->sceneObject->transform();
    const auto heightOverKart = [&] {
        return engine::Dot(camera->transform().position() - pose.position(), pose.up());
    };
    race.test.Step(60);
    const float still = heightOverKart();
    rattled->TrembleHeight = 0.5f;  // the body half a unit up, as the mud has shaken it
    rattled->relativeY->transform().SetLocalPosition({0, rattled->TrembleHeight, 0});
    race.test.Step(60);
    EXPECT_NEAR(heightOverKart(), still, 1e-3f);
}

}  // namespace
}  // namespace Zipwick
