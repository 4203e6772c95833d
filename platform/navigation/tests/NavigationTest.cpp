/*
 * Tests navigation from the outside, on small scenes built of planes and boxes. The fixture makes
 * a floor with a surface, puts pieces on it and sets agents down. Tests then either ask NavMesh
 * directly or step the engine's frames and watch where an agent goes. Expected lengths and
 * positions follow from the sizes of the pieces, so changing a scale or a position means working
 * those numbers out again.
 */
#include <gmock/gmock.h>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Register.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

// In a mask this area is the bit 1 << 5, that is 32.
constexpr int kAreaOfTheShortWay = 5;

// Sums the straight stretches between neighbouring corners. A path of no corners or of one has
// length 0, so a failed search shows up as a length that is far too short.
float LengthOf(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i], corners[i - 1]);
    return length;
}

struct Navigating : testing::Test, rig::TestEngine {
    Navigating() : TestEngine({RegisterNavigation}) {}

    /// A 20 by 20 floor, with a surface on it.
    SceneObject& Floor() {
        SceneObject& floor = SceneObject::Create("Floor");
        // The surface may come before its pieces, because the ground is baked when it is first
        // needed and not when the surface is added.
        floor.AddComponent<NavMeshSurface>();
        Piece(floor, Primitive::Plane, {0, 0, 0}, {2, 1, 2});
        return floor;
    }

    /// A piece of the floor's ground, or of what stands on it.
    SceneObject& Piece(SceneObject& floor, Primitive shape, Vec3 at, Vec3 scale, std::optional<int> area = {}) {
        // Pieces are children of the floor, so their positions are relative to it and they belong
        // to the surface that it carries.
        SceneObject& piece = floor.AddChild("Piece");
        piece.transform().SetLocalPosition(at);
        piece.transform().SetLocalScale(scale);
        piece.AddComponent<MeshRenderer>().mesh = Mesh::Of(shape);
        // A piece without an area gets no NavArea at all. It then counts as area 0, which is why
        // an agent with the mask 1 << 0 can walk on the bare floor.
        if (area) piece.AddComponent<NavArea>().area = *area;
        return piece;
    }

    NavMeshAgent& Agent(Vec3 at) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.transform().SetPosition(at);
        return walker.AddComponent<NavMeshAgent>();
    }
};

TEST_F(Navigating, AnAgentWalksRoundWhatStandsInTheWayAndStopsShortOfItsGoal) {
    SceneObject& floor = Floor();
    // The box covers x from -1 to 1 and z from -4 to 4, right across the straight line from the
    // agent at x = -6 to its goal at x = 6.
    Piece(floor, Primitive::Box, {0, 1, 0}, {2, 2, 8}, NavArea::kNotWalkable);
    NavMeshAgent& agent = Agent({-6, 0, 0});
    agent.stoppingDistance = 1.5f;
    Step();

    const Vec3 goal{6, 0, 0};
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_NEAR(Distance(agent.destination(), goal), 0, 0.2f) << "the destination reads back at once";
    const std::vector<Vec3> corners = agent.PathCorners();
    // A start, an end and at least one bend: two corners would mean a straight line through the
    // box.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(corners, [](Vec3 corner) { return std::abs(corner.z) > 4; }));

    // Starts far above any real value. If the agent never came alongside the box it would stay at
    // 100 and pass the check on it, but then the check of the final distance to the goal would
    // fail.
    float closestToTheBox = 100;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const Vec3 at = agent.transform().position();
        // Only frames in which the agent is level with the box count, since elsewhere a small z is
        // no sign of a collision.
        if (std::abs(at.x) < 1) closestToTheBox = std::min(closestToTheBox, std::abs(at.z));
    }
    EXPECT_GT(closestToTheBox, 4) << "it went through the box";
    // The agent should rest 1.5 away from the goal, not on it.
    EXPECT_NEAR(Distance(agent.transform().position(), goal), agent.stoppingDistance, 0.15f);
    EXPECT_LT(agent.velocity().Length(), 0.05f);
}

TEST_F(Navigating, AMaskedAgentTakesTheLongWay) {
    // A wall across the floor, whose middle opening is ground of another area, and whose ends are open.
    SceneObject& floor = Floor();
    // Each wall is 7 wide and centred 4.5 from the middle, so it reaches from 1 to 8. That leaves
    // a gap of 2 in the middle and one of 2 at either end of the floor.
    for (const float side : {-1.f, 1.f})
        Piece(floor, Primitive::Box, {side * 4.5f, 1, 0}, {7, 2, 1}, NavArea::kNotWalkable);
    // Scaled to 2 by 2, it fills the middle gap, and it lies slightly above the floor so that its
    // area wins there.
    Piece(floor, Primitive::Plane, {0, 0.02f, 0}, {0.2f, 1, 0.2f}, kAreaOfTheShortWay);
    const Vec3 from{0, 0, -6}, to{0, 0, 6};

    const float shortWay = LengthOf(NavMesh::CalculatePath(from, to, kAllNavAreas));
    // Every area but the one in the gap, so the path has to go round the far end of a wall.
    const float longWay = LengthOf(NavMesh::CalculatePath(from, to, kAllNavAreas & ~(1 << kAreaOfTheShortWay)));
    // Straight through the gap, from z = -6 to z = 6.
    EXPECT_NEAR(shortWay, 12, 0.5f);
    // Out to x = 8, past the wall and back takes about 2 * 9.7 + 1 = 20.4.
    EXPECT_GT(longWay, 20);

    NavMeshAgent& agent = Agent(from);
    agent.areaMask = 1 << 0;
    Step();
    ASSERT_TRUE(agent.SetDestination(to));
    float widest = 0;
    // Ends early on arrival; the limit of 900 frames only keeps a stuck agent from looping for
    // ever.
    for (int frame = 0; frame < 900 && Distance(agent.transform().position(), to) > 0.2f; ++frame) {
        Step();
        widest = std::max(widest, std::abs(agent.transform().position().x));
    }
    EXPECT_NEAR(Distance(agent.transform().position(), to), 0, 0.2f);
    EXPECT_GT(widest, 8) << "it walked through the area that its mask leaves out";

    // Crossing 2 units of the gap now costs about 100, far more than the 8 or so units that the
    // detour adds, so the path goes round although the mask allows the gap.
    NavMesh::SetAreaCost(kAreaOfTheShortWay, 50);
    EXPECT_NEAR(LengthOf(NavMesh::CalculatePath(from, to, kAllNavAreas)), longWay, 0.5f) << "a dear area is avoided";
}

