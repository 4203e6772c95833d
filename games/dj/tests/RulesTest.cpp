// Bar arithmetic, the looper's positions, and the timing and scoring of requests, as tables of exact values.
#include <gmock/gmock.h>

#include "games/dj/effects/Looper.h"
#include "games/dj/music/BarClock.h"
#include "games/dj/requests/RequestTiming.h"

namespace Dj {
namespace {

constexpr int kRate = 48'000;

TEST(BarClock, FindsTheNextBarThatAScheduledStartCanReach) {
    // At 120 beats a minute a bar lasts 2 s, 96000 samples.
    const struct {
        int sampleTime;
        double wait;
    } cases[] = {
        {0, 2.0},                    // on a bar start: the coming one
        {96'000 - 14'400, 0.3},      // 0.3 s before a bar: that bar
        {96'000 - 9'600, 2.2},       // 0.2 s before: the one after
        {96'000 - 12'000, 0.25},     // exactly the lead time away
        {5 * 96'000 + 48'000, 1.0},  // half-way through the sixth bar
    };
    for (auto [sampleTime, wait] : cases)
        EXPECT_DOUBLE_EQ(BarClock::SecondsToNextUsableBar(sampleTime, kRate, 120), wait) << sampleTime;
    EXPECT_DOUBLE_EQ(BarClock::BarProgress(96'000 * 3 + 24'000 * 3 + 23'760, kRate, 120), 3.99);
    EXPECT_EQ(BarClock::Beats(1'000, 0, 120), 0) << "a song without a rate has no beat";
}

TEST(Looper, ChoosesTheSliceByTheQuarterOfTheScreen) {
    const struct {
        float x;
        int quadrant, slice;
    } cases[] = {{0, 0, 24'000},  {249.9f, 0, 24'000}, {250, 1, 12'000},
                 {700, 2, 6'000}, {999, 3, 3'000},     {1000, 3, 3'000}};
    for (auto [x, quadrant, slice] : cases) {
        EXPECT_EQ(Looper::QuadrantAt(x, 1000), quadrant) << x;
        EXPECT_EQ(Looper::SliceLength(24'000, quadrant), slice) << x;
    }
    EXPECT_EQ(Looper::SliceLength(1'001, 3), 125) << "rounded down";
}

TEST(Looper, JumpsBackOncePastItsSliceAlsoAcrossTheClipsEnd) {
    const struct {
        int position, start, slice, clip;
        bool past;
    } cases[] = {
        {1'500, 1'000, 500, 10'000, false},
        {1'501, 1'000, 500, 10'000, true},
        {100, 9'800, 500, 10'000, false},
        {301, 9'800, 500, 10'000, true},  // wrapped to the clip's start
    };
    for (auto [position, start, slice, clip, past] : cases)
        EXPECT_EQ(Looper::RanPastSlice(position, start, slice, clip), past) << position << " from " << start;
}

TEST(Looper, LetsGoWhereTheLoopWouldHaveBeenWithinTheClip) {
    const int click = 8 * 96'000;
    const struct {
        int start, clickStart, clickNow, clip, expected;
    } cases[] = {
        {1'000, 50'000, 62'000, 96'000, 13'000},
        {90'000, 50'000, 62'000, 96'000, 6'000},       // past the loop's own end
        {1'000, click - 2'000, 3'000, 96'000, 6'000},  // the click track wrapped while held
        {0, click - 100, 0, 96'000, 100},
    };
    for (auto [start, clickStart, clickNow, clip, expected] : cases)
        EXPECT_EQ(Looper::ReturnPosition(start, clickStart, clickNow, click, clip), expected)
            << start << " " << clickNow;
}

TEST(RequestTiming, IssuesOnceAtTheStartSampleAndScoresByTheZoneReached) {
    EXPECT_TRUE(RequestTiming::IsDue(-1, 0, 0)) << "a request at the song's start is due on the first update";
    EXPECT_TRUE(RequestTiming::IsDue(47'999, 48'000, 48'800));
    EXPECT_FALSE(RequestTiming::IsDue(48'000, 48'000, 48'800)) << "issued already";
    EXPECT_FALSE(RequestTiming::IsDue(90'000, 48'000, 10'000)) << "the song position jumped back";
    EXPECT_FLOAT_EQ(RequestTiming::Lifetime(48'000 * 5, 48'000, kRate), 4);

    const std::vector<RequestScoreZone> zones{{0, {}, 300}, {0.5f, {}, 200}, {0.8f, {}, 100}};
    const struct {
        float elapsed;
        int score;
    } cases[] = {{0, 300}, {1.99f, 300}, {2, 200}, {3.2f, 100}, {9, 100}};
    for (auto [elapsed, score] : cases) EXPECT_EQ(RequestTiming::ScoreAt(zones, elapsed, 4), score) << elapsed;
    EXPECT_EQ(RequestTiming::ScoreAt({}, 1, 4), 0);
}

}  // namespace
}  // namespace Dj
