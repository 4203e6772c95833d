/*
 * Checks how the things that karts throw fly, hit and end: missiles, hazards left on the road and
 * the ropes of a hookshot. The fixture supplies the ring, a table of effects and one `projectile`.
 * A test places karts, makes an object with `Throw` or directly, then steps it by hand or calls
 * its collision method, so two bodies need not meet on the road for a hit. Results are read from
 * the object's own state, above all `Deleted()`, and from the tumbling and the effects of the
 * karts. The test of the driver's animation codes stands apart and uses no track.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/KartsOnTheRing.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/hazards/DelayedHazards.h"
#include "games/kart/world/missiles/HookMissiles.h"
#include "games/kart/world/missiles/Missiles.h"
#include "games/kart/world/presentation/CharAnimController.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {
namespace {

// One frame at 60 a second. At the speed of 30 that the throws here use, a missile covers 0.5 in a
// step, which is where the tolerances of one step come from.
constexpr float kStep = 1.f / 60;

/// Karts on a ring of 16 waypoints, 100 from the centre, with a road 10 wide, and the missiles they throw.
class Missiles : public testing::KartsOnTheRing {
protected:
    // The effects go into the values before `Build`, since the karts read the built config. Tests
    // apply or look for these three by name, and of the three only Mirror is invincible, which
    // makes it the shield.
    Missiles() {
        testing::KartConfig values = Values(Tumbling());
        values.config.Set("carEffects", engine::Json::Parse(R"([
            {"effectId": "Mirror", "duration": 5, "invincible": true, "strongBoost": false,
             "affectsInvulnerable": false},
            {"effectId": "ZuriDidBoost", "duration": 1, "addMaxSpeed": 4, "invincible": false, "strongBoost": false,
             "affectsInvulnerable": false},
            {"effectId": "HookshotAfterHit", "duration": 3, "addMaxSpeed": 6, "invincible": false,
             "strongBoost": false, "affectsInvulnerable": false}])"));
        config.emplace(values.Build());
        projectile.halfWidth = projectile.frontLength = projectile.backLength = 0.5f;
    }
    // Makes a missile at its owner's distance and without a scene object; `extra` goes on to the
    // end of the constructor for the types that take more. The reference is taken before the
    // handle moves into `missiles`, which keeps the missile for the rest of the test, so it can
    // still be asked `Deleted()` after it has gone.
    template <class M, class... Extra>
    M& Throw(Vehicle& owner, float horizontal, float speed, float range, Extra... extra) {
        auto missile = engine::MakeOwned<M>(owner, nullptr, 0.5f, 0.5f, 0.5f, owner.Distance(), horizontal, speed,
                                            range, projectile, Powerup::HotDog, extra...);
        M& thrown = *missile;
        missiles.push_back(std::move(missile));
        return thrown;
    }

    // Handed to the missile as it is made, so a test that needs another value, such as a sound,
    // must set it before the throw.
    DataProjectile projectile;
    std::vector<engine::Owned<Missile>> missiles;
};

TEST_F(Missiles, AZigzagCrossesTheRoadAndBouncesOffBothWallsUntilItsRangeIsFlown) {
    Vehicle& owner = Kart(10);
    ZigzagMissile& zigzag = Throw<ZigzagMissile>(owner, 0, 30, 60, ZigzagMissile::kSideways);
    // The centre of the missile can go this far to either side: 10 / 2 - 0.5 = 4.5.
    const float limit = race.track->TrackWidth() / 2 - zigzag.halfWidth;
    float lastHorizontal = zigzag.horizontal, lastFlown = 0;
    int bounces = 0;
    float lastSpeed = zigzag.HorizontalSpeed();
    while (!zigzag.Deleted()) {
        zigzag.Update(kStep);
        const float flown = zigzag.TotalDistance() - lastFlown;
        // A turned sideways speed is the sign of a bounce. That step is cut short at the wall, so
        // its sideways move is not in proportion to the distance flown and has its own check.
        if (zigzag.HorizontalSpeed() != lastSpeed) {
            ++bounces;
            EXPECT_EQ(std::abs(zigzag.horizontal), limit);  // put back against the wall
        } else {
            // The sideways speed is per unit flown, not per second: a step of 0.5 forward at 0.35
            // moves the missile 0.175 across.
            EXPECT_NEAR(zigzag.horizontal - lastHorizontal, lastSpeed * flown, 1e-3f);
        }
        EXPECT_LE(std::abs(zigzag.horizontal), limit);
        lastSpeed = zigzag.HorizontalSpeed();
        lastHorizontal = zigzag.horizontal;
        lastFlown = zigzag.TotalDistance();
    }
    // 60 forward at 0.35 a unit is 21 across: from the middle to one wall (4.5), a crossing of 9, and most of another.
    EXPECT_EQ(bounces, 2);
    // The range is tested in whole steps, so the flight may overshoot it, but by less than one
    // step: it ends from 60 up to 60.5.
    EXPECT_GE(zigzag.TotalDistance(), 60);
    EXPECT_LT(zigzag.TotalDistance(), 60 + 30 * kStep);
}

TEST_F(Missiles, AStraightMissileAtAWallGivesItsObjectToItsSuccessorAndGoes) {
    Vehicle& owner = Kart(10);
    engine::SceneObject& object = engine::SceneObject::Create("HotDog");
    // Made here rather than by `Throw`, which passes no scene object. At -4.6 the missile already
    // lies past the -4.5 where its side meets the wall, so the first step ends it.
    auto straight = engine::MakeOwned<StraightMissile>(owner, object, 0.5f, 0.5f, 0.5f, owner.Distance(), -4.6f, 30, 60,
                                                       projectile, Powerup::HotDog);
    straight->Update(kStep);
    EXPECT_TRUE(straight->Deleted());
    EXPECT_FALSE(straight->sceneObject);  // the race must not destroy what the zigzag flies on
}

// The gaps from the owner at 10 are 10, 10, 18 and 30, and one kart is 5 behind. Tumbling the
// nearest karts one after another uncovers the next choice.
TEST_F(Missiles, AHomingMissileChoosesTheNearestRivalAheadInSight) {
    Vehicle& owner = Kart(10);
    HomingMissile& homing = Throw<HomingMissile>(owner, 0, 30, 200, 0.5f, 20.f);
    Vehicle& near = Kart(20, 3);
    Vehicle& sameGap = Kart(20, -3);
    Vehicle& far = Kart(28);
    Kart(40);                                          // out of sight
    Kart(5, -2);                                       // behind: nearly a lap ahead
    EXPECT_EQ(homing.FindTarget(karts).Get(), &near);  // equal gaps: the earlier in the race order
    // A kart that is already tumbling is passed over, so the search moves on to the other one at
    // the same gap.
    near.Tumble();
    EXPECT_EQ(homing.FindTarget(karts).Get(), &sameGap);
    sameGap.Tumble();
    EXPECT_EQ(homing.FindTarget(karts).Get(), &far);
    // With no karts to look at, the search gives an empty reference rather than fail.
    std::vector<engine::Owned<Vehicle>> alone;
    EXPECT_FALSE(homing.FindTarget(alone));
}

TEST_F(Missiles, AHomingMissileWithNoTargetDriftsBackToTheMiddleAtHalfItsRate) {
    Vehicle& owner = Kart(10);
    HomingMissile& homing = Throw<HomingMissile>(owner, 3, 30, 200, 0.5f, 20.f);
    homing.Update(kStep);
    // Half of the rate 0.5, times the 0.5 flown in a step, is 0.125, so the first step goes from 3
    // to 2.875.
    EXPECT_NEAR(homing.horizontal, 3 - 0.5f * 0.5f * 30 * kStep, 1e-4f);
    // At 0.125 a step the middle is reached after 24 steps. The other steps would carry the
    // missile far to the other side if the drift did not stop at exactly 0. It flies about 60 in
    // all, well within its range of 200.
    for (int i = 0; i < 120; ++i) homing.Update(kStep);
    EXPECT_EQ(homing.horizontal, 0);  // never past it
}

/// A homing missile and a boomerang whose climb a test can step alone.
struct Leveller : HomingMissile {
    using HomingMissile::currentTarget;
    using HomingMissile::Fall;
    using HomingMissile::HomingMissile;
};
// Using-declarations in a struct are public, so a test can call `Fall` whatever access the base
// gives it, and the inherited constructor lets `Throw` build this type like its base.
struct Returner : BoomerangMissile {
    using BoomerangMissile::BoomerangMissile;
    using BoomerangMissile::Fall;
};

// Heights count once, over the platform: a kart 2 up is in the missile's band below 3, and the missile climbs the
// height between them evenly over the time that it needs to reach the kart's back.
TEST_F(Missiles, HomingMissilesAndBoomerangsMeasureHeightsOnce) {
    // The road passes over itself 3 up.
    const float kUpperBand = 3;
    PassOverItselfAt(kUpperBand);
    Vehicle& owner = Kart(10);
    Vehicle& flying = Kart(20);
    flying.vertical = 2;
    Leveller& homing = Throw<Leveller>(owner, 0, 30, 200, 0.5f, 20.f);
    homing.vertical = 1;
    // The heights 0 and 3 must fall in different sections. If they did not, finding the kart would
    // say nothing about bands.
    ASSERT_LT(race.track->rails().GetYSection(0), race.track->rails().GetYSection(kUpperBand));
    // Counted twice, the kart's height of 2 would be 4, past the edge at 3, and the kart would
    // seem to be on the upper road.
    EXPECT_EQ(homing.FindTarget(karts).Get(), &flying);

    // Time until the missile's front reaches the target's back at its present speed. The expected
    // climb in a step is the height between them times `kStep` over this time.
    const auto secondsTo = [](const Missile& missile, const Vehicle& target) {
        return (missile.LapDist().Distance(target.LapBack(), CircularFloat::Side::RIGHT) - missile.frontLength) /
               missile.CurrentSpeed();
    };
    // `Fall` runs here without `Update`, so the test sets the target itself.
    homing.currentTarget = flying;
    // Both are read before `Fall` changes the height. The gap is 10 less the missile's front of
    // 0.5 and the kart's back, so about 0.3 seconds remain and one step climbs a little over 0.05.
    const float before = homing.vertical, left = secondsTo(homing, flying);
    homing.Fall(kStep);
    EXPECT_NEAR(homing.vertical - before, (2 - before) * kStep / left, 1e-5f);

    owner.vertical = 2;  // the boomerang climbs to its owner all the way
    Returner& boomerang = Throw<Returner>(owner, 0, 30, 20, 0.5f, 20.f);
    boomerang.vertical = 1;
    const float far = secondsTo(boomerang, owner);
    boomerang.Fall(kStep);
    EXPECT_NEAR(boomerang.vertical - 1, (2 - 1) * kStep / far, 1e-5f);
}

// The whoosh of a flying missile ends with it, whether it hits, runs out of range or is stopped.
TEST_F(Missiles, AMissileStopsItsFlyingSoundWhenItGoes) {
    // The order matters: the table is built from this text, and the entry must be in the table
    // before a clip can be put on it.
    Pavo::AppResources::resources().AddText("audio", engine::Json::Parse(R"({"sounds": [
        {"audioId": "SND_WHOOSH", "v": 1, "b": false, "c": 0, "p": "", "vo": false, "assetBundle": ""}]})"));
    Pavo::AppSounds::StartSound();
    Pavo::AppSounds::BuildSoundTable();
    // 480000 samples at 48000 a second last 10 seconds, so the clip cannot run out by itself
    // before the checks.
    Pavo::AppSounds::GetSoundData("SND_WHOOSH")->audioClip = engine::AudioClip::Create("SND_WHOOSH", 480000, 1, 48000);
    // Set before the missiles are made, because the sound is expected to play as soon as a missile
    // exists.
    projectile.sfxMove = "SND_WHOOSH";
    Vehicle& owner = Kart(10);
    Vehicle& rival = Kart(10);
    for (const bool hits : {true, false}) {
        auto missile =
            engine::MakeOwned<StraightMissile>(owner, engine::SceneObject::Create("HotDog"), 0.5f, 0.5f, 0.5f,
                                               owner.Distance(), 0, 30, 100, projectile, Powerup::HotDog);
        // The source sits on the scene object, so this test needs a real one. The reference is
        // kept because the source is asked again after the missile has ended.
        const engine::Ref<Pavo::MultiAudioSource> whoosh = missile->sceneObject->GetComponent<Pavo::MultiAudioSource>();
        ASSERT_TRUE(whoosh);
        EXPECT_TRUE(whoosh->IsPlaying("SND_WHOOSH"));
        if (hits) {
            missile->OnCollidedVehicle(rival);
        } else {
            missile->Disappear(true);
        }
        EXPECT_FALSE(whoosh->IsPlaying("SND_WHOOSH")) << (hits ? "after a hit" : "stopped");
    }
}

TEST_F(Missiles, AMissileHitsRivalsButNeverItsOwner) {
    Vehicle& owner = Kart(10);
    Vehicle& rival = Kart(10);
    StraightMissile& first = Throw<StraightMissile>(owner, 0, 30, 100);
    // False means that the touch did not count, and the missile flies on.
    EXPECT_FALSE(first.OnCollidedVehicle(owner));
    EXPECT_FALSE(first.Deleted());
    EXPECT_TRUE(first.OnCollidedVehicle(rival));
    EXPECT_TRUE(rival.Tumbling());
    EXPECT_TRUE(first.Deleted());
    EXPECT_FALSE(first.OnCollidedVehicle(rival));  // gone

    // A shield takes the hit: no tumble, and the missile is gone all the same.
    Vehicle& shielded = Kart(10);
    // A fresh missile is thrown at this kart, since one that has hit once no longer reports hits.
    shielded.Effects().ApplyEffect("Mirror", Powerup::Mirror);
    StraightMissile& second = Throw<StraightMissile>(owner, 0, 30, 100);
    EXPECT_TRUE(second.OnCollidedVehicle(shielded));
    EXPECT_FALSE(shielded.Tumbling());
    EXPECT_TRUE(second.Deleted());
}

TEST_F(Missiles, ABoomerangTurnsBackAtItsRangeAndIsCaughtOrMissed) {
    Vehicle& owner = Kart(10);
    Vehicle& rival = Kart(30);
    BoomerangMissile& boomerang = Throw<BoomerangMissile>(owner, 0, 30, 20, 0.5f, 20.f);
    EXPECT_FALSE(boomerang.OnCollidedVehicle(owner));  // on its way out
    EXPECT_TRUE(boomerang.OnCollidedVehicle(rival));
    EXPECT_FALSE(boomerang.Deleted());  // it flies on through
    while (boomerang.CurrentState() == BoomerangMissile::State::ADVANCING) boomerang.Update(kStep);
    // The loop above stops on the step that changes the state, so this is the turning point, and
    // the next step must already lead back.
    const float turned = boomerang.Distance();
    boomerang.Update(kStep);
    EXPECT_LT(boomerang.Distance(), turned);
    // A catch is not a hit: the call returns false just as on the way out, and only `Deleted()`
    // tells the two apart.
    EXPECT_FALSE(boomerang.OnCollidedVehicle(owner));
    EXPECT_TRUE(boomerang.Deleted());  // caught

    // One that misses its owner vanishes once it is past the owner's back.
    BoomerangMissile& missed = Throw<BoomerangMissile>(owner, 0, 30, 20, 0.5f, 20.f);
    while (!missed.Deleted()) missed.Update(kStep);
    // The owner stands still, so the boomerang is found at most 0.5 beyond its back, the length of
    // one step.
    EXPECT_LE(missed.LapDist().MinSignedDistance(owner.LapBack()), 0.5f);  // one step
    EXPECT_GE(missed.LapDist().MinSignedDistance(owner.LapBack()), 0);
}

TEST_F(Missiles, TheFinishTakesMissilesGumballsAndBombsOffTheRoadAndLeavesTheRest) {
    Vehicle& owner = Kart(10);
    // Stands for the state during the flight. The last check of this test shows that putting the
    // boomerang away gives the use of powerups back to its owner.
    owner.Powerups().SetPowerupUsable(false);  // while its boomerang flies
    BoomerangMissile& boomerang = Throw<BoomerangMissile>(owner, 0, 30, 20, 0.5f, 20.f);
    StraightMissile& hotDog = Throw<StraightMissile>(owner, 0, 30, 60);
    GumballHazard gumballs(*race.track, nullptr, 0.6f, 0.6f, 0.6f, 8, 0, owner);
    SmokeBomb bomb(*race.track, nullptr, 0.45f, 0.4f, 0.4f, 6, 0, owner, 0.85f, Powerup::SmokeBomb);
    ZuriDidHazard chewToy(*race.track, nullptr, 0.6f, 0.6f, 0.6f, 4, 0, owner);
    // Holding them by their common base sends missiles and hazards through the same call, which
    // has to tell them apart by itself.
    const struct {
        Interactable& object;
        bool gone;
    } cases[] = {{boomerang, true}, {hotDog, true}, {gumballs, true}, {bomb, true}, {chewToy, false}};
    for (const auto& [object, gone] : cases) {
        RailsGame::PutAwayAtFinish(object);
        // The distance names the failing case: 10 for the two missiles, then 8, 6 and 4 for the
        // hazards.
        EXPECT_EQ(object.Deleted(), gone) << object.Distance();
    }
    EXPECT_TRUE(owner.Powerups().PowerupUsable());
}

TEST_F(Missiles, AThrownHazardRisesToNearlyTwiceItsHeightAndLandsAfterFourTenths) {
    Vehicle& owner = Kart(10);
    engine::SceneObject& object = engine::SceneObject::Create("Gumballs");
    GumballHazard gumballs(*race.track, object, 0.6f, 0.6f, 0.6f, 8, 0, owner);
    // Read before `Init` moves the object to the point of the throw, while it still lies where it
    // is to land.
    const engine::Vec3 landing = object.transform().position();
    // Heights are measured along the object's own up, so a slope of the road would not distort
    // them.
    const engine::Vec3 up = object.transform().rotation() * engine::Vec3::Up;
    gumballs.Init(landing + up, object.transform().rotation());
    // A power of two adds up without rounding. Landing after 0.4 seconds falls on tick 26, at
    // 0.40625, inside the one tick allowed below.
    constexpr float kTick = 1.f / 64;
    float highest = 0, peakTime = 0, time = 0;
    while (!gumballs.Landed()) {
        gumballs.Update(kTick);
        time += kTick;
        const float height = engine::Dot(object.transform().position() - landing, up);
        if (height > highest) std::tie(highest, peakTime) = std::pair{height, time};
    }
    // The throw starts at height 1 and follows 1 + 10t - 31.25t², which peaks at 1.8 after 0.16
    // seconds and is back at 0 after 0.4.
    EXPECT_NEAR(highest, 1.8f, 1e-3f);
    EXPECT_NEAR(peakTime, 0.16f, kTick);
    EXPECT_GE(time, DelayedHazard::AIR_TIME);
    EXPECT_LT(time, DelayedHazard::AIR_TIME + kTick);
    // Exact equality holds because landing puts the object on its spot; stopping wherever the last
    // tick left it would be slightly off.
    EXPECT_EQ(object.transform().position(), landing);
}

TEST_F(Missiles, GumballsTumbleTheKartThatTouchesThemUnlessAShieldHoldsThemOff) {
    Vehicle& owner = Kart(10);
    Vehicle& rival = Kart(8);
    Vehicle& shielded = Kart(8);
    shielded.Effects().ApplyEffect("Mirror", Powerup::Mirror);
    GumballHazard first(*race.track, nullptr, 0.6f, 0.6f, 0.6f, 8, 0, owner);
    EXPECT_FALSE(first.StartCollision(rival));  // breakable: it is gone at once
    EXPECT_TRUE(rival.Tumbling());
    EXPECT_TRUE(first.Deleted());
    GumballHazard second(*race.track, nullptr, 0.6f, 0.6f, 0.6f, 8, 0, owner);
    // The shield saves the kart but not the gum-balls, which are used up by the touch either way.
    second.StartCollision(shielded);
    EXPECT_FALSE(shielded.Tumbling());
    EXPECT_TRUE(second.Deleted());

    // A missile and the gum-balls take each other out.
    GumballHazard third(*race.track, nullptr, 0.6f, 0.6f, 0.6f, 8, 0, owner);
    StraightMissile& missile = Throw<StraightMissile>(owner, 0, 30, 100);
    third.StartCollision(missile);
    EXPECT_TRUE(third.Deleted());
    EXPECT_TRUE(missile.Deleted());
}

TEST_F(Missiles, TheChewToyBoostsWhoeverDrivesOverItItsOwnerToo) {
    Vehicle& owner = Kart(8);
    ZuriDidHazard toy(*race.track, nullptr, 0.6f, 0.6f, 0.6f, 8, 0, owner);
    // Unlike a missile, which ignores its owner, the toy works on the owner like on anyone else.
    toy.StartCollision(owner);
    EXPECT_TRUE(owner.Effects().HasEffect("ZuriDidBoost"));
    EXPECT_FALSE(owner.Tumbling());
    EXPECT_TRUE(toy.Deleted());
}

// 0.5 gives 0 and 1.5 gives 2, so halves are neither always raised nor always lowered. The pose
// and the throw code are separate tables: HotDog and Gumball share pose 1 but throw with 1 and 2,
// and the value 40 gets the same pair as HotDog.
TEST(CharAnim, RoundsTheSteeringHalfToEvenAndPosesEachPowerup) {
    const struct {
        float input;
        int direction;
    } steering[] = {{0.5f, 0}, {0.51f, 1}, {-0.5f, 0}, {-1, -1}, {1.5f, 2}};
    for (auto [input, direction] : steering) EXPECT_EQ(CharAnimController::Direction(input), direction) << input;
    const struct {
        Powerup powerup;
        int pose, code;
    } poses[] = {{Powerup::None, 0, 1},    {Powerup::HotDog, 1, 1},     {Powerup::Frisbee, 2, 4},
                 {Powerup::Gumball, 1, 2}, {Powerup::Hookshot, 6, 8},   {Powerup::Spellbook, 7, 0},
                 {Powerup::Keytar, 5, 7},  {Powerup::DudezIzera, 4, 5}, {static_cast<Powerup>(40), 1, 1}};
    for (auto [powerup, pose, code] : poses) {
        EXPECT_EQ(CharAnimController::ArmPose(powerup), pose) << static_cast<int>(powerup);
        EXPECT_EQ(CharAnimController::ThrowCode(powerup), code) << static_cast<int>(powerup);
    }
}

// The hook sticks and pulls even when a shield spares the rival; the tongue only strikes.
TEST_F(Missiles, AHookPullsItsOwnerWhateverItHitsAndATongueOnlyStrikes) {
    Vehicle& owner = Kart(10);
    Vehicle& shielded = Kart(14);
    shielded.Effects().ApplyEffect("Mirror", Powerup::None);
    HookshotMissile& hook = Throw<HookshotMissile>(owner, 0, 30, 60, 2.f, 45.f);
    EXPECT_TRUE(hook.OnCollidedVehicle(shielded));
    EXPECT_FALSE(shielded.Tumbling());
    EXPECT_TRUE(hook.Deleted());
    // The pull is an effect on the owner, so it starts although the rival was not harmed.
    EXPECT_TRUE(owner.Effects().HasEffect("HookshotAfterHit"));

    // A second pair of karts, because the first owner already has the pull and could not show that
    // a tongue gives none.
    Vehicle& thrower = Kart(40);
    Vehicle& rival = Kart(44);
    TongueMissile& tongue = Throw<TongueMissile>(thrower, 0, 30, 60, 2.f, 45.f);
    EXPECT_TRUE(tongue.OnCollidedVehicle(rival));
    EXPECT_TRUE(rival.Tumbling());
    EXPECT_FALSE(thrower.Effects().HasEffect("HookshotAfterHit"));
}

TEST_F(Missiles, AHookLetsGoWhenItsOwnerTumbles) {
    Vehicle& owner = Kart(10);
    HookshotMissile& hook = Throw<HookshotMissile>(owner, 0, 30, 60, 2.f, 45.f);
    hook.Update(kStep);
    EXPECT_FALSE(hook.Deleted());
    // Asserted, since a kart that refused to tumble would make the next check meaningless. The
    // step before it shows that flying alone does not end the hook.
    ASSERT_TRUE(owner.Tumble());
    hook.Update(kStep);
    EXPECT_TRUE(hook.Deleted());
}

// A stuck hook rides until its owner's front reaches the victim's back, even while the pull goes on.
TEST_F(Missiles, AStuckHookGoesWhenItsOwnerCatchesUpOrThePullEnds) {
    Vehicle& owner = Kart(10);
    Vehicle& victim = Kart(20);
    // The stuck hook is made directly, with no hit before it, so the test starts the pull itself.
    owner.Effects().ApplyEffect("HookshotAfterHit", Powerup::Hookshot);
    StuckHookshot stuck(race.track->rails(), nullptr, 0.5f, 0.5f, 0.5f, 20, 0, 0, victim, owner);
    stuck.Update(kStep);
    EXPECT_FALSE(stuck.Deleted());
    // Puts the owner's front 0.01 past the victim's back. The pull lasts 3 seconds and is still
    // on, so catching up alone must end the hook.
    owner.Distance(victim.Distance() - victim.backLength - owner.frontLength + 0.01f);
    stuck.Update(kStep);
    EXPECT_TRUE(stuck.Deleted()) << "caught up";

    StuckHookshot another(race.track->rails(), nullptr, 0.5f, 0.5f, 0.5f, 20, 0, 0, victim, owner);
    // Moved back behind the victim, so that the end of the pull is the one reason left for this
    // hook to go.
    owner.Distance(5);
    owner.Effects().RemoveEffect("HookshotAfterHit");
    owner.Effects().Update(kStep);
    another.Update(kStep);
    EXPECT_TRUE(another.Deleted()) << "the pull has ended";
}

TEST_F(Missiles, ALetGoRopeFliesOnAndShrinksToAFifthInItsSecond) {
    // The rope starts at 50 with a length of 10. Half a second takes it 15 further, which is 30 a
    // second, and 4 shorter, so after a full second 2 is left. At exactly one second it still
    // exists; it goes on the first step beyond.
    LooseHookshot rope(race.track->rails(), nullptr, 0.5f, 0.5f, 0.5f, 50, 1, 0, 10, -1, 0);
    rope.Update(0.5f);
    EXPECT_FLOAT_EQ(rope.Distance(), 65);
    EXPECT_FLOAT_EQ(rope.Length(), 6);
    rope.Update(0.5f);
    EXPECT_FLOAT_EQ(rope.Length(), 2);
    EXPECT_FALSE(rope.Deleted());
    rope.Update(0.01f);
    EXPECT_TRUE(rope.Deleted());
}

}  // namespace
}  // namespace Zipwick
