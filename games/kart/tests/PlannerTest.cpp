#include <gmock/gmock.h>

#include <deque>
#include <set>

#include "games/kart/race/ai/AIBehaviors.h"
#include "games/kart/race/ai/AIBrain.h"
#include "games/kart/tests/Rails.h"
#include "platform/core/Random.h"
#include "testing/fixture/LogWatch.h"

namespace Zipwick {
namespace {

using ::testing::ElementsAre;

const Spline& Straightened() {
    // Its bends push nobody: every push factor is 0.
    static const Spline rail = testing::Ring(4, [](int) { return 0.0f; });
    return rail;
}

const Spline& Bent() {
    static const Spline rail = testing::Ring(4);
    return rail;
}

/// A computer's kart at lap distance 10 on a lap of 400, in the middle of a road 20 wide, that steers one unit
/// sideways for every ten forward.
class Planner : public ::testing::Test {
protected:
    explicit Planner(const Spline& rail = Straightened())
        : rails{.spline = rail, .lapLength = 400, .trackWidth = 20}, sections(rail, 400) {}

    Interactable& Object(float distance, float horizontal, float halfWidth = 0.5f) {
        return objects.emplace_back(rails, nullptr, halfWidth, 0.5f, 0.5f, distance, horizontal, 0);
    }
    void Want(Interactable& target, float weight, int id, const AIBehavior* behavior = nullptr) {
        brain.AddInterest(behavior, target, weight, false, true, id, {}, 0);
    }
    static std::vector<float> Distances(const std::vector<AIInterest>& interests) {
        std::vector<float> distances;
        for (const AIInterest& interest : interests) distances.push_back(interest.Interactable->Distance());
        return distances;
    }

    TrackRails rails;
    TrackSections sections;
    DataAiSkill skill;
    float handling = 0.1f;
    std::deque<Interactable> objects;
    Interactable kart{rails, nullptr, 0.5f, 1, 1, 10, 0, 0};
    AIBrain brain{{kart, handling, skill, sections, [] { return 1.0f; }}};
};

TEST_F(Planner, NarrowsEachTargetToTheBandThatReachesIt) {
    skill.internalOffset = 0.25f;
    const struct {
        float horizontal, halfWidth;
        bool includeWidth;
        float min, max;
    } cases[] = {
        {3, 1, true, 1.75f, 4.25f},    // the kart's body overlaps it, less the margin
        {3, 1, false, 2.25f, 3.75f},   // its centre must be inside
        {9.8f, 1, true, 8.55f, 9.5f},  // not off the road
        {2, 0.1f, false, 2, 2},        // inside out: the one place between
    };
    for (const auto& [horizontal, halfWidth, includeWidth, min, max] : cases) {
        brain.ClearInterests();
        brain.AddInterest(nullptr, Object(50, horizontal, halfWidth), 1, false, includeWidth, 0, {}, 0);
        const AIInterest& interest = brain.OrderedInterests().at(0);
        EXPECT_FLOAT_EQ(interest.MinHorizontal, min) << horizontal << ", " << halfWidth;
        EXPECT_FLOAT_EQ(interest.MaxHorizontal, max) << horizontal << ", " << halfWidth;
    }

    rig::LogWatch log;
    Interactable& gone = Object(60, 0);
    gone.Delete();
    brain.ClearInterests();
    Want(gone, 1, 0);
    EXPECT_TRUE(brain.OrderedInterests().empty());
    EXPECT_TRUE(log.Has("Tried to set deleted interactable ? as interest"));
}

TEST_F(Planner, KeepsTheHeaviestInterestOfEachObjectAndTheNearestFourAndTheFarthest) {
    const AIBehavior* first = reinterpret_cast<const AIBehavior*>(&objects);  // only compared
    Interactable& coin = Object(30, 0);
    Want(coin, 1, 0, first);
    Want(coin, 1, 1);  // as heavy: the first stays
    Interactable& pad = Object(20, 0);
    Want(pad, 1, 2);
    Want(pad, 3, 3);  // heavier: it takes the place
    const std::vector<AIInterest>& two = brain.OrderedInterests();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].Behavior, first);
    EXPECT_EQ(two[0].Id, 3);

    brain.ClearInterests();
    for (float distance : {70, 20, 50, 60, 30, 40, 5}) Want(Object(distance, 0), 1, static_cast<int>(distance));
    // 5 lies behind the kart at 10: it comes first.
    EXPECT_THAT(Distances(brain.OrderedInterests()), ElementsAre(5, 20, 30, 40, 70));
}

