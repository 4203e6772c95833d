/*
 * Drives a simulated car over a flat floor and checks the path from control values through the
 * drive to the vehicle, along with the brake lights, engine hum and start sounds. Most tests write
 * stick values straight into the drive and then run fixed physics steps, so no on-screen control
 * is needed. The curves are straight lines, which lets expected speeds and turn rates be worked
 * out by hand. Speeds of the vehicle are in units a second, while the drive reports km/h.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "games/ride/Register.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/vehicle/DriveSchemes.h"
#include "games/ride/vehicle/VehicleExtras.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

// At a vertical of -0.2 or lower the throttle is the vertical itself. Above that it is the stick's
// distance from the centre, so a slight downward slip to -0.1 still gives full forward throttle. A
// vertical of exactly 0 gives none, even at distance 1.
TEST(SingleStick, DrivesForwardUnlessPushedWellDown) {
    const struct {
        float vertical, distance, throttle;
    } cases[] = {{1, 1, 1},         {-1, 1, -1}, {-0.1f, 1, 1}, {0, 1, 0}, {-0.2f, 0.9f, -0.2f}, {-0.19f, 0.9f, 0.9f},
                 {0.3f, 0.6f, 0.6f}};
    for (auto [vertical, distance, throttle] : cases)
        EXPECT_EQ(SingleStickThrottle(vertical, distance), throttle) << vertical << " " << distance;
    // Steering is the horizontal doubled and is not clamped here, so full deflection gives 2.
    EXPECT_EQ(SingleStickSteering(1), 2);
    EXPECT_EQ(SingleStickSteering(-0.25f), -0.5f);
}

// A car with brake lights on a wide floor, controlled by joysticks unless a test switches to
// buttons. The car faces along z and starts at rest, with no throttle on any control.
class Drive : public testing::Test, public rig::TestEngine {
protected:
    static constexpr float kTopSpeed = 10;  // Units a second, where the torque curve falls to 0.

    Drive() : TestEngine({RegisterPhysics, Register}) {
        manager = SceneObject::Create("GameManager").AddComponent<GameManager>();
        manager->usingJoysticks = true;
        SceneObject& floor = SceneObject::Create("Floor");
        // Half a unit down with a thickness of 1 puts the floor's top at y = 0, so the car's
        // height can be compared directly with its ride height.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.transform().SetLocalScale({2000, 1, 2000});
        floor.AddComponent<BoxCollider>();

        SceneObject& car = SceneObject::Create("Car");
        car.transform().SetPosition({0, 0.5f, 0});
        car.AddComponent<BoxCollider>().size = {1, 0.4f, 2};
        car.AddComponent<Rigidbody>();
        vehicle = car.AddComponent<WheeledVehicle>();
        // Acceleration falls from 6 at rest to 0 at the top speed, so the car nears 10 units a
        // second from below and is never pushed past it by the engine.
        vehicle->torqueCurve = Curve::Linear(0, 6, kTopSpeed, 0);
        vehicle->steeringCurve = Curve::Linear(0, 0, 20, 120);  // 60 degrees a second at the top speed.
        drive = car.AddComponent<VehicleDrive>();
        lights = SceneObject::Create("BrakeLights");
        lights->transform().SetParent(car.transform());
        drive->vehicleLightsController = car.AddComponent<VehicleLightsController>();
        drive->vehicleLightsController->breakLights = *lights;
    }

    /// Runs fixed steps, and fails on any step on which the car is off its ride height over the flat floor.
    void Steps(float seconds) {
        // Rounded, because the float division can land just under a whole number and truncation
        // would lose a step.
        for (int step = 0; step < std::lround(seconds / Time::FixedStep()); ++step) {
            running().Step(Time::FixedStep());
            // A failed ASSERT returns from this helper alone. The calling test goes on with its
            // next line.
            ASSERT_TRUE(vehicle->isGrounded()) << "step " << step;
            ASSERT_NEAR(vehicle->transform().position().y, vehicle->rideHeight, 0.02f) << "step " << step;
        }
    }
    // Goes through the same mapping functions as the first test, then fills the fields that the
    // drive reads for a single joystick.
    void Stick(float vertical, float horizontal, float distance) {
        drive->trottleSingleJoystickValue = SingleStickThrottle(vertical, distance);
        drive->steeringSingleJoystickValue = SingleStickSteering(horizontal);
    }
    float Heading() const { return vehicle->transform().eulerAngles().y; }

    Ref<GameManager> manager;
    Ref<WheeledVehicle> vehicle;
    Ref<VehicleDrive> drive;
    Ref<SceneObject> lights;
};

TEST_F(Drive, HoldsWithTheBrakeLightsOnUntilTheChosenControlsGiveThrottle) {
    Steps(0.1f);
    EXPECT_TRUE(drive->isHolding());
    EXPECT_EQ(vehicle->brake, 1);
    EXPECT_TRUE(lights->activeSelf());

    // Pointers to members let one loop cover the three stick fields. Each is set back to 0 before
    // the next is tried, so one stick cannot hide another that has no effect.
    float VehicleDrive::* const sticks[] = {&VehicleDrive::trottleJoystickValue,
                                            &VehicleDrive::comboTrottleJoystickValue,
                                            &VehicleDrive::trottleSingleJoystickValue};
    // The expectation flips between the passes: with joysticks chosen a stick releases the hold
    // and the button does nothing, and with buttons chosen it is the other way round.
    for (const bool usingJoysticks : {true, false}) {
        manager->usingJoysticks = usingJoysticks;
        for (float VehicleDrive::* stick : sticks) {
            (*drive).*stick = 0.5f;
            Steps(0.02f);
            EXPECT_EQ(drive->isHolding(), !usingJoysticks) << usingJoysticks;
            EXPECT_EQ(lights->activeSelf(), !usingJoysticks) << usingJoysticks;
            (*drive).*stick = 0;
        }
        drive->trottleButtonValue = 0.5f;
        Steps(0.02f);
        EXPECT_EQ(drive->isHolding(), usingJoysticks) << "the button throttle, " << usingJoysticks;
        drive->trottleButtonValue = 0;
    }
}

TEST_F(Drive, ReachesTheTopSpeedOfItsTorqueCurveAndTurnsByItsSteeringCurve) {
    Stick(1, 0, 1);
    // The first of these 25 steps only takes in the input, which leaves 0.48 seconds of driving
    // and a speed of about 2.5 units a second.
    Steps(0.5f);
    EXPECT_FALSE(drive->isHolding());
    EXPECT_EQ(vehicle->throttle, 1);
    // Along the curve a = 6 - 0.6 v the speed climbs as 10 (1 - e^(-0.6 t)), one step late for the input stage.
    EXPECT_NEAR(vehicle->forwardSpeed(), kTopSpeed * (1 - std::exp(-0.6f * 0.48f)), 0.05f);
    // The distance from the top speed shrinks by e^(-0.6 t), so after twenty seconds practically
    // nothing of it is left.
    Steps(20);
    EXPECT_NEAR(drive->speed(), kTopSpeed * VehicleDrive::kKmPerHour, 0.2f) << "36 km/h";
    EXPECT_LE(vehicle->forwardSpeed(), kTopSpeed);
    EXPECT_NEAR(Heading(), 0, 1e-3f);

    // Half the stick across doubles to 1, which the default steering curve takes to half the maximum angle.
    Stick(0.87f, 0.5f, 1);
    Steps(0.02f);
    // The same steering seen twice: 15 degrees at the drive, and the share of the maximum angle,
    // 0.5, that the vehicle receives.
    EXPECT_EQ(drive->steeringAngle(), 15);
    EXPECT_EQ(vehicle->steering, 0.5f);
    // Read after the steering has taken hold, so the next second measures a steady turn of about
    // 30 degrees.
    const float before = Heading();
    Steps(1);
    EXPECT_NEAR(Heading() - before, 0.5f * 60, 1.5f) << "half of 60 degrees a second at the top speed";
}

TEST_F(Drive, BrakesWhenTheThrottleOpposesTheMotionThenReverses) {
    Stick(1, 0, 1);
    Steps(10);
    Stick(-1, 0, 1);
    Steps(0.02f);
    EXPECT_EQ(drive->throttle(), -1);
    // While the car still rolls forward, a reverse throttle of -1 is turned into full brake and
    // the vehicle gets no throttle. Once the car has stopped, the same stick passes through as
    // reverse drive, with the brake released.
    EXPECT_EQ(vehicle->brake, 1) << "braking at " << drive->speed() << " km/h";
    EXPECT_EQ(vehicle->throttle, 0);
    Steps(10);
    // The tolerance is wider than for the forward run, since part of these ten seconds goes into
    // stopping.
    EXPECT_NEAR(drive->speed(), -kTopSpeed * VehicleDrive::kKmPerHour, 0.5f);
    EXPECT_EQ(vehicle->brake, 0);
    EXPECT_EQ(vehicle->throttle, -1);
}

/// Counts the sensors that the car drives into.
class Crossings final : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++count; }
    int count = 0;
};

TEST_F(Drive, CrossesAThinStartLineSensorAtFullBoostWithoutPassingThroughUnseen) {
    SceneObject& line = SceneObject::Create("StartLine");
    line.transform().SetPosition({0, 0.5f, 12});
    BoxCollider& sensor = line.AddComponent<BoxCollider>();
    sensor.size = {6, 1, 0.05f};  // far thinner than the car's travel in one step
    sensor.isTrigger = true;
    // Sits on the car's own object, so it hears the triggers that the car enters.
    Crossings& crossings = drive->object().AddComponent<Crossings>();
    vehicle->Boost(30);
    Stick(1, 0, 1);
    Steps(3);
    // Guards the premise: the car moves more than 0.2 units in a step, over four times the
    // sensor's thickness of 0.05, so testing positions at step ends alone could miss the line.
    ASSERT_GT(vehicle->forwardSpeed() * Time::FixedStep(), 0.2f);
    // Exactly one, so a sensor that reports the same pass twice fails as well.
    EXPECT_EQ(crossings.count, 1);
}

TEST_F(Drive, LeavesTheVehicleAloneWhenItIsNotThePlayers) {
    drive->isPlayer = false;
    drive->trottleSingleJoystickValue = 1;
    Steps(0.5f);
    EXPECT_EQ(drive->throttle(), 0);
    EXPECT_EQ(vehicle->forwardSpeed(), 0);
}

TEST_F(Drive, TheDirectionButtonsSteerEasedAndMissingControlsWriteNothing) {
    VehicleController& controller = drive->object().AddComponent<VehicleController>();
    controller.vehicleSingleJoystickController = drive->object().AddComponent<VehicleSingleJoystickController>();
    controller.vehicleComboController = drive->object().AddComponent<VehicleComboController>();
    controller.vehicleJoystickController = drive->object().AddComponent<VehicleJoystickController>();
    controller.vehicleButtonController = drive->object().AddComponent<VehicleButtonController>();
    // The scene holds no controls yet, so each lookup logs its miss and the drive's values stay at
    // 0.
    controller.InitControls();
    EXPECT_EQ(log.Count("SingleJoystick components not found in scene."), 1);
    EXPECT_EQ(log.Count("JoystickLeft and/or JoystickRight components not found in scene."), 1);
    EXPECT_EQ(log.Count("driveButtonController component not found in scene."), 2);
    Steps(0.1f);
    EXPECT_TRUE(drive->isHolding());

    DriveButtonController& buttons = SceneObject::Create("DriveButtons").AddComponent<DriveButtonController>();
    manager->usingJoysticks = false;
    // Looks the controls up again, now that the buttons exist.
    controller.InitControls();
    buttons.SetThrottle(1);
    buttons.SetDirection(-1);
    int frames = 0;
    // The frame limit keeps a direction that never arrives from hanging the test.
    while (buttons.Direction > -0.5f && frames < 1000) {
        Step();
        ++frames;
    }
    // The direction closes a tenth of the remaining gap a second, so reaching half way takes ln 2
    // / 0.1 = 6.93 seconds, or 416 frames. A constant rate would need only 300.
    EXPECT_NEAR(frames, 416, 1) << "a turn rate of 0.1 a second, at 60 frames a second";
    EXPECT_FALSE(drive->isHolding());
    EXPECT_EQ(drive->trottleButtonValue, 1);
    // The tolerance lets the drive's copy trail the button's value by a frame.
    EXPECT_NEAR(drive->steeringButtonValue, buttons.Direction, 0.01f);
    EXPECT_EQ(drive->trottleSingleJoystickValue, 0);
    EXPECT_GT(Heading(), 180) << "it turns left, and headings read in [0, 360)";
}

TEST_F(Drive, HonksAtTheStartAndPeelsOutOnceFromAStandingStart) {
    AudioManager& audio = SceneObject::Create("Audio").AddComponent<AudioManager>();
    for (const char* name : {"Car Horn", "Car Peelout"}) audio.sounds.push_back(Sound{.name = name});
    // A sound without a source counts as not yet played. Index 0 is the horn and 1 the peel-out,
    // in the order added above.
    const auto played = [&](std::size_t sound) { return static_cast<bool>(audio.sounds.at(sound).source); };
    VehicleAudioController& sounds = vehicle->object().AddComponent<VehicleAudioController>();
    // The checks at 1.4 and 1.6 seconds stand on either side of the horn's delay of 1.5.
    RunFor(1.4f);
    EXPECT_FALSE(played(0));
    RunFor(0.2f);
    EXPECT_TRUE(played(0)) << "the horn after a second and a half";

    Stick(1, 0, 1);
    RunUntil([&] { return drive->speed() >= sounds.peelOutSpeed; });
    // One more frame, as the sound controller may have run before the speed crossed the limit.
    Step();
    EXPECT_TRUE(sounds.isPeelingOut);
    Stick(0, 0, 0);
    RunUntil([&] { return drive->speed() <= sounds.peelOutSpeed; });
    Step();
    EXPECT_FALSE(sounds.isPeelingOut) << "ready for the next start";
}

TEST_F(Drive, TheEngineHumsHigherWithSpeedByAFractionOfTheWayEachFrame) {
    AudioSource& source = vehicle->object().AddComponent<AudioSource>();
    VehicleEngineSound& hum = vehicle->object().AddComponent<VehicleEngineSound>();
    hum.rollingClip = AudioClip::Create("hum", 48000, 1, 48000);
    // Enabling again runs the start-up once more, this time with the rolling clip set. The clip
    // was still empty when the component was added.
    hum.SetEnabled(false);
    hum.SetEnabled(true);
    ASSERT_TRUE(source.IsPlaying()) << "the hum starts with the vehicle";
    EXPECT_TRUE(source.loop);
    EXPECT_EQ(hum.TargetPitch(0), 0.7f);
    // The target rises by 0.05 for each km/h of speed in either direction: 30 km/h gives 0.7 + 1.5
    // = 2.2.
    EXPECT_EQ(hum.TargetPitch(-30), 0.7f + 1.5f) << "backwards as forwards";

    Step();
    EXPECT_NEAR(source.pitch, 1 + 0.05f * (0.7f - 1), 1e-5f) << "at rest, a twentieth of the way down to 0.7";
    Stick(1, 0, 1);
    Steps(20);
    // At 60 frames a second this is 180 frames. Each leaves 0.95 of the gap, so about a
    // ten-thousandth of it remains.
    RunFor(3);
    EXPECT_NEAR(source.pitch, hum.TargetPitch(drive->speed()), 0.01f) << "at 36 km/h, 0.7 + 1.8";

    const float held = source.pitch;
    source.SetClip(AudioClip::Create("horn", 4800, 1, 48000));
    source.Play();
    Stick(0, 0, 0);
    RunFor(1);
    // Compared exactly: with another clip on the source the pitch must not be written at all,
    // although the car is slowing down.
    EXPECT_EQ(source.pitch, held) << "only the rolling clip follows the speed";
}

}  // namespace
}  // namespace QBTrundleLine
