#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/party/minigames/obstacle/ObstacleCourseRules.h"

namespace QEL::ObstacleCourse {
namespace {

TEST(PartyObstacleCourse, DrawsEachPieceByItsCumulativeChance) {
    const PieceChances defaults;
    const PieceChances full{0.5f, 0.3f, 0.2f};  // Summing to 1: never the plain piece.
    const struct {
        PieceChances chances;
        float r;
        std::string_view piece;
    } cases[] = {{defaults, 0, "Track_1"},      {defaults, 0.29f, "Track_1"},  {defaults, 0.3f, "Track_2"},
                 {defaults, 0.599f, "Track_2"}, {defaults, 0.6f, "Track_3"},   {defaults, 0.899f, "Track_3"},
                 {defaults, 0.901f, "Track_0"}, {defaults, 0.999f, "Track_0"}, {full, 0.999f, "Track_3"},
                 {full, 0.5f, "Track_2"}};
    for (const auto& [chances, r, piece] : cases) EXPECT_EQ(PieceFor(chances, r), piece) << "r " << r;
    EXPECT_EQ(LaneMaterial(0), "m_obstacle_fenzeblue");
    EXPECT_EQ(LaneMaterial(3), "m_obstacle_fenzeyellow");
    EXPECT_EQ(LaneMaterial(4), "m_obstacle_floor");
    EXPECT_EQ(LaneMaterial(-1), "m_obstacle_floor");
}

TEST(PartyObstacleCourse, AHazardBlocksThenOpensForItsWindowAndWarnsBeforeItCloses) {
    // A door: it blocks for 1 s, is open for 3 s, and warns 0.5 s before it closes; steps of 1/16 s.
    HazardClock clock(3, 1, 0.5f);
    std::vector<float> changes, warnings;
    bool warned = false;
    float time = 0;
    for (int step = 0; step < 200; ++step) {
        time += 0.0625f;
        const HazardClock::Step result = clock.Advance(0.0625f, warned);
        if (result.warn) {
            warnings.push_back(time);
            warned = true;
        }
        if (result.changed) {
            clock.Change();
            changes.push_back(time);
            warned = false;
        }
    }
    ASSERT_GE(changes.size(), 4u);
    const float expected[] = {1, 4, 5, 8};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(changes[k], expected[k]) << "change " << k;
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_FLOAT_EQ(warnings[0], 3.5f);
    EXPECT_FLOAT_EQ(warnings[1], 7.5f);

    // A hazard of no kind opens after its wait and stays open; a gap costs more standing than a door or spikes.
    HazardClock none(0, 1, 0.5f);
    none.Advance(1, false);
    none.Change();
    EXPECT_TRUE(none.active());
    EXPECT_FALSE(none.Advance(5, false).changed);
    EXPECT_FLOAT_EQ(HitTime(HazardType::Fall), 2.5f);
    EXPECT_FLOAT_EQ(HitTime(HazardType::Door), 0.25f);
    EXPECT_FLOAT_EQ(HitTime(HazardType::Spikes), 0.25f);
}

TEST(PartyObstacleCourse, TheFirstAtTheGoalWinsAndEachScoresTheGroundItCovered) {
    const struct {
        std::vector<RunnerStanding> runners;
        std::vector<int> winners, points, stats;
    } cases[] = {
        // One arrives; the others score what they covered, truncated.
        {{{true, 0.2f, 30}, {false, 10.7f, 30}, {false, 20, 30}, {false, 29.5f, 30}},
         {0},
         {30, 19, 10, 0},
         {30, 19, 10, 0}},
        // A runner with nothing left to run wins beside the one that arrived.
        {{{false, 0, 30}, {true, 3, 30}, {false, 5, 30}, {false, 5, 30}}, {0, 1}, {30, 25}, {30, 30, 25, 25}},
        // Two with the same covered ground: one entry in the points, one value a slot in the stats.
        {{{false, 12.9f, 30}, {false, 12.1f, 30}, {true, 1, 30}, {false, 29, 30}}, {2}, {17, 30, 1}, {17, 17, 30, 1}},
    };
    for (const auto& [runners, winners, points, stats] : cases) {
        const CourseResult result = ScoreCourse(runners);
        EXPECT_EQ(result.winners, winners);
        EXPECT_EQ(result.points, points);
        EXPECT_EQ(result.stats, stats);
    }
}

}  // namespace
}  // namespace QEL::ObstacleCourse
