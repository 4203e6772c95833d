#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "games/kart/race/track/Spline.h"
#include "games/kart/tests/Rails.h"

namespace Zipwick {
namespace {

using engine::Quat;
using engine::Vec3;

using testing::Ring;
constexpr float kRadius = testing::kRingRadius;

const Spline& BakedRing() {
    static const Spline rail = Ring(8);  // read only, and the same for every test of this file
    return rail;
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Spline, BakesARingIntoEvenNodesThatStartAndEndAtTheFirstPoint) {
    const Spline& rail = BakedRing();
    const auto& nodes = rail.linearNodes();
    EXPECT_EQ(nodes.front().position, rail.points.front().position);

    // Each node is the first sample past a 2048th of the length, so the gaps are even and a little longer.
    const float spacing = rail.GetLength(1e-5f) / 2048;
    EXPECT_GT(nodes.size(), 2000u);
    EXPECT_LE(nodes.size(), 2048u);
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const float gap = engine::Distance(nodes[i].position, nodes[i - 1].position);
        EXPECT_GT(gap, spacing) << "node " << i;
        EXPECT_LT(gap, spacing * 1.03f) << "node " << i;
    }
    ExpectNear(rail.GetNode(0).position, rail.points[0].position, 1e-4f);
    ExpectNear(rail.GetNode(1).position, rail.points[0].position, 1e-4f);
    ExpectNear(rail.GetNode(0.5f).position, rail.points[4].position, 0.05f);
}

TEST(Spline, FindsEachControlPointAlongTheLap) {
    const Spline& rail = BakedRing();
    const auto& locations = rail.controlNodeLocs();
    ASSERT_EQ(locations.size(), 8u);
    EXPECT_EQ(locations[0], 0);
    for (std::size_t i = 0; i < locations.size(); ++i) {
        EXPECT_NEAR(locations[i], static_cast<float>(i) / 8, 2e-3f) << "control point " << i;
        // Control nodes keep what the designers set; sampled ones have no minimum height.
        EXPECT_EQ(rail.GetControlNode(static_cast<int>(i)).minHeight, static_cast<float>(i));
    }
    EXPECT_EQ(rail.GetNode(0.3f).minHeight, 0);
    EXPECT_EQ(&rail.GetControlNode(-1), &rail.GetControlNode(7));
    EXPECT_EQ(&rail.GetControlNode(9), &rail.GetControlNode(1));
    EXPECT_FLOAT_EQ(rail.GetControlNodePosDistance(7, 0), 1 - locations[7]);
    EXPECT_FLOAT_EQ(rail.GetControlNodePosDistance(2, 5), locations[5] - locations[2]);
    EXPECT_FLOAT_EQ(rail.SectionProgress(2, (locations[2] + locations[3]) / 2), 0.5f);
}

TEST(Spline, FindsTheSectionFromTheLastOne) {
    const Spline& rail = BakedRing();
    const struct {
        float perc;
        int from, section;
    } cases[] = {
        {0.13f, 1, 1},   // still in the hint's section
        {0.26f, 1, 2},   // one step on
        {0.05f, 6, 0},   // behind the hint: searched again from the start
        {0.999f, 7, 7},  // beyond every location
        {0.6f, -1, 4},   // a negative hint wraps
    };
    for (auto [perc, from, section] : cases) {
        EXPECT_EQ(rail.GetLastNodeId(perc, from), section) << perc << " from " << from;
    }
}

TEST(Spline, MeasuresTheBendToTheNextControlNode) {
    const Spline square = Ring(4);
    // Anticlockwise seen from above, each quarter turns a right angle about the track's up: negative.
    for (int node = 0; node < 4; ++node) EXPECT_NEAR(square.AngleWithNext(node), -90, 2.5f) << "node " << node;

    Spline line;
    for (float z : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) line.points.push_back({.position = {0, 0, z}});
    line.closed = false;
    line.ReIndex();
    EXPECT_EQ(line.AngleWithNext(1), 0);
}

TEST(Spline, DrawsAStraightSegmentBetweenTwoLerpPoints) {
    Spline rail = Ring(8);
    rail.points[2].useLerp = rail.points[3].useLerp = true;
    const SplineNode& a = rail.points[2];
    const SplineNode& b = rail.points[3];
    // On the control curve, segment 2 is the parameter range [2/8, 3/8).
    const SplineNode middle = rail.GetNonUniformNode(2.5f / 8);
    EXPECT_TRUE(middle.useLerp);
    EXPECT_EQ(middle.tangent, b.position - a.position);
    ExpectNear(middle.position, (a.position + b.position) / 2, 1e-4f);

    const SplineNode curved = rail.GetNonUniformNode(1.5f / 8);
    EXPECT_FALSE(curved.useLerp);
}

TEST(Spline, AnswersTheSmallCasesOfTheControlCurve) {
    Spline rail;
    EXPECT_EQ(rail.GetNonUniformNode(0.4f).position, Vec3::Zero);
    EXPECT_EQ(rail.GetNonUniformNode(0.4f).tangent, Vec3::Forward);
    rail.Reset();
    ASSERT_EQ(rail.ControlPointCount(), 4);
    EXPECT_EQ(rail.points[3].position, Vec3(0, 0, 12));
    rail.points.resize(2);
    EXPECT_EQ(rail.GetNonUniformNode(0.5f).position, Vec3(0, 0, 4.5f));
    rail.points.resize(3, {.position = {1, 2, 3}});
    EXPECT_EQ(rail.GetNonUniformNode(0.9f).position, Vec3(0, 0, 6));
    EXPECT_EQ(SplineNode::InterpolatePos({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f), Vec3(1.5f, 0, 0));
}

TEST(Spline, SamplesForwardAcrossTheFinishLine) {
    const Spline& rail = BakedRing();
    const auto nodes = rail.GetNodes(0.9f, 0.1f, 4);
    ASSERT_GE(nodes.size(), 5u);
    ASSERT_LE(nodes.size(), 6u);
    const float laps[] = {0.9f, 0.95f, 0.0f, 0.05f, 0.1f};
    for (std::size_t i = 0; i < 5; ++i) ExpectNear(nodes[i].position, rail.GetNode(laps[i]).position, 1e-3f);
    // Steps that land on the end exactly go one past it.
    const auto exact = rail.GetNodes(0, 0.5f, 2);
    ASSERT_EQ(exact.size(), 4u);
    ExpectNear(exact.back().position, rail.GetNode(0.75f).position, 1e-3f);

    ExpectNear(rail.FindClosest({kRadius * 2, 0, 0}), rail.points[0].position, 1e-3f);
    ExpectNear(rail.GetForward(0.25f), {-1, 0, 0}, 1e-3f);
    ExpectNear(rail.GetRight(0.25f), {0, 0, -1}, 1e-3f);
    ExpectNear(rail.GetUp(0.25f), engine::Cross({-1, 0, 0}, {0, 0, -1}), 1e-3f);
}

}  // namespace
}  // namespace Zipwick