TEST_F(Planner, ChainsTheTargetsThatTheKartCanReachOneAfterAnother) {
    Interactable& right = Object(40, 2);
    Interactable& left = Object(60, -2);
    Interactable& tooFar = Object(20, 8);  // 1.15 of reach over 11.5 ahead: it cannot get there
    Want(right, 1, 1);
    Want(left, 1, 2);
    Want(tooFar, 5, 3);
    const std::vector<AIPathNode>& plan = brain.PlanPath();
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].Interactable, &right);
    EXPECT_EQ(plan[1].Interactable, &left);
    // From the first band, 21 on to the second's front: 2.1 of reach, so the first narrows to what still gets there.
    EXPECT_FLOAT_EQ(plan[0].MinHorizontal, 1);
    EXPECT_NEAR(plan[0].MaxHorizontal, 1.1f, 1e-5f);
    EXPECT_NEAR(plan[1].MinHorizontal, -1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(plan[1].MaxHorizontal, -1);
    EXPECT_FLOAT_EQ(plan[0].MinDistance, 39.5f);
    EXPECT_FLOAT_EQ(plan[0].MaxDistance, 40.5f);
    EXPECT_EQ(plan[0].CurvePushSpeed, 0);
    EXPECT_THAT(brain.LastDecision(), ElementsAre(&right, &left));

    // The same plan again is the rest of the last decision: it stays, whatever the draw.
    skill.maxWeightDiff = 5;
    for (int seed = 0; seed < 10; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(brain.PlanPath().size(), 2u) << seed;
    }
}

TEST_F(Planner, NeverPlansTwoTargetsOfOneIdInARow) {
    Interactable& right = Object(40, 2);
    Interactable& left = Object(60, -2);
    Want(right, 1, 7);
    Want(left, 1, 7);
    std::set<const Interactable*> chosen;
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        const std::vector<AIPathNode>& plan = brain.PlanPath();
        ASSERT_EQ(plan.size(), 1u);
        chosen.insert(&*plan[0].Interactable);
    }
    EXPECT_EQ(chosen.size(), 2u);  // either, at random

    brain.ClearInterests();
    Want(right, 1, 7);
    EXPECT_EQ(brain.PlanPath().size(), 1u);  // one branch: no draw, and no decision kept
    EXPECT_TRUE(brain.LastDecision().empty());
    brain.ClearInterests();
    Want(right, 0, 7);  // weightless
    EXPECT_TRUE(brain.PlanPath().empty());
}

class BentPlanner : public Planner {
protected:
    BentPlanner() : Planner(Bent()) {}
};

TEST_F(BentPlanner, AddsUpThePushOfTheBendsOnTheWay) {
    Interactable& nearby = Object(40, 0);
    Want(nearby, 1, 0);
    const AIInterest same = brain.OrderedInterests().at(0);
    const AIBrain::Stretch inSection = brain.GetPushAndDistance(std::nullopt, same);
    EXPECT_FLOAT_EQ(inSection.totalDistance, 40.5f - 9);
    EXPECT_FLOAT_EQ(inSection.curvePush, sections.CurvePush(0, 1) * 31.5f / sections.SectionLength(0));

    brain.ClearInterests();
    Interactable& far = Object(250, 0);
    Want(far, 1, 0);
    const AIBrain::Stretch across = brain.GetPushAndDistance(std::nullopt, brain.OrderedInterests().at(0));
    EXPECT_NEAR(across.totalDistance, 250.5f - 9, 1e-3f);
    // Nine tenths of a quarter bend, a whole one, and half of the next.
    EXPECT_NEAR(across.curvePush, -(91 + 100 + 50.5f) / 100, 0.1f);

    const TrackSections::Stretch lap = brain.GetPushAndDistanceUntilStraight(1);
    EXPECT_NEAR(lap.totalDistance, 400, 1e-2f);
}

// Pads side by side share one row, so that a plan takes one of them; a pad that starts elsewhere or is of another
// length begins the next row.
TEST_F(Planner, NumbersTheRowsOfBoostPadsInTheOrderMet) {
    const struct {
        float distance, horizontal, halfLength;
        int row;
    } pads[] = {{50, -3, 1, 0}, {50, 3, 1, 0}, {60, 0, 1, 1}, {60, 3, 2, 2}, {60, -3, 1, 3}};
    BehaviorBoostPad::Rows rows;
    for (auto [distance, horizontal, halfLength, row] : pads) {
        Interactable pad(rails, nullptr, 1, halfLength, halfLength, distance, horizontal, 0);
        EXPECT_EQ(rows.Of(pad), row) << distance << ", " << horizontal;
    }
}

}  // namespace
}  // namespace Zipwick
