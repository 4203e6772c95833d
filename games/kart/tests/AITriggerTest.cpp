/*
 * Tests when a computer's kart uses its powerup and what it steers away from. The fixture replaces
 * the projectile and effect values with small round ones, so the expected answers can be worked
 * out by hand. The first test puts one other kart at a chosen distance and speed and asks the
 * behaviours' static checks directly. The second builds a road that crosses over itself, along
 * with hazards, walls and karts, and runs them through the evading check with a brain whose crash
 * list is set for each row.
 */
#include <gmock/gmock.h>

#include "games/kart/race/ai/AIActionBehaviors.h"
#include "games/kart/race/ai/AIBehaviors.h"
#include "games/kart/race/ai/AIBrain.h"
#include "games/kart/tests/KartModel.h"
#include "games/kart/tests/KartsOnTheRing.h"
#include "games/kart/world/hazards/HitboxHazard.h"
#include "games/kart/world/track/Ramps.h"

namespace Zipwick {
namespace {

using P = Powerup;

/// A computer's kart at lap distance 100 and the karts around it, with a hot dog that flies 60 at 30 a second and a
/// shrink ray that reaches 20 ahead and 5 behind.
class AITriggers : public testing::KartsOnTheRing {
protected:
    static constexpr float kAt = 100;

