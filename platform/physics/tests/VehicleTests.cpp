/*
 * Drives a box-shaped vehicle over a wide flat floor and checks its speed, its braking, its
 * handling of bad controls and the path of its trailer. The fixture lays the floor; each test then
 * builds a car, sets its controls as plain fields and lets time run before it measures.
 */
#include "platform/physics/WheeledVehicle.h"
#include "platform/physics/tests/Playground.h"

namespace engine {
namespace {

struct Driving : Playground {
    // One unit thick and centred at -0.5, the floor has its top at height 0, so a car's height
    // reads as its distance from the ground.
    Driving() { Solid<BoxCollider>("Floor", {0, -0.5f, 0}, {2000, 1, 2000}); }

    WheeledVehicle& Car() {
        BoxCollider& box = Solid<BoxCollider>("Car", {0, 0.5f, 0});
        box.size = {1, 0.4f, 2};
        box.object().AddComponent<Rigidbody>();
        WheeledVehicle& car = box.object().AddComponent<WheeledVehicle>();
        car.torqueCurve = Curve::Linear(0, 6, 10, 0);  // Its top speed is 10.
        return car;
    }

    void Drive(float seconds) { RunFor(seconds); }
};

TEST_F(Driving, AVehicleReachesTheSpeedThatItsCurveGivesAndBrakesToRest) {
    WheeledVehicle& car = Car();
    car.throttle = 1;
    Drive(1);
    // The curve gives dv/dt = 6 - 0.6v, which solves to 10 * (1 - e^(-0.6t)): about 4.5 after one
    // second.
    EXPECT_NEAR(car.forwardSpeed(), 10 * (1 - std::exp(-0.6f)), 0.3f) << "it speeds up as the curve says";
    Drive(15);
    EXPECT_NEAR(car.forwardSpeed(), 10, 0.15f);
    EXPECT_TRUE(car.isGrounded());
    EXPECT_NEAR(car.transform().position().y, car.rideHeight, 0.02f) << "it never leaves the flat ground";

    car.Boost(30);
    Drive(20);
    EXPECT_NEAR(car.forwardSpeed(), 10 * car.boostFactor, 0.3f);

    car.throttle = 0;
    car.brake = 1;
    Drive(2);
    EXPECT_EQ(car.forwardSpeed(), 0);
}

TEST_F(Driving, AControlThatIsNotANumberIsNamedAndTakenAsNone) {
    WheeledVehicle& car = Car();
    car.throttle = 1;
    Drive(1);
    // About 4.5, far enough below 10 for another second of throttle to show as a gain.
    const float cruising = car.forwardSpeed();
    log.ExpectError("Car: a throttle, steering or brake that is not a number is taken as 0");
    car.steering = car.brake = std::nanf("");
    Drive(1);
    // NaN equals nothing, so this passes only if the field itself was set back to 0.
    EXPECT_EQ(car.steering, 0);
    EXPECT_EQ(car.brake, 0);
    EXPECT_GT(car.forwardSpeed(), cruising) << "it drives on as though neither were touched";
    EXPECT_NEAR(car.transform().forward().x, 0, 1e-4f) << "nor turns";
}

TEST_F(Driving, ItsTrailerFollowsRoundABend) {
    WheeledVehicle& car = Car();
    SceneObject& trailer = SceneObject::Create("Trailer");
    trailer.transform().SetPosition({0, 0.5f, -2.5f});
    car.trailer = trailer.transform();
    car.steeringCurve = Curve::Constant(45);
    car.throttle = 1;
    car.steering = 1;
    Drive(3);
    Step();
    // Speed over turning rate: 10 / 0.785 is about 12.7 units.
    const float radius = 10 / (45 * Math::kDegToRad);  // The circle that the car drives at its top speed.
    Vec3 centre;
    float inside = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const Vec3 hook = car.transform().TransformPoint(car.hitch);
        EXPECT_NEAR(Distance(hook, trailer.transform().position()), car.trailerLength, 0.01f);
        centre = car.transform().position() + car.transform().right() * radius;
        inside = std::max(
            inside, Distance(centre, car.transform().position()) - Distance(centre, trailer.transform().position()));
    }
    EXPECT_GT(inside, 0.05f) << "a trailer cuts the bend short";
}

}  // namespace
}  // namespace engine
