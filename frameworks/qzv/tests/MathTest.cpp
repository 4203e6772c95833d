/*
 * Checks points, rectangles, lines, triangles and angle helpers against figures worked out by
 * hand. Points, lines and triangles are changed in place, so many expectations rest on the calls
 * before them and the statements can't be reordered. Many figures are 3-4-5 triangles, whose
 * lengths are whole numbers and can be compared exactly.
 */
#include <gtest/gtest.h>

#include "frameworks/qzv/math/MathHelper.h"
#include "frameworks/qzv/math/Rect.h"
#include "frameworks/qzv/math/Triangle.h"

namespace QZV {

using engine::Vec3;
using namespace MathHelper;

TEST(Point, IsCleanedAndRemembersItsLength) {
    EXPECT_EQ(Point(0.0015f, 0.0025f, -0.0025f).vector3(), (Vec3{0.002f, 0.002f, -0.002f}));
    Point point(3, 4);
    point.SetLength(10);
    EXPECT_EQ(point.ToString(), "[Point] { x: 6 y: 8 z: 0 }");
    // Writing x leaves the remembered length at 10, although (0, 8) measures 8. RotateTo goes by
    // the components and so ends at (-8, 0).
    point.x = 0;
    EXPECT_EQ(point.length(), 10);
    point.RotateTo(180);
    EXPECT_TRUE(point.Equals(-8, 0));
    EXPECT_FLOAT_EQ(point.GetAngleBetween({0, 1}), 90);

    point = {2, 3, 5};
    point.ProjectOnto({4, 0});
    EXPECT_EQ(point.vector3(), (Vec3{2, 0, 0}));
}

TEST(Point, EqualsOnlyWhatIsNearOnEitherSide) {
    // Tried from both sides, since a difference compared without dropping its sign would pass in
    // one of them.
    EXPECT_FALSE(Point().Equals(5, 5, 5));
    EXPECT_FALSE(Point(5, 5, 5).Equals(0, 0, 0));
    EXPECT_TRUE(Point().Equals(0.005f, -0.005f));
}

TEST(Rect, BoxesAndFlatRectanglesIntersectUnlessTheyOnlyTouch) {
    // The corner comes first, then the size: 0 to 10 and 5 to 15 overlap by 5. Flat rectangles
    // have no depth, and must still intersect although their overlap in z is zero.
    const Rect box(0, 0, 0, 10, 10, 10), flat(0, 0, 10, 10);
    EXPECT_EQ(box.Intersection({5, 5, 5, 10, 10, 10}), Rect(5, 5, 5, 5, 5, 5));
    EXPECT_EQ(box.Intersection({10, 0, 0, 5, 5, 5}), Rect());
    EXPECT_FALSE(box.Intersects({0, 0, 20, 5, 5, 5}));
    EXPECT_EQ(flat.Intersection({5, 6, 10, 10}), Rect(5, 6, 5, 4));
    EXPECT_TRUE(flat.Contains(10, 10));
}

TEST(Line, KeepsItsMeasuresAsItsEndsMove) {
    Line line(0, 0, 3, 4);
    EXPECT_EQ(line.slope(), 1.3333334f);
    EXPECT_EQ(Line(1, 0, 1, 5).yIntercept(), -100000);
    EXPECT_EQ(Line(0, 0, 1, 0.0005f).length(), 1);
    // The direction is (0.6, 0.8), so 5 moves the end to (6, 8) and the origin back to (-3, -4).
    // After the flip, Rotate turns about the new origin, (6, 8).
    line.ShiftEnd(5);
    line.ShiftOrigin(5);
    line.Flip();
    EXPECT_EQ(line.ToString(), "[Line] {  (6, 8, 0) ~> (-3, -4, 0) / Len: 15) }");
    line.Rotate(90);
    EXPECT_TRUE(line.Equals({6, 8, 18, -1}));

    EXPECT_TRUE(Line(0, 0, 10, 10).TestPointSegmentIntercept({2, 8}));
    // Refused although its perpendicular foot, (8, 8), lies on the segment.
    EXPECT_FALSE(Line(0, 0, 10, 10).TestPointSegmentIntercept({11, 5}));
    EXPECT_TRUE(Line(0, 0, 10, 0).TestPointSegmentIntercept({5, 100}));
}

TEST(Triangle, TurnsAboutItsFirstCorner) {
    Triangle triangle(0, 0, 10, 0, 0, 10);
    EXPECT_TRUE(triangle.Contains(Point(1, 1)));
    EXPECT_TRUE(triangle.Contains(Point(5, 0)));
    EXPECT_FALSE(triangle.Contains(Point(6, 6)));
    // The corner at (0, 0) spanned 0 to 90 degrees and now spans 200 to 290, which takes in (-1,
    // -1) at 225.
    triangle.Rotate(200);
    EXPECT_EQ(triangle.angle, -160);
    EXPECT_TRUE(triangle.Contains(Point(-1, -1)));
}

TEST(MathHelper, MapsAndFoldsAngles) {
    // Faces are numbered from 1 and centred on multiples of 360 / faces. With 4 faces, 0 is face 2
    // and a quarter turn adds one; -130 is nearer to -90 than to -180, so it falls to face 1.
    const struct {
        float angle;
        int faces, face;
    } cases[] = {{-90, 4, 1}, {-130, 4, 1}, {-45, 4, 2}, {0, 4, 2}, {90, 4, 3},
                 {180, 4, 4}, {-180, 4, 4}, {77, 1, 1},  {0, 7, 3}, {243, 7, 1}};
    for (auto [angle, faces, face] : cases) EXPECT_EQ(AngleToFaceMapping(angle, faces), face) << angle;
    for (auto [angle, folded] : {std::pair{540, 180}, {-540, -180}, {190, -170}}) {
        EXPECT_EQ(NormalizeAngle(angle), folded);
        EXPECT_EQ(NormalizeAngle(static_cast<float>(angle)), folded);
    }
    EXPECT_FLOAT_EQ(AngleBetweenPoints({0, 0}, {1, 1}), -135);
    // Goes to the hundredth below, not to the nearest: -123.1 becomes -124.
    EXPECT_EQ(CleanFloat(-1.231f, 100), -1.24f);
}

TEST(MathHelper, ProjectsOntoALineInAnyDirection) {
    EXPECT_EQ(PointProgress({5, 3}, {0, 0, 10, 0}), 0.5f);
    EXPECT_EQ(PointToLineDistance({5, 3}, {0, 0, 10, 0}), 3);
    // The foot of the perpendicular is (3, 4), half of the way to (6, 8) and 5 from (-1, 7). In
    // the last case below the foot lies before the start, and the distance is infinite.
    EXPECT_FLOAT_EQ(PointProgress({-1, 7}, {0, 0, 6, 8}), 0.5f);
    EXPECT_EQ(PointToLineDistance({-1, 7}, {0, 0, 6, 8}), 5);
    EXPECT_EQ(PointToLineDistance({-1, 3}, {0, 0, 10, 0}), engine::Math::kInfinity);
}

}  // namespace QZV
