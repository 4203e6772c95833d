/*
 * Checks clipping, offsetting and containment of polygons, then splines as plain values, measured
 * by length, and as a component of a scene object. The polygon tests build squares and compare
 * summed signed areas, so neither the order of the resulting outlines nor their starting corners
 * matter. The spline tests expect exact points where the path must pass through them, and allow a
 * tolerance where the position comes from a measured length. The component test is the one that
 * starts an engine.
 */
#include <gmock/gmock.h>

#include "platform/core/math/Math.h"
#include "platform/geometry/BezierSpline.h"
#include "platform/geometry/Polygons.h"
#include "platform/geometry/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

// The corners run counter-clockwise with y up, which makes the signed area positive: side times
// side.
Polygon Square(float x, float y, float side) { return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}; }

// Areas keep their signs, so an outline that runs clockwise, as a hole does, is taken off the sum.
float TotalArea(const std::vector<Polygon>& polygons) {
    float area = 0;
    for (const Polygon& each : polygons) area += Polygons::SignedArea(each);
    return area;
}

TEST(Polygons, ClipTwoOverlappingSquaresEachWay) {
    // The squares of area 4 share a unit square, from (1, 1) to (2, 2): the union is 4 + 4 - 1 =
    // 7, the difference 4 - 1 = 3, and the exclusive part 7 - 1 = 6.
    const struct {
        PolygonOperation operation;
        float area;
        std::size_t outlines;
    } cases[] = {{PolygonOperation::Intersection, 1, 1},
                 {PolygonOperation::Union, 7, 1},
                 {PolygonOperation::Difference, 3, 1},
                 {PolygonOperation::Xor, 6, 2}};
    for (const auto& [operation, area, outlines] : cases) {
        const auto result = Polygons::Clip({Square(0, 0, 2)}, {Square(1, 1, 2)}, operation);
        EXPECT_NEAR(TotalArea(result), area, 1e-4f) << int(operation);
        EXPECT_EQ(result.size(), outlines) << int(operation);
    }
    EXPECT_TRUE(Polygons::Clip({Square(0, 0, 1)}, {Square(5, 5, 1)}, PolygonOperation::Intersection).empty());
    EXPECT_TRUE(Polygons::Clip({{{0, 0}, {1, 1}}}, {}, PolygonOperation::Union).empty()) << "two points are no outline";
}

