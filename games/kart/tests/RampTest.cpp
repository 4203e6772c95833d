/*
 * Puts karts and missiles against ramps, walls, platforms and zones on a ring track and checks the
 * height, sideways offset, speed and effects they come away with. Contacts are mostly played by
 * hand: StartCollision when the agent enters, UpdateCollision while it is inside, StopCollision
 * when it leaves, so the outcome does not hang on how the kart drove there. Where time matters,
 * the kart or the object is stepped with Update at a fixed rate. The tests named Contacts build a
 * track of their own; zones reach it as markers placed in the scene before it loads, and come back
 * from it as statics.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/KartsOnTheRing.h"
#include "games/kart/tests/NewKart.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/components/Emitters.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/markers/EditorHazards.h"
#include "games/kart/world/missiles/Missiles.h"
#include "games/kart/world/track/Ramps.h"
#include "games/kart/world/track/Zones.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {
namespace {

// One frame at 60 a second. Its float sum is not exact, so loops over it may run a step more or
// less than the plain quotient, and the times checked leave room for that.
constexpr float kStep = 1.f / 60;
// These go into the configuration as maxDistBeforeJump and airtrickTime: how many units before a
// ramp's end a trick may begin, and how many seconds its spin lasts.
constexpr float kTrickBeforeTheEnd = 3, kTrickTime = 0.5f;

/// Karts on a ring of 16 waypoints, 100 from the centre, with a road 10 wide, meeting the solid objects and zones.
class Solids : public testing::KartsOnTheRing {
protected:
    // Everything has to be in `values` before Build is called, since the configuration is made
    // from what they hold at that moment.
    Solids() {
        testing::KartConfig values = Values({{"maxDistBeforeJump", kTrickBeforeTheEnd}, {"airtrickTime", kTrickTime}});
        // The tests name both effects by these ids. Mirror is invincible and lasts 5 s, far longer
        // than the single step it is tested over; AirTrickBoost lasts 1 s and is what a landed
        // trick pays.
        values.config.Set("carEffects", engine::Json::Parse(R"([
            {"effectId": "Mirror", "duration": 5, "invincible": true, "strongBoost": false,
             "affectsInvulnerable": false},
            {"effectId": "AirTrickBoost", "duration": 1, "addMaxSpeed": 5, "invincible": false, "strongBoost": false,
             "affectsInvulnerable": false}])"));
        config.emplace(values.Build());
    }
    const TrackRails& rails() const { return race.track->rails(); }
};

TEST_F(Solids, ARampTakesKartsOnItsSurfaceOrPutsThemBeside) {
    // This ramp reaches 2 to each side of the middle and 3 either way along the track from 50, so
    // it runs from 47 to 53.
    Ramp ramp(rails(), nullptr, 2, 3, 3, 50, 0, 0, 30);
    // Offsets across the road, before and after the contact. At 1.5 the kart climbs where it is,
    // at 1.8 it still climbs but is shifted to 2, and at 2.2 it is turned away and set beside the
    // ramp at 2.5. The case at -2.8 does the same on the other side.
    const struct {
        float horizontal, after;
        bool climbs;
    } cases[] = {{0, 0, true}, {1.5f, 1.5f, true}, {1.8f, 2, true}, {-2.8f, -2.5f, false}, {2.2f, 2.5f, false}};
    for (auto [horizontal, after, climbs] : cases) {
        Vehicle& kart = Kart(48, horizontal);
        EXPECT_EQ(ramp.StartCollision(kart), climbs) << horizontal;
        EXPECT_FLOAT_EQ(kart.horizontal, after) << horizontal;
    }
    // The same place along the track, but 5 up in the air, clear of the surface: no contact at
    // all.
    Vehicle& above = Kart(48);
    above.vertical = 5;
    EXPECT_FALSE(ramp.StartCollision(above));
}

TEST_F(Solids, ARampLaunchesKartsAtItsAngleAndMissilesAtAThird) {
    Ramp ramp(rails(), nullptr, 2, 3, 3, 50, 0, 0, 30, 100);
    Vehicle& kart = Kart(52);
    // Twice the top speed goes in, yet the expected launch is worked out from maxSpeed, so speed
    // above the top must not throw the kart higher.
    kart.currentSpeed = kart.maxSpeed * 2;
    ASSERT_TRUE(ramp.StartCollision(kart));
    ramp.StopCollision(kart);
    // The tangent times the cosine is the sine, so at 30 degrees the kart leaves with half its top
    // speed upwards.
    const float expected =
        std::tan(30 * engine::Math::kDegToRad) * kart.maxSpeed * std::cos(30 * engine::Math::kDegToRad);
    EXPECT_NEAR(kart.VerticalSpeed(), expected, 1e-4f);
    EXPECT_EQ(kart.rampSpeedFactor, 1);

    DataProjectile projectile;
    StraightMissile missile(kart, nullptr, 0.5f, 0.5f, 0.5f, 52, 0, 60, 100, projectile, Powerup::HotDog);
    ASSERT_TRUE(ramp.StartCollision(missile));
    ramp.StopCollision(missile);
    // The missile flies at 60, for which the full launch would be 60 times the sine of 30 degrees,
    // or 30; a third of that leaves it 10.
    const float fast = std::tan(30 * engine::Math::kDegToRad) * 60 * std::cos(30 * engine::Math::kDegToRad);
    EXPECT_NEAR(missile.VerticalSpeed(), fast / 3, 1e-4f);
}

// A trick may start on a ramp's last units and for a moment after it; it spins the kart a full turn to a random
// side, and the landing pays its boost, unless a tumble came first.
TEST_F(Solids, AKartTricksOffTheEndOfARampAndIsBoostedWhenItLands) {
    Ramp ramp(rails(), nullptr, 2, 3, 3, 50, 0, 0, 30, 100);
    const float exitTime = race.common->VehicleCommon().maxTimeBeforeJump;
    // The distance that counts is from the kart's back to the ramp's end. At 50.5 the back is at
    // 49.5, still 3.5 short and outside the 3 units; at 51.5 it is at 50.5, 2.5 short, and the
    // window is open.
    const struct {
        float at;
        bool window;
    } onTheRamp[] = {{47.5f, false}, {50.5f, false}, {51.5f, true}};  // the ramp ends at 53, the kart's back 1 behind
    for (auto [at, window] : onTheRamp) {
        Vehicle& kart = Kart(at);
        ASSERT_TRUE(ramp.StartCollision(kart)) << at;
        ramp.UpdateCollision(kart, kStep);
        EXPECT_EQ(kart.IsInAirtrickWindow(), window) << at;
    }
    Vehicle& kart = Kart(52);
    kart.currentSpeed = kart.maxSpeed;
    ASSERT_TRUE(ramp.StartCollision(kart));
    ramp.StopCollision(kart);
    EXPECT_TRUE(kart.IsInAirtrickWindow());
    // Runs one step beyond the exit time, so the last update falls after the window's end and not
    // just on it.
    for (float t = 0; t < exitTime + kStep; t += kStep) kart.Update(kStep);
    EXPECT_FALSE(kart.IsInAirtrickWindow()) << "the moment after the ramp is over";

    // The window has closed by now, and the call starts the trick all the same. It sets the kart
    // 0.3 above the ground, which gives even a kart on flat road a landing to be paid for.
    kart.DoAirTrick();
    EXPECT_EQ(kart.vertical, 0.3f);
    EXPECT_FALSE(kart.IsInAirtrickWindow());
    EXPECT_FALSE(kart.Effects().HasEffect("AirTrickBoost"));
    // Ends on the step that brings the kart down. The time limit only keeps the loop finite; the
    // checks that follow need the landing to come before the spin is over.
    for (float t = 0; kart.vertical > 0 && t < kTrickTime; t += kStep) kart.Update(kStep);
    EXPECT_TRUE(kart.AirTrickActive()) << "it lands before the spin ends";
    EXPECT_TRUE(kart.Effects().HasEffect("AirTrickBoost"));
    // A further full spin time outlasts whatever was left of the turn, after which the kart must
    // face straight ahead again.
    for (float t = 0; t < kTrickTime; t += kStep) kart.Update(kStep);
    EXPECT_FALSE(kart.AirTrickActive());
    EXPECT_EQ(kart.CarYaw(), 0);

    Vehicle& tumbler = Kart(30);
    tumbler.DoAirTrick();
    // The tumble ends the trick in mid-air, so when the kart comes down within the next second
    // there is no trick left to pay for.
    ASSERT_TRUE(tumbler.Tumble());
    EXPECT_FALSE(tumbler.AirTrickActive());
    for (float t = 0; t < 1; t += kStep) tumbler.Update(kStep);
    EXPECT_FALSE(tumbler.Effects().HasEffect("AirTrickBoost"));
}

TEST(AirTrick, SpinsAFullTurnWithoutAJump) {
    // Between 0.33 and 0.6031 the turn is steady at about 204.5 degrees for a whole unit of
    // progress: 0.17 past the first join adds 34.8 to 168.75, which gives the 203.5 expected at
    // 0.5.
    const struct {
        float progress, degrees;
    } cases[] = {{0, 0}, {0.33f, 168.75f}, {0.5f, 203.52f}, {0.6031f, 224.61f}, {1, 360}};
    for (auto [progress, degrees] : cases) EXPECT_NEAR(Vehicle::AirTrickYaw(progress), degrees, 0.05f) << progress;
    // The curve changes its pace at these two points. Values taken just before and at each one
    // must agree, or the model would visibly jump there.
    for (const float join : {0.33f, 0.6031f}) {
        EXPECT_NEAR(Vehicle::AirTrickYaw(join - 1e-4f), Vehicle::AirTrickYaw(join), 0.05f) << join;
    }
}

// A hard landing hops the kart a little; a soft one does not.
TEST_F(Solids, AHardLandingBouncesTheKart) {
    for (const auto [height, bounces] : {std::pair{10.f, true}, std::pair{0.5f, false}}) {
        Vehicle& kart = Kart(20);
        kart.vertical = height;
        // Stops on the step that lands, before later updates can change the vertical speed. The 3
        // s limit guards against a kart that never comes down.
        for (float t = 0; kart.vertical > 0.01f && t < 3; t += kStep) kart.Update(kStep);
        // The bounce sets the vertical speed to exactly 3, so plain equality tells a hop from a
        // soft landing. A drop from 10 must give it, a drop from 0.5 must not.
        EXPECT_EQ(kart.VerticalSpeed() == 3, bounces) << height;
    }
}

TEST_F(Solids, ATiltingRampHoldsTurnsAndHoldsAgain) {
    // The ramp waits at 10 degrees until 2.5 s, turns 20 degrees in one second, holds 30 degrees
    // for two seconds and turns back in one. Halfway through either turn, at 3 s and 6 s, it
    // stands at 20.
    DynamicRamp ramp(rails(), nullptr, 2, 3, 3, 50, 0, 10, 30, 2, 1, 0.5f, true);
    const struct {
        float until, angle;
    } timeline[] = {{2.5f, 10}, {3, 20}, {3.5f, 30}, {5.5f, 30}, {6, 20}, {6.5f, 10}};
    float time = 0;
    // A power of two is exact in a float, so the summed time does not drift from the ramp's
    // timeline. One tick turns the ramp by 20 / 64, about 0.3 degrees, which is inside the
    // tolerance of 0.5.
    constexpr float kTick = 1.f / 64;
    for (auto [until, angle] : timeline) {
        // Half a tick of margin makes the loop stop on the tick that reaches `until`, whichever
        // way a comparison of equal floats would fall.
        while (time < until - kTick / 2) {
            ramp.Update(kTick);
            time += kTick;
        }
        EXPECT_NEAR(ramp.Angle(), angle, 0.5f) << until;
    }
}

TEST_F(Solids, AWallPushesKartsOffItsFreeSideAndKeepsThemClear) {
    Wall wall(rails(), nullptr, 2, 3, 4, 3, 60, 0, 0, Wall::Orientation::Right);
    Vehicle& kart = Kart(66, 1);  // in the middle stretch
    ASSERT_TRUE(wall.StartCollision(kart));
    EXPECT_FLOAT_EQ(kart.horizontal, wall.Left() - kart.halfWidth);
    // Steers the kart 0.2 back into the wall. The first contact set it flush with the side; an
    // update while touching sets it kClearance further out.
    kart.horizontal += 0.2f;
    wall.UpdateCollision(kart, 1.f / 60);
    EXPECT_FLOAT_EQ(kart.horizontal, wall.Left() - kart.halfWidth - Wall::kClearance);
    // At the very start of its back taper the wall has no width yet.
    Vehicle& early = Kart(59.6f, -1.9f);
    EXPECT_FALSE(wall.StartCollision(early));
}

TEST_F(Solids, TheRoadsEdgeSlowsAndPushesAKartUnlessAShieldHoldsItOff) {
    Vehicle &bare = Kart(20, 10), &shielded = Kart(40, 10);  // past the edge of the road, 10 wide
    // Mirror is configured as invincible, and that is the one difference between the two karts
    // apart from their place on the ring.
    shielded.Effects().ApplyEffect("Mirror", Powerup::Mirror);
    for (Vehicle* kart : {&bare, &shielded}) {
        // Starting at exactly the top speed makes any loss from the edge show up in the
        // comparisons below.
        kart->currentSpeed = kart->GetMaxSpeed();
        kart->Update(1.f / 60);
        EXPECT_FLOAT_EQ(kart->horizontal, 5 - kart->halfWidth);  // both kept on the road
    }
    EXPECT_LT(bare.currentSpeed, bare.GetMaxSpeed());
    EXPECT_TRUE(bare.Crashing());
    EXPECT_FLOAT_EQ(shielded.currentSpeed, shielded.GetMaxSpeed());
    EXPECT_FALSE(shielded.Crashing());
}

TEST_F(Solids, LeavingOneOfTwoTouchingPlatformsKeepsTheKartOnTheOther) {
    Vehicle& kart = Kart(20);
    // The first platform spans 10 to 20 and the second 20 to 30, so they meet right where the kart
    // is.
    Platform first(rails(), nullptr, 5, 5, 5, 15, 0, 0), second(rails(), nullptr, 5, 5, 5, 25, 0, 0);
    first.StartCollision(kart);
    second.StartCollision(kart);  // onto the second while the first still overlaps
    // The late end of the first contact must not clear the kart's platform, which by now is the
    // second one.
    first.StopCollision(kart);
    EXPECT_EQ(kart.Platform().Get(), &second);
    second.StopCollision(kart);
    EXPECT_FALSE(kart.Platform());
}

// On a platform a kart's height counts from the platform's top, and its model stands on it; off it, the kart is in
// the air at the height it had, and falls.
TEST_F(Solids, AKartStandsOnAPlatformsTopAndFallsFromItsHeightWhenItLeaves) {
    Vehicle& kart = Kart(20);
    kart.vertical = 3;  // coming down onto it
    engine::SceneObject& deck = engine::SceneObject::Create("Deck");
    Platform platform(rails(), deck, 5, 5, 5, 20, 0, 2);
    platform.LocateSceneObject(true, true);
    // The deck is placed at a height of 2, and the surface that karts stand on lies kLift above
    // that.
    const float top = 2 + Platform::kLift;
    platform.StartCollision(kart);
    EXPECT_NEAR(kart.vertical, 3 - top, 1e-4f);

    // One second is ample for the fall, which is less than one unit high.
    for (int frame = 0; frame < 60; ++frame) kart.Update(1.f / 60);
    EXPECT_EQ(kart.vertical, 0);  // landed on the top
    const engine::Transform& model = kart.sceneObject->transform();
    const engine::Vec3 up = kart.GetRailNode().rotation * engine::Vec3::Up;
    // Projecting the model's offset from the rail onto the rail's own up direction gives its
    // height over the rail. It must equal `top` although `vertical` is 0, because `vertical` is
    // now measured from the platform.
    EXPECT_NEAR(engine::Dot(model.position() - kart.GetRailNode().position, up), top, 1e-2f);

    platform.StopCollision(kart);
    // Leaving turns the height back into one above the rail: 0 on the platform becomes `top`.
    // Without that the kart would drop to the road at once.
    EXPECT_NEAR(kart.vertical, top, 0.05f);
    EXPECT_TRUE(kart.IsFalling());
}

TEST_F(Solids, ZonesChangeHowAgentsMoveWhileInside) {
    Vehicle& kart = Kart(20);
    SpeedZone zone(rails(), nullptr, 5, 5, 5, 20, 0, -1, 10, 0.5f);
    zone.StartCollision(kart);
    // From rest, one step may add no more than about 10 / 60, or 0.17; a minimum speed imposed by
    // the zone would show as more.
    kart.currentSpeed = 0;
    kart.Update(1.f / 60);
    EXPECT_LT(kart.currentSpeed, 10.f / 60 + 1e-3f);  // no speed floor from a negative speed
    zone.StopCollision(kart);

    DropBeforeZone drop(rails(), nullptr, 5, 5, 5, 40, 0, 0);
    drop.StartCollision(kart);
    // The zone reaches 5 either way from 40, so drops are held back to its start at 35, whatever
    // distance is asked for. Once the kart has left, they fall 0.625 behind its back again.
    EXPECT_EQ(kart.DropDistance(0.625f), 35);
    drop.StopCollision(kart);
    EXPECT_FLOAT_EQ(kart.DropDistance(0.625f), kart.Distance() - kart.backLength - 0.625f);

    MoonTwist twist(rails(), nullptr, 5, 5, 5, 20, 0, 0, 1);
    EXPECT_TRUE(twist.StartCollision(kart));
    // Set by hand, as the update above has moved the kart a little. The twist spans 15 to 25, so
    // 20 is exactly half of its single turn.
    kart.Distance(20);
    twist.UpdateCollision(kart, 1.f / 60);
    EXPECT_FLOAT_EQ(kart.MoonTwist, -180);  // halfway through one loop
    twist.StopCollision(kart);
    EXPECT_EQ(kart.MoonTwist, 0);

    Jumper pad(rails(), nullptr, 2, 1, 1, 20, 0, 0, 12, 8, "");
    kart.vertical = 1;
    EXPECT_FALSE(pad.StartCollision(kart));  // flying over it
    kart.vertical = 0;
    EXPECT_TRUE(pad.StartCollision(kart));
    // The pad was made with 12 and 8: it throws the kart up at 8 and leaves it moving forward at
    // 12 or faster.
    EXPECT_EQ(kart.VerticalSpeed(), 8);
    EXPECT_GE(kart.currentSpeed, 12);
}

// The fault: a kart that left a zone and the zone's segment in one step kept the zone's hold.
TEST(Contacts, AZoneLetsGoOfAKartThatLeftItsSegmentInOneStep) {
    constexpr float kAt = 0.1f;
    // The marker has to be added by this callback, which runs before the track loads. The push
    // factor of 0 keeps the bends from moving the kart sideways.
    testing::RaceTrack race{16, 100, 0, [] {
                                engine::SceneObject& objects = engine::SceneObject::Create("TrackObjects");
                                objects.AddChild("Zone").AddComponent<EditorAccelZone>([&](EditorAccelZone& marker) {
                                    marker.type = EditorStaticObject::Type::AccelZone;
                                    marker.splinePos = kAt;
                                    marker.width = 10;
                                    marker.accel = 50;
                                });
                            }};
    AIInput input;
    const engine::Owned<Vehicle> kart = testing::NewKart(race, input);
    const float zone = kAt * race.track->TotalLapDistance();
    const Interactable& accelZone = race.track->GetStatic(0);
    // The first update makes the contact. The speed is then set to the top, so that anything above
    // it after the second update comes from the zone's acceleration.
    kart->Distance(zone);
    kart->Update(1.f / 60);
    kart->currentSpeed = kart->GetMaxSpeed();
    kart->Update(1.f / 60);
    EXPECT_TRUE(kart->IsColliding(accelZone));
    EXPECT_GT(kart->currentSpeed, kart->GetMaxSpeed());  // forced on
    // A sixteenth of the ring is about 39 units, so this jump skips more than two whole segments,
    // and no step ever sees the kart just outside the zone.
    kart->Distance(zone + 100);
    kart->Update(1.f / 60);
    EXPECT_FALSE(kart->IsColliding(accelZone));  // and let go of
    kart->currentSpeed = kart->GetMaxSpeed();
    kart->Update(1.f / 60);
    EXPECT_LE(kart->currentSpeed, kart->GetMaxSpeed());
}

// A spatial sound zone plays from its place with the roll-off that its marker gives, not the race's.
TEST(Contacts, ASoundZonePlaysFromItsPlaceWithItsOwnRolloff) {
    constexpr float kAt = 0.1f, kReach = 42;
    testing::RaceTrack race{16, 100, 0, [] {
                                engine::SceneObject& objects = engine::SceneObject::Create("TrackObjects");
                                engine::SceneObject& brook = objects.AddChild("Brook");
                                // The brook lies near the ring's centre, far from the zone on the
                                // road, so a sound played at the zone would not match the position
                                // checked.
                                brook.transform().SetPosition({3, 1, 4});
                                objects.AddChild("Zone").AddComponent<EditorFxZone>([&](EditorFxZone& marker) {
                                    marker.type = EditorStaticObject::Type::FxZone;
                                    marker.splinePos = kAt;
                                    marker.width = 10;
                                    marker.audioId = "SND_BROOK";
                                    marker.isSpatial = true;
                                    marker.location = brook.transform();
                                    marker.config = {.minDistance = 2, .midDistance = 20, .maxDistance = kReach};
                                });
                            }};
    // The sound's entry must be in the resources before the table is built from them, or its id
    // would not be found.
    Pavo::AppResources::resources().AddText("audio", engine::Json::Parse(R"({"sounds": [
        {"audioId": "SND_BROOK", "v": 1, "b": false, "c": 0, "p": "", "vo": false, "assetBundle": ""}]})"));
    Pavo::AppSounds::StartSound();
    Pavo::AppSounds::BuildSoundTable();
    AIInput input;
    const engine::Owned<Vehicle> kart = testing::NewKart(race, input, testing::KartModel("Player"), {.player = true});
    ASSERT_TRUE(race.track->GetStatic(0).StartCollision(*kart));
    // The object that plays a sound carries the sound's id as its name.
    const engine::Ref<engine::SceneObject> played = engine::SceneObject::Find("SND_BROOK");
    ASSERT_TRUE(played);
    EXPECT_EQ(played->transform().position(), engine::Vec3(3, 1, 4));
    const Pavo::DataSpatialSound& rolloff = played->GetComponent<Pavo::MultiAudioSource>()->data;
    EXPECT_EQ(rolloff.maxDistance, kReach);
    EXPECT_EQ(rolloff.midDistance, 20);
}

// A point of a timetable sounds with its cue's roll-off where it has one; the emitter keeps its own for later sounds.
TEST(Contacts, ACueSoundsWithItsOwnRolloffAndLeavesTheEmittersOwn) {
    testing::RaceTrack race;
    Pavo::AppResources::resources().AddText("audio", engine::Json::Parse(R"({"sounds": [
        {"audioId": "SND_CLACK", "v": 1, "b": false, "c": 0, "p": "", "vo": false, "assetBundle": ""},
        {"audioId": "SND_CLICK", "v": 1, "b": false, "c": 0, "p": "", "vo": false, "assetBundle": ""}]})"));
    Pavo::AppSounds::StartSound();
    Pavo::AppSounds::BuildSoundTable();
    for (const char* id : {"SND_CLACK", "SND_CLICK"})
        Pavo::AppSounds::GetSoundData(id)->audioClip = engine::AudioClip::Create(id, 48000, 1, 48000);
    engine::SceneObject& log = engine::SceneObject::Create("Log");
    Pavo::MultiAudioSource& emitter = log.AddComponent<Pavo::MultiAudioSource>(
        [](Pavo::MultiAudioSource& fresh) { fresh.data = {.minDistance = 1, .midDistance = 5, .maxDistance = 10}; });
    // The cue with its own roll-off goes first. If it were written into the emitter, the second
    // cue would reach 60 as well, not the emitter's 10.
    PlayCue(emitter, {.config = {.minDistance = 1, .midDistance = 30, .maxDistance = 60}, .sound = "SND_CLACK"});
    PlayCue(emitter, {.sound = "SND_CLICK"});  // no roll-off of its own
    EXPECT_EQ(emitter.data.maxDistance, 10);
    std::vector<float> reaches;
    // Each cue has sounded through a source of its own on the same object. Their order is not part
    // of the check.
    for (const auto& source : log.GetComponents<engine::AudioSource>()) reaches.push_back(source->maxDistance);
    EXPECT_THAT(reaches, ::testing::UnorderedElementsAre(60, 10));
}

}  // namespace
}  // namespace Zipwick
