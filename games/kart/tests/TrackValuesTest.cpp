/*
 * Checks the small number types that the track and the karts compute with: places on a closed lap,
 * values that move towards a target over time, and the free lanes left across the road. The lap
 * tests use a length of 100, so that places read like percentages and the wrapping can be followed
 * by hand. The moving values are stepped with fixed times and must land exactly on their targets,
 * not just near them.
 */
#include <gmock/gmock.h>

#include <limits>

#include "games/kart/world/utils/Intervals.h"
#include "games/kart/world/utils/TrackValues.h"
#include "testing/fixture/LogWatch.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

// Sets the value after construction, so that it passes through the setter, which wraps it into the
// lap.
CircularFloat At(float value, float lap = 100) {
    CircularFloat place(lap);
    place.Value(value);
    return place;
}

// Wrapping adds or takes off whole laps: -250 becomes 50 after three are added. Modded follows the
// same rule, so -7 in 5 gives 3, where the % operator would give -2.
TEST(CircularFloat, WrapsAndMeasuresBothWaysRound) {
    EXPECT_EQ(At(-1).Value(), 99);
    EXPECT_EQ(At(250).Value(), 50);
    EXPECT_EQ(At(-250).Value(), 50);
    EXPECT_EQ(At(25).Percentage(), 0.25f);
    EXPECT_EQ(CircularFloat::Modded(-7, 5), 3);
    EXPECT_TRUE(std::isnan(At(-std::numeric_limits<float>::infinity()).Value()));  // and it ends

    const CircularFloat kart = At(10);
    // LEFT is behind and RIGHT is ahead. From 10, the place 95 lies 10 + 100 - 95 = 15 behind and
    // 85 ahead, hence -15 as the signed distance. At 60 both ways are 50: no side is nearest, and
    // the signed distance is positive. The x need not be wrapped beforehand, as -95 counts as 5.
    const struct {
        float x, behind, ahead;
        Side nearest;
        float signedDistance;
    } cases[] = {
        {95, 15, 85, Side::LEFT, -15}, {60, 50, 50, Side::NONE, 50}, {10, 0, 0, Side::NONE, 0},
        {30, 80, 20, Side::RIGHT, 20}, {-95, 5, 95, Side::LEFT, -5},
    };
    for (auto [x, behind, ahead, nearest, signedDistance] : cases) {
        EXPECT_FLOAT_EQ(kart.Distance(x, Side::LEFT), behind) << x;
        EXPECT_FLOAT_EQ(kart.Distance(x, Side::RIGHT), ahead) << x;
        EXPECT_EQ(kart.Distance(x, Side::NONE), 0) << x;
        EXPECT_EQ(kart.NearestSide(x), nearest) << x;
        EXPECT_FLOAT_EQ(kart.MinSignedDistance(x), signedDistance) << x;
        EXPECT_FLOAT_EQ(kart.MinAbsDistance(x), std::min(behind, ahead)) << x;
    }
    // The last argument decides whether a distance equal to the limit counts; here both are 15.
    // With Side::NONE the answer is false however wide the limit, although Distance gives 0 for
    // that side.
    EXPECT_TRUE(kart.IsAtMostDistance(95, Side::LEFT, 15, true));
    EXPECT_FALSE(kart.IsAtMostDistance(95, Side::LEFT, 15, false));
    EXPECT_FALSE(kart.IsAtMostDistance(95, Side::NONE, 99, true));
    EXPECT_TRUE(kart.IsAtMostDistance(30, 20, true));  // not behind, but ahead
}

// From 90 to 10 the short way is 20 upwards, so a quarter of it gives 95 and half of it the
// wrapped 0. The row with t = 2 shows that t is limited to 1, and for the tie from 0 to 50 half
// the way down is -25, which wraps to 75.
TEST(CircularFloat, BlendsTheShorterWayRound) {
    const CircularFloat lap(100);
    const struct {
        float from, to, t, value;
    } cases[] = {
        {90, 10, 0.5f, 0},                                            // up across the end of the lap
        {90, 10, 0.25f, 95}, {90, 10, 1, 10},    {10, 90, 0.25f, 5},  // down across 0
        {10, 90, 0.5f, 100},                                          // exactly on the crossing, not wrapped
        {10, 90, 0.75f, 95}, {20, 40, 0.5f, 30}, {40, 20, 2, 20},
        {30, 30, 0.5f, 30},  {0, 50, 0.5f, 75},  // a tie goes down
    };
    for (auto [from, to, t, value] : cases) EXPECT_FLOAT_EQ(lap.Lerp(from, to, t), value) << from << " to " << to;
    EXPECT_NEAR(lap.Lerp(10, 90, 0.4999f), 0, 0.01f);
}

