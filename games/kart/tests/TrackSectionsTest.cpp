#include <gmock/gmock.h>

#include "games/kart/race/track/TrackSections.h"
#include "games/kart/tests/Rails.h"

namespace Zipwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

const Spline& Square() {
    static const Spline rail = testing::Ring(4);  // read only
    return rail;
}

TEST(TrackSections, FilesEachObjectInTheSegmentsItCovers) {
    TrackSections sections(Square(), 1000);
    ASSERT_EQ(sections.SegmentCount(), 26);
    const struct {
        float back, front;
        std::vector<int> segments;
    } cases[] = {
        {5 - 20, 5 + 10, {24, 25, 0}},  // across the finish line
        {100, 130, {2, 3}},
        {41, 41, {1}},
        {995, 1005, {24, 25, 0}},
    };
    for (const auto& [back, front, segments] : cases) {
        const int index = sections.File(back, front);
        for (int s = 0; s < sections.SegmentCount(); ++s) {
            const bool filed = std::ranges::count(sections.Segment(s), index) == 1;
            EXPECT_EQ(filed, std::ranges::count(segments, s) == 1) << back << " to " << front << ", segment " << s;
        }
    }
    // Longer than the lap: its back, wrapped, lies past its front in one segment.
    const int whole = sections.File(30 - 1000, 10);
    for (int s = 0; s < sections.SegmentCount(); ++s) EXPECT_THAT(sections.Segment(s), ::testing::Contains(whole));
}

TEST(TrackSections, FindsTheObjectsNearAStretchOnceEachInTheOrderMet) {
    TrackSections sections(Square(), 1000);
    const int pad = sections.File(985, 1015);    // 0: segments 24, 25, 0
    const int coin = sections.File(10, 12);      // 1: segment 0
    const int ramp = sections.File(500, 520);    // 2: segment 12
    const int gate = sections.File(1000, 1001);  // 3: segment 0
    EXPECT_THAT(sections.StaticNearby(990, 20), ElementsAre(pad, coin, gate));
    EXPECT_THAT(sections.StaticNearby(505, 506), ElementsAre(ramp));
    EXPECT_THAT(sections.StaticNearby(200, 210), IsEmpty());
    // Back and front in one segment the wrong way round read that segment alone.
    EXPECT_THAT(sections.StaticNearby(30, 10), UnorderedElementsAre(pad, coin, gate));
    const std::vector<int>* reused = &sections.StaticNearby(0, 1);
    EXPECT_EQ(reused, &sections.StaticNearby(500, 501));
}

TEST(TrackSections, PushesOutwardsInTheBends) {
    TrackSections sections(Square(), 1000);
    for (int node = 0; node < 4; ++node) EXPECT_NEAR(sections.CurvePush(node, 2), -2, 0.06f) << "node " << node;
    EXPECT_EQ(sections.CurvePush(5, 2), sections.CurvePush(1, 2));
    EXPECT_NEAR(sections.SectionLength(3), 250, 2);
}

TEST(TrackSections, MeasuresABendUpToTheNextStraight) {
    // Section 5 is a straight: its push factor is 0.
    const Spline rail = testing::Ring(8, [](int i) { return i == 5 ? 0.0f : 1.0f; });
    TrackSections sections(rail, 800);
    const TrackSections::Stretch bend = sections.PushUntilStraight(2, 1);
    EXPECT_FLOAT_EQ(bend.curvePush, sections.CurvePush(2, 1) + sections.CurvePush(3, 1) + sections.CurvePush(4, 1));
    EXPECT_FLOAT_EQ(bend.totalDistance,
                    sections.SectionLength(2) + sections.SectionLength(3) + sections.SectionLength(4));
    // From the straight itself the bends after it count, round to the straight again.
    EXPECT_NEAR(sections.PushUntilStraight(5, 1).curvePush, -7 * 45.0f / 90, 0.1f);

    // With no straight at all it stops after one lap.
    const Spline ring = testing::Ring(8);
    TrackSections round(ring, 800);
    const TrackSections::Stretch lap = round.PushUntilStraight(3, 1);
    EXPECT_NEAR(lap.totalDistance, 800, 1e-2f);
    EXPECT_NEAR(lap.curvePush, -8 * 45.0f / 90, 0.1f);
}

}  // namespace
}  // namespace Zipwick
