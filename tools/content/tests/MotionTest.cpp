/*
 * Builds a scene with a floor, a path, a character and a vehicle, loads it from JSON and checks
 * that the engine components got the values and that the vehicle drives.
 */
#include <gmock/gmock.h>

#include "platform/geometry/BezierSpline.h"
#include "platform/geometry/Register.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Register.h"
#include "platform/physics/WheeledVehicle.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Colliders.h"
#include "tools/content/Motion.h"

namespace content {
namespace {

TEST(Motion, AScenesPathCharacterAndVehicleAreReadAndMove) {
    rig::TestEngine test({engine::RegisterGeometry, engine::RegisterPhysics});
    Scene scene;
    // One unit thick and centred at -0.5, the floor has its top at y = 0.
    SolidBox(scene.Add("Floor").At(0, -0.5f, 0), {100, 1, 100});
    Path(scene.Add("Road"), {{0, 0, 0}, {10, 0, 0}});
    Character(scene.Add("Pim").At(0, 1.05f, 5), 0.4f, 2, {{"stepOffset", 0.25f}});
    Vehicle(scene.Add("Car").At(20, 0.5f, -5), {1, 0.4f, 2},
            {{"throttle", 1}, {"torqueCurve", Json::Array({Json::Array({0, 4}), Json::Array({5, 0})})}});
    test.Load(scene.ToJson());

    EXPECT_EQ(test.Find<engine::BezierSpline>("Road").GetPoint(0.5f), (engine::Vec3{5, 0, 0}));
    EXPECT_EQ(test.Find<engine::CharacterController>("Pim").stepOffset, 0.25f);
    test.RunFor(6);
    // The torque curve falls from 4 at standstill to 0 at speed 5, so under full throttle the car
    // settles near 5.
    EXPECT_NEAR(test.Find<engine::WheeledVehicle>("Car").forwardSpeed(), 5, 0.2f);
}

}  // namespace
}  // namespace content