TEST(ElasticFloat, GoesTheShortWayRoundAndSettlesOnItsTarget) {
    ElasticFloat roll(1, 1000);
    roll.isAngle = true;
    roll.Target(350);
    // The count of 600 updates, ten seconds, ends the loop if the value never settles; the check
    // after it then fails instead of the test hanging.
    for (int i = 0; i < 600 && roll.Value() != 350; ++i) roll.Update(1 / 60.0f);
    EXPECT_EQ(roll.Value(), 350);

    roll.Target(370);  // 10, upwards through 360
    float previous = roll.Value();
    bool crossed = false;
    for (int i = 0; i < 600 && roll.Value() != 10; ++i) {
        roll.Update(1 / 60.0f);
        const float now = roll.Value();
        // On the way up a value can only fall where 360 wraps to 0, so one drop proves the
        // crossing. The band checked below rules out the long way down through 180.
        crossed = crossed || now < previous;
        EXPECT_TRUE(now >= 350 || now <= 10) << now;
        previous = now;
    }
    EXPECT_EQ(roll.Value(), 10);
    EXPECT_TRUE(crossed);

    ElasticFloat plain(1, 10);
    plain.Target(5);
    plain.Update(0.01f);  // no way set: it settles at once
    EXPECT_EQ(plain.Value(), 5);

    // Over ten seconds the value may neither pass its target nor turn back, and it must end
    // exactly on 3.
    AcceleratedFloat slide(10, 4);
    slide.Target(3);
    float last = 0;
    for (int i = 0; i < 200; ++i) {
        slide.Update(0.05f);
        EXPECT_LE(slide.Value(), 3);
        EXPECT_GE(slide.Value(), last);
        last = slide.Value();
    }
    EXPECT_EQ(slide.Value(), 3);
}

TEST(Intervals, CutsFreeLanesAndDropsNarrowOnes) {
    // The argument is the narrowest lane worth keeping.
    Intervals lanes(1);
    lanes.Reset(-5, 5);
    lanes.Remove(-1, 1);
    ASSERT_EQ(lanes.Count(), 2);
    EXPECT_EQ(lanes.Min(0), -5);
    EXPECT_EQ(lanes.Max(0), -1);
    EXPECT_EQ(lanes.Min(1), 1);
    EXPECT_EQ(lanes.Max(1), 5);
    // Leaves only 4.5 to 5, which is half a unit wide and under the minimum of 1, so no lane
    // remains.
    lanes.Remove(-6, 4.5f);
    EXPECT_EQ(lanes.Count(), 0);

    lanes.Reset(0, 10);
    lanes.Remove(8, 12);  // cuts the upper end
    lanes.Remove(-2, 1);  // and the lower one
    lanes.Remove(3, 3);   // nothing
    ASSERT_EQ(lanes.Count(), 1);
    EXPECT_EQ(lanes.Min(0), 1);
    EXPECT_EQ(lanes.Max(0), 8);
    // Cuts 1 to 8 into 1 to 2, 3 to 4 and 5 to 8. The first two are exactly as wide as the minimum
    // and stay.
    lanes.Remove(2, 3);
    lanes.Remove(4, 5);
    ASSERT_EQ(lanes.Count(), 3);
    EXPECT_EQ(lanes.Min(1), 3);
    EXPECT_EQ(lanes.Max(1), 4);

    rig::LogWatch log;
    // The expected error is announced before the call that logs it: the range 6 to 5 runs
    // backwards.
    log.ExpectError("Intervals remove function has wrong parameters.");
    lanes.Remove(6, 5);
    // Top is the smaller number, so the height is bottom less top, 14 - 10.
    Rectangle area{.left = -1, .right = 2, .top = 10, .bottom = 14};
    EXPECT_EQ(area.Width(), 3);
    EXPECT_EQ(area.Height(), 4);
}

}  // namespace
}  // namespace Zipwick
