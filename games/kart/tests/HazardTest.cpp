/*
 * Puts karts, missiles and computers' avoidance up against the hazards of a ring track, mostly by
 * calling the collision and update methods directly. The timed paths come first, since moving
 * hazards, blasts and moving coins all take their place and their active hitbox from a
 * DynamicPoints timetable. The fixture then supplies a configuration with the named effects and a
 * marker that carries such a path. Time passes only through the Update calls, so each test picks
 * the exact moment it looks at.
 */
#include <gmock/gmock.h>

#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/KartsOnTheRing.h"
#include "games/kart/tests/RaceTrack.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/effects/HitboxEffects.h"
#include "games/kart/world/hazards/DelayedHazards.h"
#include "games/kart/world/hazards/DynamicHazard.h"
#include "games/kart/world/hazards/EffectHazard.h"
#include "games/kart/world/hazards/HazardSpawners.h"
#include "games/kart/world/markers/EditorHazards.h"
#include "games/kart/world/missiles/Missiles.h"
#include "games/kart/world/track/DynamicPickable.h"
#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {
namespace {

using Curve = DynamicPoints::Curve;

// The path rests 1 s at -2, takes 2 s to reach 2 and 10 further on, and rests there 1 s with its
// hitbox off. As a circuit it then takes 2 s to come back.
DynamicPoints TwoPoints(bool circuit) {
    DynamicPoints path;
    path.isCircuit = circuit;
    path.list = {{.D = 0, .H = -2, .W = 1, .T = 2, .C = Curve::Linear, .X = true},
                 {.D = 10, .H = 2, .W = 1, .T = 2, .C = Curve::Linear, .X = false}};
    // Validation comes before the total because it can change the times that are added up.
    path.ValidateData();
    path.CalculateTotalTime();
    return path;
}

TEST(TimedPath, WaitsTravelsAndRestsAtItsEnd) {
    const DynamicPoints open = TwoPoints(false);
    EXPECT_EQ(open.TotalTime(), 4);  // the last point's travel is dropped
    // At 2 s the path is 1 s into its 2 s travel, so it is half way: 5 along and 0 across. Time
    // wraps at the total of 4 s, so 4 reads as 0 and -1 as 3. On arrival at 3 s the index and the
    // hitbox are still those of the first point; they change once its rest has begun.
    const struct {
        float t, distance, horizontal;
        int index;
        bool hitbox;
    } cases[] = {{0.5f, 0, -2, 0, true},
                 {2, 5, 0, 0, true},
                 {3.5f, 10, 2, 1, false},
                 {4, 0, -2, 0, true},
                 {-1, 10, 2, 0, true}};  // as at 3: just arrived
    for (auto [t, distance, horizontal, index, hitbox] : cases) {
        const DynamicPoints::Place at = open.CalculatePosition(t);
        EXPECT_EQ(at.distance, distance) << t;
        EXPECT_EQ(at.horizontal, horizontal) << t;
        EXPECT_EQ(at.index, index) << t;
        EXPECT_EQ(at.hitbox, hitbox) << t;
    }
    const DynamicPoints circuit = TwoPoints(true);
    EXPECT_EQ(circuit.TotalTime(), 6);
    EXPECT_EQ(circuit.CalculatePosition(5).distance, 5);  // halfway back to the first point

    DynamicPoints odd;
    odd.list = {{.W = 0, .T = 0}, {.W = 1, .T = -1}};
    odd.isCircuit = true;
    // Bad entries are repaired in place and not refused: the 0 in the first point becomes 0.1, and
    // the -1 in the second becomes 0.
    odd.ValidateData();
    EXPECT_EQ(odd.list[0].W, 0.1f);
    EXPECT_EQ(odd.list[1].T, 0);
}

TEST(TimedPath, EasesEachTravel) {
    // Halfway, Accel has covered 0.5 squared of the way, 2.5 of 10, and Deaccel mirrors it with
    // 7.5. Smooth is at the middle but moves at 1.5 times the even pace, while Speed reports 0 for
    // Linear.
    EXPECT_EQ(DynamicPoints::Interpolation(0, 10, 0.5f, Curve::Smooth), 5);
    EXPECT_EQ(DynamicPoints::Speed(0.5f, Curve::Smooth), 1.5f);
    EXPECT_EQ(DynamicPoints::Speed(0.5f, Curve::Linear), 0);
    EXPECT_EQ(DynamicPoints::Interpolation(0, 10, 0.5f, Curve::Accel), 2.5f);
    EXPECT_EQ(DynamicPoints::Interpolation(0, 10, 0.5f, Curve::Deaccel), 7.5f);
    EXPECT_EQ(DynamicPoints::Interpolation(0, 10, 2, Curve::Linear), 10);  // held at the end
}

/// Karts on a ring of 16 waypoints, 100 from the centre, with a road 10 wide, and the hazards that meet them.
class Hazards : public testing::KartsOnTheRing {
protected:
    // Replaces the base list of car effects, so tests in this fixture can apply only the effects
    // named here. It runs before a test body makes its first kart.
    Hazards() {
        testing::KartConfig values = Values(Tumbling());
        values.config.Set("carEffects", engine::Json::Parse(R"([
            {"effectId": "Mirror", "duration": 5, "invincible": true, "strongBoost": false,
             "affectsInvulnerable": false},
            {"effectId": "TurboBoost", "duration": 5, "addMaxSpeed": 4, "invincible": false, "strongBoost": true,
             "affectsInvulnerable": false},
            {"effectId": "BathBombVictim", "duration": 2, "addMaxSpeed": -3, "invincible": false,
             "strongBoost": false, "affectsInvulnerable": false},
            {"effectId": "OilSlip", "duration": 1, "slipFactor": 3, "invincible": false, "strongBoost": false,
             "affectsInvulnerable": false}])"));
        config.emplace(values.Build());
    }
    // Makes a marker at distance `at` along the lap. The callback captures the arguments by
    // reference, so it has to run before this function returns.
    EditorDynamicHazard& Marker(DynamicPoints path, float at) {
        engine::SceneObject& object = engine::SceneObject::Create("Sweeper");
        return object.AddComponent<EditorDynamicHazard>([&](EditorDynamicHazard& marker) {
            marker.points = std::move(path);
            // The marker holds its place as a share of the lap, hence the division; hazards turn
            // it back into a distance, 30 here giving 30 plus the path's own offset.
            marker.splinePos = at / race.track->TotalLapDistance();
            marker.width = 2;
            marker.frontLength = marker.backLength = 0.5f;
        });
    }
};

TEST_F(Hazards, AStrongBoostDrivesThroughABreakableHazardUnlessItHitsAnyway) {
    const struct {
        bool boosted, hitAnyway, tumbles;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (auto [boosted, hitAnyway, tumbles] : cases) {
        // Each row gets a new kart, since a tumble or a boost from the row before would spoil the
        // result.
        Vehicle& kart = Kart(20);
        if (boosted) kart.Effects().ApplyEffect("TurboBoost", Powerup::None);
        HitboxHazard crate(*race.track, nullptr, 1, 1, 1, 20, 0, 0, true, true, "", false, "", "", false, "",
                           hitAnyway);
        // The return value tells whether the touch is kept as ongoing. A crate that breaks has
        // nothing left to touch, so it is false even when the kart tumbles.
        EXPECT_FALSE(crate.StartCollision(kart));
        EXPECT_EQ(kart.Tumbling(), tumbles) << boosted << hitAnyway;
        EXPECT_TRUE(crate.Deleted());
    }
    // An unbreakable one keeps the touch, so that it hits once however long the karts overlap.
    Vehicle& kart = Kart(20);
    HitboxHazard rock(*race.track, nullptr, 1, 1, 1, 20, 0, 0, false, false, "", false, "", "", false, "", false);
    EXPECT_TRUE(rock.StartCollision(kart));
    EXPECT_TRUE(kart.Tumbling());
    EXPECT_FALSE(rock.Deleted());
}

TEST_F(Hazards, AMovingHazardHitsOnlyWhileItsPathSaysSo) {
    DynamicHazard sweeper(*race.track, Marker(TwoPoints(true), 30), true);
    Vehicle& kart = Kart(30, -2);
    EXPECT_TRUE(sweeper.ActiveHitbox());
    EXPECT_EQ(sweeper.horizontal, -2);
    // 1 s of rest and 2 s of travel leave 0.5 s at the second point, so the sweeper stands at 30 +
    // 10 = 40.
    sweeper.Update(3.5f);  // waiting at the second point, whose hitbox is off
    EXPECT_EQ(sweeper.horizontal, 2);
    EXPECT_FLOAT_EQ(sweeper.Distance(), 40);
    EXPECT_FALSE(sweeper.StartCollision(kart));
    EXPECT_FALSE(kart.Tumbling());
    EXPECT_EQ(sweeper.PathType(), DynamicHazard::Type::Other);
    EXPECT_TRUE(sweeper.Predict(10));  // a looping path has no end

    // The open path lasts 4 s: a look 5 s ahead finds the hazard gone, and 4.5 s of updates delete
    // it.
    DynamicHazard once(*race.track, Marker(TwoPoints(false), 30), false);
    EXPECT_FALSE(once.Predict(5));
    once.Update(4.5f);
    EXPECT_TRUE(once.Deleted());
}

TEST_F(Hazards, ABumperPushesKartsAsideAndSendsMissilesPast) {
    EditorDynamicHazard& marker = Marker(TwoPoints(true), 30);
    marker.horizontal = 0;
    marker.points.list = {{.H = 0, .W = 1, .X = true}};
    Bumper bumper(*race.track, marker, 5, false, Bumper::PushSide::Relative);
    Vehicle& middle = Kart(30, 0);
    bumper.HitVehicle(middle);
    EXPECT_EQ(middle.horizontal, -Bumper::kSidestep);  // exactly on its line: to the left
    EXPECT_TRUE(middle.Crashing());
    Vehicle& shielded = Kart(30, 1);
    shielded.Effects().ApplyEffect("Mirror", Powerup::Mirror);
    // The Mirror effect is invincible, which spares the kart the crash but not the push. Standing
    // at 1, right of the bumper's line, it goes further right.
    bumper.HitVehicle(shielded);
    EXPECT_EQ(shielded.horizontal, 1 + Bumper::kSidestep);
    EXPECT_FALSE(shielded.Crashing());

    Vehicle& owner = Kart(20);
    DataProjectile projectile;
    StraightMissile missile(owner, nullptr, 0.5f, 0.5f, 0.5f, 30, 0.5f, 30, 100, projectile, Powerup::HotDog);
    EXPECT_FALSE(bumper.StartCollision(missile));
    EXPECT_FALSE(missile.Deleted());
    // The missile came in at 0.5, right of the centre, and is set where the two edges just meet.
    // Edges that only meet sideways do not count as a touch, so it flies on.
    EXPECT_EQ(missile.horizontal, bumper.halfWidth + missile.halfWidth);
}

TEST_F(Hazards, ASmokeBombGoesOffOnceAtTheEndOfItsFuse) {
    Vehicle& owner = Kart(20);
    SmokeBomb bomb(*race.track, nullptr, 0.45f, 0.4f, 0.4f, 10, 0, owner, 0.85f, Powerup::SmokeBomb);
    bomb.CreateExplosion(2.5f, 2.75f);
    float time = 0;
    while (!bomb.Deleted()) {
        // Steps of 1/64 add up exactly in binary floating point, so `time` carries no rounding
        // error. The fuse of 0.85 s ends within the 55th step, at 0.859375 s.
        bomb.Update(1.f / 64);
        time += 1.f / 64;
    }
    EXPECT_GE(time, 0.85f);
    EXPECT_LT(time, 0.85f + 1.f / 64);

    // A boom-shroom waits: its minute passes without a blast.
    SmokeBomb shroom(*race.track, nullptr, 0.45f, 0.4f, 0.4f, 10, 0, owner, 60, Powerup::ZevoZeziro);
    shroom.CreateExplosion(2.5f, 2.75f);
    shroom.Update(59);
    EXPECT_FALSE(shroom.Deleted());
    shroom.Update(1);
    EXPECT_TRUE(shroom.Deleted());

    // A computer steers round the blast when it would be inside it as it goes off, and round the bomb otherwise.
    SmokeBomb ahead(*race.track, nullptr, 0.45f, 0.4f, 0.4f, 50, 0, owner, 0.85f, Powerup::SmokeBomb);
    ahead.CreateExplosion(2.5f, 2.75f);
    // The blast reaches 2.75 back from 50, to 47.25: a kart whose front is at 30 needs 17.25 / 25
    // = 0.69 s to get there. Its rear, at 28, clears 52.75 after 0.99 s, so the fuse ends while it
    // is inside and the area is the blast's, 2 * 2.5 wide.
    EXPECT_EQ(ahead.RectToAvoid(30, 28, 25, 0)->Width(), 5);    // arrives at 0.69 s, leaves after the fuse
    // From 0 the kart needs 1.89 s, by when the blast is over, so only the bomb's own width of 2 *
    // 0.45 counts.
    EXPECT_EQ(ahead.RectToAvoid(0, -2, 25, 0)->Width(), 0.9f);  // long after
}

TEST_F(Hazards, ABlastHitsOnceAndTheBathBombSoaks) {
    Vehicle& owner = Kart(20);
    Vehicle& victim = Kart(10);
    DynamicPoints path;
    path.list = {{.W = SmokeBomb::EXPLOSION_TIME, .X = true}};
    SmokeBombExplosion bath(*race.track, nullptr, 2.5f, 2.75f, 10, 0, path, owner, Powerup::BathBomb);
    bath.HitVehicle(victim);
    EXPECT_TRUE(victim.Tumbling());
    EXPECT_TRUE(victim.Effects().HasEffect("BathBombVictim"));
    // Once the blast is under way it offers computers no area to steer round; that warning comes
    // from the bomb beforehand.
    EXPECT_EQ(bath.RectToAvoid(0, 0, 1, 0), nullptr);
    bath.Update(0.2f);
    EXPECT_TRUE(bath.Deleted());
}

TEST_F(Hazards, ATriggerSpawnsOnTheLapsItAllowsOncePerLap) {
    DynamicPoints still;
    still.list = {{.W = 1, .X = true}};
    // The list of flags is indexed by lap, so lap 0 is barred and laps 1 and 2 are allowed.
    TriggerSpawn trigger(*race.track, nullptr, 5, 2, 2, 50, 0, 0, Marker(still, 60), true, {false, true, true}, true);
    const auto spawned = [&] { return trigger.Instantiator().CurrentSpawned().size(); };
    Vehicle& first = Kart(50);
    Vehicle& second = Kart(50);
    // Moves a kart over the finish line in one frame: it starts 0.1 short and covers about 30 / 60
    // = 0.5. It is then put back on the trigger, which leaves its lap count alone.
    const auto crossTheLine = [&](Vehicle& kart) {
        kart.Distance(race.track->GoalDistance() - 0.1f);
        kart.currentSpeed = 30;
        kart.Update(1.f / 60);
        kart.Distance(50);
    };
    EXPECT_TRUE(trigger.StartCollision(first));  // before the first crossing no lap holds it back
    EXPECT_EQ(spawned(), 1u);
    crossTheLine(first);
    ASSERT_EQ(first.Lap(), 0);
    trigger.StartCollision(first);  // not on the first lap
    EXPECT_EQ(spawned(), 1u);
    crossTheLine(first);
    // The second kart has not crossed yet, so it needs two crossings to be on lap 1 beside the
    // first. Both then touch the trigger on the same lap, and the count rises by one, not two.
    crossTheLine(second);
    crossTheLine(second);
    ASSERT_EQ(second.Lap(), 1);
    trigger.StartCollision(first);
    trigger.StartCollision(second);  // only the first kart of each lap
    EXPECT_EQ(spawned(), 2u);
}

TEST_F(Hazards, APatchGivesItsEffectToEveryKartButItsOwnerUntilItDries) {
    Vehicle& owner = Kart(10);
    Vehicle& other = Kart(10);
    EffectHazard oil(*race.track, nullptr, 1, 1, 1, 10, 0, 0, "OilSlip", 2, owner, Powerup::MotorOil);
    EXPECT_FALSE(oil.StartCollision(owner));
    EXPECT_TRUE(oil.StartCollision(other));
    EXPECT_TRUE(other.Effects().HasEffect("OilSlip"));
    oil.Update(1.9f);
    EXPECT_FALSE(oil.Deleted());
    oil.Update(0.2f);
    EXPECT_TRUE(oil.Deleted());
}

TEST_F(Hazards, ADestroyingBoxBreaksWhatCanBreakAndTumblesEachKartOnce) {
    Vehicle& owner = Kart(20);
    Vehicle& rival = Kart(20);
    DestroyHitboxEffect destroy(owner, 3, "Rurevarez", 2, 2, 2, Powerup::Rurevarez);
    DataProjectile projectile;
    StraightMissile missile(rival, nullptr, 0.5f, 0.5f, 0.5f, 20, 0, 30, 100, projectile, Powerup::HotDog);
    GumballHazard gumballs(*race.track, nullptr, 0.6f, 0.6f, 0.6f, 20, 0, rival);
    HitboxHazard crate(*race.track, nullptr, 1, 1, 1, 20, 0, 0, true, true, "", false, "", "", false, "", false);
    HitboxHazard rock(*race.track, nullptr, 1, 1, 1, 20, 0, 0, false, false, "", false, "", "", false, "", false);
    EXPECT_FALSE(destroy.CanInteractWith(rock));
    // The element type is spelled out because pointers to different classes would not let the list
    // deduce one. The rival is in it twice, so the second touch meets a kart already hit.
    for (Interactable* touched : std::initializer_list<Interactable*>{&missile, &gumballs, &crate, &rival, &rival}) {
        ASSERT_TRUE(destroy.CanInteractWith(*touched));
        destroy.Collide(*touched);
    }
    EXPECT_TRUE(missile.Deleted());
    EXPECT_FALSE(gumballs.Deleted());  // evaded, and left where it lies
    EXPECT_TRUE(crate.Deleted());
    EXPECT_TRUE(rival.Tumbling());
}

TEST_F(Hazards, AMagnetPullsCoinsThatCountWhenTheyArrive) {
    Vehicle& kart = Kart(20);
    MagnetHitboxEffect magnet(kart, 3, "Magnet", 4, 4, 4, Powerup::None, "");
    // The coin lies 2 ahead and 2 to the side, out of the kart's own reach but within the magnet's
    // box of 4.
    Pickable coin(race.track->rails(), nullptr, 0.5f, 0.5f, 0.5f, 22, 2, 0, 2.5f, Pickable::Type::Coin, false);
    Pickable box(race.track->rails(), nullptr, 0.5f, 0.5f, 0.5f, 22, 2, 0, 1, Pickable::Type::Powerup, false);
    magnet.Collide(box);
    EXPECT_TRUE(box.active);
    magnet.Collide(coin);
    EXPECT_FALSE(coin.active);
    magnet.Collide(coin);  // respawning: left alone
    const int before = kart.totalCoins;
    // 29 frames are 0.483 s and two more make 0.517 s, which brackets a flight of half a second.
    // Had the second Collide sent the coin again, the total would rise by 2.
    for (int frame = 0; frame < 29; ++frame) kart.Update(1.f / 60);
    EXPECT_EQ(kart.totalCoins, before);  // still on its way
    for (int frame = 0; frame < 2; ++frame) kart.Update(1.f / 60);
    EXPECT_EQ(kart.totalCoins, before + 1);
}

// A coin on a timetable is taken only where its path lets it, keeps its own height, and goes at the end of a path
// that does not loop.
TEST_F(Hazards, AMovingCoinIsTakenOnlyWhereItsPathLetsIt) {
    Vehicle& kart = Kart(20);
    DynamicPoints path;
    path.list = {{.V = 3, .H = -2, .W = 1, .T = 1, .X = false}, {.V = 3, .H = 2, .W = 1, .X = true}};
    DynamicPickable coin(*race.track, nullptr, 0.5f, 0.5f, 0.5f, 20, 0, 0.25f, 2.5f, Pickable::Type::Coin, false, path,
                         false, 0, nullptr, "");
    EXPECT_EQ(coin.PathType(), DynamicPickable::DynamicType::Horizontal);
    EXPECT_EQ(coin.horizontal, -2);
    EXPECT_EQ(coin.vertical, 0.25f);
    // A refused touch must not be remembered, or the kart, still in the same place, could not take
    // the coin later.
    EXPECT_FALSE(coin.StartCollision(kart));  // not there to take: nor is the touch remembered
    EXPECT_EQ(kart.totalCoins, 0);

    coin.Update(1.5f);  // halfway across
    EXPECT_FLOAT_EQ(coin.horizontal, 0);
    // 2.5 s in, the path is in the second point's rest, which runs from 2 to 3 s. Taking the coin
    // only makes it inactive; it is deleted when the path ends, which the last Update passes.
    coin.Update(1);  // at its second point, where it can be taken
    EXPECT_TRUE(coin.StartCollision(kart));
    EXPECT_EQ(kart.totalCoins, 1);
    EXPECT_FALSE(coin.Active());
    EXPECT_FALSE(coin.Predict(1));  // its path ends within the second
    coin.Update(1);
    EXPECT_TRUE(coin.Deleted());
}

}  // namespace
}  // namespace Zipwick