TEST(Polygons, GrowShrinkAndContain) {
    // Growing by 0.5 adds a strip of 2 x 0.5 to each side and a quarter circle at each corner: 4 +
    // 4 + 0.785. The tolerance is wider here, as a polygon can only approach a round corner.
    EXPECT_NEAR(TotalArea(Polygons::Offset({Square(0, 0, 2)}, 0.5f)), 4 + 4 * 2 * 0.5f + 3.14159f * 0.25f, 0.01f);
    EXPECT_NEAR(TotalArea(Polygons::Offset({Square(0, 0, 2)}, -0.5f)), 1, 1e-4f);
    // Taking 1.5 off every side of a square 2 wide leaves nothing, which is an empty result and no
    // error.
    EXPECT_TRUE(Polygons::Offset({Square(0, 0, 2)}, -1.5f).empty());
    EXPECT_LT(Polygons::SignedArea({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 0) << "clockwise";
    EXPECT_TRUE(Polygons::Contains(Square(0, 0, 2), {1, 1}));
    EXPECT_FALSE(Polygons::Contains(Square(0, 0, 2), {3, 1}));
}

TEST(Polygons, RefuseWhatIsNotANumberOrOutOfReachSayingWhat) {
    const float nan = std::nanf("");
    Polygon broken = Square(0, 0, 2);
    broken[1].x = nan;
    // One has a single corner that is not a number, the other is finite but too far out. Each must
    // be refused as either operand of a clip.
    for (const Polygon& bad : {broken, Square(1e20f, 0, 2)}) {
        EXPECT_THROW(Polygons::Clip({bad}, {Square(1, 1, 2)}, PolygonOperation::Union), std::invalid_argument);
        EXPECT_THROW(Polygons::Clip({Square(1, 1, 2)}, {bad}, PolygonOperation::Difference), std::invalid_argument);
        EXPECT_THROW(Polygons::Offset({bad}, 1), std::invalid_argument);
    }
    EXPECT_THROW(Polygons::Offset({Square(0, 0, 2)}, nan), std::invalid_argument);
    EXPECT_FALSE(Polygons::Contains(Square(0, 0, 2), {nan, 1}));
}

TEST(Splines, GoThroughTheirPointsSmoothlyAndAreFoundByDistance) {
    const Spline straight{{{0, 0, 0}, {10, 0, 0}}};
    EXPECT_EQ(straight.Point(0.5f), (Vec3{5, 0, 0}));
    EXPECT_EQ(straight.Direction(0.3f), Vec3::Right);

    const Spline bend{{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}}};
    // Two pieces share `t` equally, so 0.5 is exactly the joint between them.
    EXPECT_EQ(bend.Point(0.5f), (Vec3{5, 0, 5})) << "it goes through its points";
    EXPECT_NEAR(Distance(bend.Direction(0.5f), Vec3::Right), 0, 1e-5f) << "smoothly";
    const BakedSpline measured(bend);
    // The straight lines between the points measure 2 x 7.07, and a path that bends must be
    // longer.
    EXPECT_GT(measured.length(), 2 * std::sqrt(50.f));
    // The bend is symmetric, so half its length lies at the middle point.
    EXPECT_NEAR(Distance(measured.PointAtDistance(measured.length() / 2), Vec3{5, 0, 5}), 0, 0.01f);
    EXPECT_EQ(measured.TimeAtDistance(-3), 0);
    EXPECT_EQ(measured.TimeAtDistance(1e6f), 1);

    const Spline ring{{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, {}, true};
    EXPECT_EQ(ring.Point(1), ring.Point(0)) << "a loop comes back";
    const BakedSpline round(ring);
    // Smooth through four points of a circle: longer than the square on them, a little shorter than the circle.
    EXPECT_GT(round.length(), 4 * std::sqrt(2.f));
    EXPECT_LT(round.length(), 2 * 3.14159f);
    // Half a unit past the end of a loop is half a unit past its start.
    EXPECT_NEAR(round.TimeAtDistance(round.length() + 0.5f), round.TimeAtDistance(0.5f), 1e-5f);
    EXPECT_EQ(Spline{}.Point(0.5f), Vec3{});
}

TEST(Splines, TakeTheirStartForATimeThatIsNotANumber) {
    const Spline open{{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}}};
    const Spline ring{{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, {}, true};
    const float nan = std::nanf(""), infinity = Math::kInfinity;
    // On an open path an infinite time goes to the end on its side; a loop has no ends, so there
    // it takes the start.
    const struct {
        const Spline& spline;
        float t, sameAs;
    } cases[] = {{open, nan, 0}, {open, infinity, 1}, {open, -infinity, 0},
                 {ring, nan, 0}, {ring, infinity, 0}, {ring, -infinity, 0}};
    for (const auto& [spline, t, sameAs] : cases) {
        const char* kind = spline.loop ? " on a loop" : "";
        EXPECT_EQ(spline.Point(t), spline.Point(sameAs)) << "t " << t << kind;
        EXPECT_EQ(spline.Direction(t), spline.Direction(sameAs)) << "t " << t << kind;
    }
}

TEST(Splines, AComponentFollowsItsObjectAndIsMeasuredAgainWhenItsPointsChange) {
    rig::TestEngine test({RegisterGeometry});
    BezierSpline& path = SceneObject::Create("Path").AddComponent<BezierSpline>();
    path.points = {{0, 0, 0}, {10, 0, 0}};
    path.transform().SetPosition({0, 5, 0});
    path.transform().SetLocalScale({2, 2, 2});
    // The scale applies before the position: 10 x 2 = 20 along x, then 5 up.
    EXPECT_EQ(path.GetPoint(1), (Vec3{20, 5, 0}));
    EXPECT_NEAR(path.length(), 20, 1e-3f);
    EXPECT_NEAR(Distance(path.GetPointAtDistance(5), Vec3{5, 5, 0}), 0, 1e-3f);
    // The points are changed directly, with no call to announce it, so the next length has to
    // notice by itself. The straight lines now measure 20 + 20 in the world, and the bend makes
    // the path longer.
    path.points.push_back({10, 0, 10});
    EXPECT_GT(path.length(), 40);
    EXPECT_EQ(path.ControlPointCount(), 3);
}

}  // namespace
}  // namespace engine