TEST_F(Navigating, AnAgentLeavesTheGroundAndRejoinsItWhereItIsPutBack) {
    // Two floors that no path joins, as the two ends of a portal are.
    SceneObject& floor = Floor();
    // This floor spans x from 25 to 35 and the first one ends at 10, so an agent can only get
    // across by being moved.
    Piece(floor, Primitive::Plane, {30, 0, 0}, {1, 1, 1});
    NavMeshAgent& agent = Agent({-6, 0, 0});
    Step();
    ASSERT_TRUE(agent.isOnNavMesh());

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    agent.transform().SetPosition({27, 0, 0});
    Step();
    // Compared exactly, since even a small correction by the crowd would mean that the agent is
    // still being steered.
    EXPECT_EQ(Distance(agent.transform().position(), {27, 0, 0}), 0) << "off the ground, nothing moves it";

    agent.SetEnabled(true);
    // Reachable only if the agent rejoined on the second floor, where its object now stands, and
    // not where it left the first.
    ASSERT_TRUE(agent.SetDestination({33, 0, 2}));
    RunFor(5);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(Distance(agent.transform().position(), {33, 0, 2}), 0, 0.15f) << "it walks on from where it was put";

    EXPECT_TRUE(agent.Warp({-5, 0, -5}));
    EXPECT_NEAR(Distance(agent.transform().position(), {-5, 0, -5}), 0, 0.15f);
    EXPECT_FALSE(agent.Warp({60, 0, 0})) << "no ground there";
}

TEST_F(Navigating, QueriesFindTheGroundNearAPointAndItsEdge) {
    Floor();
    // The point hangs 1 above the floor and the reach is 2, so the ground is found at a distance
    // of about 1.
    const auto near = NavMesh::SamplePosition({3, 1, 2}, 2, kAllNavAreas);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->position.y, 0, 0.2f);
    EXPECT_NEAR(near->distance, 1, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({3, 5, 2}, 2, kAllNavAreas)) << "too far above";
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 2}, 2, 1 << 4)) << "no ground of that area";

    const auto edge = NavMesh::FindClosestEdge({9, 0, 0}, kAllNavAreas);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->position.x, 9.5f, 0.3f) << "the floor's edge, less the agents' radius";
}

// A scene may hold any number of surfaces: a message names the first few and counts the rest.
TEST_F(Navigating, AMessageAboutManySurfacesNamesTheFirstFew) {
    for (int cliff = 0; cliff < 1000; ++cliff) {
        SceneObject& floor = SceneObject::Create("Cliff " + std::to_string(cliff));
        floor.AddComponent<NavMeshSurface>();
        Piece(floor, Primitive::Box, {0, 0, 0}, {1, 1, 1}, NavArea::kNotWalkable);
    }
    // Has to be announced before the query below, because it is the query that bakes the ground
    // and reports the error. Of 1000 surfaces 5 are named, which leaves 995.
    log.ExpectError(
        "The navigation surfaces Cliff 0, Cliff 1, Cliff 2, Cliff 3, Cliff 4 and 995 more have no "
        "walkable ground");
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5, kAllNavAreas));
}

TEST_F(Navigating, BadInputIsNamedAndLeavesNothingBehind) {
    SceneObject& floor = SceneObject::Create("Cliff");
    floor.AddComponent<NavMeshSurface>();
    Piece(floor, Primitive::Box, {0, 0, 0}, {1, 1, 1}, NavArea::kNotWalkable);
    log.ExpectError("The navigation surfaces Cliff have no walkable ground");
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5, kAllNavAreas));
    NavMeshAgent& agent = Agent({0, 0, 0});
    EXPECT_THROW(agent.SetDestination({std::nanf(""), 0, 0}), std::invalid_argument);
    EXPECT_THROW(NavMesh::SetAreaCost(10, 2), std::out_of_range);
    // A cost under 1 is refused, while the 4 set further down is accepted.
    EXPECT_THROW(NavMesh::SetAreaCost(3, 0.5f), std::invalid_argument);
    Step();
    EXPECT_FALSE(agent.isOnNavMesh());

    NavMesh::SetAreaCost(3, 4);
    CleanUp();
    // The clean-up puts the cost of 4 back to 1, so one game's costs do not reach the next.
    EXPECT_EQ(NavMesh::AreaCost(3), 1);
}

}  // namespace
}  // namespace engine
