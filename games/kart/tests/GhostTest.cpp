/*
 * Checks a time trial run, GhostData, as a result and as a recording. Lap times and coins feed the
 * score and the ranking, while the recorded frames are blended to give a pose at any moment of the
 * run. The two sides are tested apart: the ranked runs have no frames, and the played ones have no
 * laps.
 */
#include <gmock/gmock.h>

#include "games/kart/race/timetrial/GhostData.h"

namespace Zipwick {
namespace {

GhostData Lapped(std::vector<float> laps, int coins) {
    GhostData run(0.1f);
    run.lapTimes = std::move(laps);
    run.coins = coins;
    return run;
}

TEST(Ghost, ScoresInStepsOfTenMilliseconds) {
    const struct {
        std::vector<float> laps;
        int score;
    } cases[] = {
        {{20.5f, 20.25f, 20.375f}, 61120},  // 6112.5 hundredths round to the even 6112
        {{20.5f, 20.5f, 20.375f}, 61380},   // 6137.5 to 6138
        {{}, 0},
        {{31.5f, 31.5f, 31.5f}, 94500},
    };
    for (const auto& [laps, score] : cases)
        EXPECT_EQ(Lapped(laps, 0).GetScore(), score) << ::testing::PrintToString(laps);

    // GetRecordTime(n) is the time at the end of lap n, so lap 1 gives 20.5 + 20.25 = 40.75. An
    // index past the last lap gives the whole run, as does no index.
    const GhostData run = Lapped({20.5f, 20.25f, 20.375f}, 0);
    EXPECT_FLOAT_EQ(run.GetRecordTime(0), 20.5f);
    EXPECT_FLOAT_EQ(run.GetRecordTime(1), 40.75f);
    EXPECT_FLOAT_EQ(run.GetRecordTime(5), 61.125f);
    EXPECT_FLOAT_EQ(run.GetRecordTime(), 61.125f);
}

TEST(Ghost, RanksByScoreThenByCoins) {
    const GhostData fast = Lapped({20.5f, 20.25f, 20.375f}, 9);
    const struct {
        GhostData other;
        int order;
    } cases[] = {
        {Lapped({20.5f, 20.25f, 20.375f}, 12), 1},  // as fast with more coins is better
        {Lapped({20.5f, 20.25f, 20.375f}, 9), 0},
        {Lapped({20.5f, 20.25f, 20.375f}, 3), -1},
        {Lapped({30, 30, 30}, 50), -1},
        {Lapped({10, 10, 10}, 0), 1},
    };
    for (const auto& [other, order] : cases) EXPECT_EQ(fast.CompareTo(other), order) << other.GetScore();
    EXPECT_EQ(fast.CompareTo(61120, 9), 0);
    EXPECT_EQ(fast.CompareTo(61130, 0), -1);
}

TEST(Ghost, BlendsItsFramesAndEndsWithTheRun) {
    GhostData run(0.1f);
    // Thirty frames 0.1 s apart cover 0 to 2.9 s, so 2.95 s has no later frame to blend with and
    // yields nothing.
    for (int i = 0; i < 30; ++i) run.AddFrame({.totalDist = static_cast<float>(i) * 2, .horizontal = -1});
    const std::optional<GhostFrame> middle = run.GetFrame(2.25f);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->totalDist, 45, 1e-3f);  // frames 22 and 23, half way
    EXPECT_EQ(middle->horizontal, -1);
    EXPECT_EQ(run.GetFrame(0)->totalDist, 0);
    EXPECT_FALSE(run.GetFrame(2.95f));
    EXPECT_FALSE(GhostData(0.1f).GetFrame(0));

    // From 0.98 to 0.02 the short way crosses the finish line and is 0.04 long, so a quarter of it
    // gives 0.99 and not 0.74. A share above 1 is held at the second frame.
    const GhostFrame before{.splinePos = 0.98f}, after{.splinePos = 0.02f};
    const struct {
        float perc, splinePos;
    } cases[] = {{0.5f, 0}, {0.25f, 0.99f}, {0, 0.98f}, {1, 0.02f}, {2, 0.02f}};
    for (auto [perc, splinePos] : cases) {
        EXPECT_NEAR(before.Interpolate(after, perc).splinePos, splinePos, 1e-5f) << perc;
    }
    const GhostFrame turned{.rotation = StoredRotation::From(engine::Quat::Euler(0, 90, 0))};
    EXPECT_NEAR(engine::Angle(GhostFrame{}.Interpolate(turned, 0.5f).rotation.ToQuat(), engine::Quat::Euler(0, 45, 0)),
                0, 0.01f);
}

}  // namespace
}  // namespace Zipwick
