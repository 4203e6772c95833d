/*
 * Checks rotations, matrices, projections, rounding, damping, random ranges and curves against
 * values that can be worked out by hand. Vector results are compared through IsNear, which leaves
 * room for float error.
 */
#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/core/Type.h"
#include "platform/core/math/Curve.h"
#include "platform/core/math/Geometry.h"

namespace engine {
namespace {

// The tolerance is on the straight distance between the two values, not on each component. A
// failure prints both as JSON.
MATCHER_P(IsNear, expected, Json(expected).Dump()) {
    *result_listener << Json(arg).Dump();
    return Distance(arg, expected) < 0.002f;
}

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(Quat::Euler(0, 90, 0) * Vec3::Forward, IsNear(Vec3::Right));
    EXPECT_THAT(Quat::Euler(90, 0, 0) * Vec3::Forward, IsNear(Vec3::Down));
    // Z takes right to up, X takes up to forward, and Y takes forward to right. In the reverse
    // order the same turns would end at left.
    EXPECT_THAT(Quat::Euler(90, 90, 90) * Vec3::Right, IsNear(Vec3::Right));
    EXPECT_THAT(Quat::FromTo(Vec3::Up, Vec3::Down) * Vec3::Up, IsNear(Vec3::Down));
    EXPECT_THAT(Quat::Euler(-10, 200, -0.5f).EulerAngles(), IsNear(Vec3{350, 200, 359.5f}));
    // With X at 90, Y and Z turn about the same line, so many pairs describe this rotation; the
    // whole turn is expected in Y.
    EXPECT_THAT(Quat::Euler(90, 30, 0).EulerAngles(), IsNear(Vec3{90, 30, 0}));
}

TEST(Rotations, SurviveEveryConversion) {
    RandomStream random(7);
    for (int i = 0; i < 200; ++i) {
        const Quat turn = Quat::Euler(random.InsideSphere() * 400);
        const Mat4 matrix = Mat4::Trs({1, 2, 3}, turn, {-2, 3, 0.5f});
        // Compares the turns and not their angles, since different angles can name one turn.
        EXPECT_LT(Angle(Quat::Euler(turn.EulerAngles()), turn), 0.05f);
        EXPECT_LT(Angle(matrix.rotation(), turn), 0.05f);
        EXPECT_THAT(matrix.scale(), IsNear(Vec3{-2, 3, 0.5f}));
        EXPECT_THAT(matrix.Inverse().TransformPoint(matrix.TransformPoint(Vec3::One)), IsNear(Vec3::One));
    }
}

TEST(Projections, MapTheViewOntoClipSpace) {
    // At depth 10 a 90 degree view reaches 10 * tan(45) = 10 up and, at aspect 2, 20 sideways, so
    // this is the far upper right corner.
    EXPECT_THAT(Mat4::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, 10}), IsNear(Vec3::One));
    EXPECT_THAT(Mat4::Orthographic(0, 4, 0, 2, 1, 10).ProjectPoint({0, 0, 1}), IsNear(-Vec3::One));
}

TEST(Numbers, RoundHalfToEvenAndAlwaysConvert) {
    const struct {
        double value;
        int rounded;
    } cases[] = {{0.5, 0}, {1.5, 2}, {-2.5, -2}, {NAN, 0}, {1e30, INT_MAX}, {-INFINITY, INT_MIN}};
    // NaN gives 0 and values out of range stop at the limits of int, where a plain cast would be
    // undefined.
    for (const auto [value, rounded] : cases) EXPECT_EQ(Math::RoundToInt(value), rounded) << value;
}

TEST(Numbers, SmoothDampArrivesWithoutOvershooting) {
    float value = 0, velocity = 0;
    for (int i = 0; i < 120; ++i) ASSERT_LE(value = Math::SmoothDamp(value, 5, velocity, 0.2f, 1 / 60.f), 5);
    EXPECT_NEAR(value, 5, 0.001f);
}

TEST(RandomStream, CoversTheHalfOpenRange) {
    RandomStream random(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Curves, JoinShortKeysByLinesAndFollowTangents) {
    const auto curve = FromJson<Curve>(Json::Parse(R"({"keys":[[0,0],[1,2],[2,4,2,0],[3,0,0,0]],"wrap":1})"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    // With flat tangents a quarter of the way from 4 to 0 gives 4 * 0.84375 = 3.375. The next line
    // wraps 3.5 round to 0.5, where the line from 0 to 2 gives 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.25f), 3.375f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 1);
    EXPECT_THROW(FromJson<Curve>(Json::Parse("[[1,0],[0,0]]")), FormatError);
}

}  // namespace
}  // namespace engine