    // Starts from the race's own values and replaces just these two tables, then builds the
    // configuration that the karts of the tests run with.
    AITriggers() {
        testing::KartConfig values = race.kart;
        values.config.Set("projectiles", engine::Json::Parse(R"([
            {"projectileId": "HotDog", "pattern": 0, "speed": 30, "maxDistance": 60}])"));
        values.config.Set("carEffects", engine::Json::Parse(R"([
            {"effectId": "ShrinkRay", "distForward": 20, "distBackward": 5, "strongBoost": false,
             "invincible": false, "affectsInvulnerable": false}])"));
        config.emplace(values.Build());
    }
    /// A kart `ahead` of the computer's (behind when negative), driving at `speed`.
    Vehicle& Kart(float ahead, float speed = 0) {
        // The new kart also joins the list of karts that the checks are given, which is why the
        // tests empty that list between rows.
        Vehicle& kart = MakeKart(testing::KartModel());
        kart.Distance(kAt + ahead);
        kart.currentSpeed = speed;
        return kart;
    }
};

TEST_F(AITriggers, AComputerFiresAimsAndDropsOnlyWhenItsPowerupWouldTell) {
    // The hot dog flies 60 at 30 a second, so for 2 seconds. A kart 10 ahead at 24 is closed on at
    // 6 a second and met after 1.67 s and 50 of flight, within range. At 26 the gap closes at 4 a
    // second, which takes 2.5 s and 75 of flight, too far.
    const struct {
        const char* what;
        P held;
        float ahead, speed;
        bool fires;
    } shots[] = {
        {"a hot dog catches a kart standing ahead", P::HotDog, 10, 0, true},
        {"and one a little slower than it within its range", P::HotDog, 10, 24, true},
        {"but not one too fast to catch", P::HotDog, 10, 26, false},
        {"nor one beyond its range", P::HotDog, 70, 0, false},
        {"the shrink ray reaches the first kart ahead", P::ShrinkRay, 15, 0, true},
        {"or just behind", P::ShrinkRay, -4, 0, true},
        {"but not farther", P::ShrinkRay, 25, 0, false},
        {"a shield is not aimed", P::Mirror, 5, 0, false},
    };
    for (const auto& shot : shots) {
        // Leaves just the computer and one rival in the list. References from the row before must
        // not be used after this.
        karts.clear();
        Vehicle& computer = Kart(0);
        Kart(shot.ahead, shot.speed);
        EXPECT_EQ(BehaviorPuShootAhead::TargetInReach(computer, shot.held, karts), shot.fires) << shot.what;
    }

    // The first number is the reach ahead and the second the reach behind: 8 and -2 lie within, 12
    // and -4 do not.
    const std::pair<float, float> reach{10, 3};
    const struct {
        float ahead;
        bool near;
    } swings[] = {{8, true}, {12, false}, {-2, true}, {-4, false}};
    for (auto [ahead, near] : swings) {
        karts.clear();
        Vehicle& computer = Kart(0);
        Kart(ahead);
        EXPECT_EQ(BehaviorPuNear::RivalWithin(computer, reach, karts), near) << "a kart " << ahead << " ahead";
    }

    // The computer stands still, so the follower's speed is the closing speed. At 20 it covers 10
    // in 0.5 s and the drop is made; at 5 it needs 2 s, and at 0 it never comes. One that is 1
    // behind at 20 arrives in 0.05 s, and that gets no drop either.
    const struct {
        float behind, speed;
        bool drops;
    } drops[] = {{10, 20, true}, {10, 5, false}, {10, 0, false}, {1, 20, false}};
    for (auto [behind, speed, dropsIt] : drops) {
        karts.clear();
        Vehicle& computer = Kart(0);
        Kart(-behind, speed);
        EXPECT_EQ(BehaviorPuDropBehind::FollowerArrives(computer, 1, karts), dropsIt)
            << "a follower " << behind << " behind at " << speed;
    }

    // The mirror needs no moment of its own. The gumball counts only when drops are included,
    // while the hot dog, the staff and an empty hand are refused even then.
    const struct {
        P held;
        bool includeDrops, uses;
    } anyTime[] = {{P::Mirror, false, true}, {P::Gumball, false, false}, {P::Gumball, true, true},
                   {P::HotDog, true, false}, {P::Staff, true, false},    {P::None, true, false}};
    for (auto [held, includeDrops, uses] : anyTime) {
        EXPECT_EQ(BehaviorPuMindless::UsedAnyTime(held, includeDrops), uses)
            << static_cast<int>(held) << (includeDrops ? " with drops" : "");
    }
}

// Only what stands in the computer's own height band is evaded: the road that passes overhead holds nothing in its
// way.
TEST_F(AITriggers, AComputerEvadesHazardsAheadWallsAndTheKartsItMeansToAvoid) {
    constexpr float kUpper = 10;
    // Comes before the karts and the sections are made, so that they are built on the road in its
    // crossing shape.
    PassOverItselfAt(kUpper);
    Vehicle& computer = Kart(0);
    Vehicle& rival = Kart(5);
    Vehicle& rivalAbove = Kart(5);
    // Shares its lap distance with the rival below, so height alone tells the two apart.
    rivalAbove.vertical = kUpper + 1;
    const TrackSections sections(race.waypoints->GetSpline(), race.track->TotalLapDistance());
    const float handling = 0.1f;
    const DataAiSkill skill;
    // The last argument returns the same number at every call, so the results do not vary between
    // runs. The kart, the skill and the sections are declared earlier and so outlive the brain.
    AIBrain brain{{computer, handling, skill, sections, [] { return 1.0f; }}};
    // Hazards differ in distance and height alone, so a changed answer can come from nothing else.
    const auto hazard = [&](float ahead, float vertical) {
        return HitboxHazard(*race.track, nullptr, 1, 1, 1, kAt + ahead, 0, vertical, false, false, "", false, "", "",
                            false, "", false);
    };
    const HitboxHazard ahead = hazard(10, 0), passed = hazard(-10, 0), above = hazard(10, kUpper + 1);
    const auto wall = [&](float vertical) {
        return Wall(race.track->rails(), nullptr, 2, 3, 4, 3, kAt + 20, 0, vertical, Wall::Orientation::Right);
    };
    const Wall wallAhead = wall(0), wallAbove = wall(kUpper + 1);

    const struct {
        const char* what;
        const Interactable& object;
        // Three states are needed: empty makes no entry for the object, while true and false are
        // both entries.
        std::optional<bool> crash;  ///< What the crash list says of a kart: ram it, keep away, or nothing.
        bool evades;
    } cases[] = {
        {"a hazard ahead", ahead, {}, true},
        {"a hazard passed", passed, {}, false},
        {"a hazard ahead on the road above", above, {}, false},
        {"a wall", wallAhead, {}, true},
        {"a wall on the road above", wallAbove, {}, false},
        {"a kart that nothing says to avoid", rival, {}, false},
        {"one to ram", rival, true, false},
        {"one to keep away from", rival, false, true},
        {"one to keep away from on the road above", rivalAbove, false, false},
    };
    for (const auto& c : cases) {
        // The rival appears in several rows, and without the reset the order to ram it would still
        // stand in the next one.
        brain.ResetCrashList();
        // Asks whether the row has an entry, not what it says, so false is passed on too. The cast
        // throws for anything but a kart, so hazard and wall rows must leave the entry empty.
        if (c.crash) brain.SetCrashList(dynamic_cast<const Vehicle&>(c.object), c.crash);
        EXPECT_EQ(BehaviorEvade::ShouldEvade(computer, c.object, brain), c.evades) << c.what;
    }
}

}  // namespace
}  // namespace Zipwick
