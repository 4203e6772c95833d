#include <gmock/gmock.h>

#include "frameworks/pavo/util/CircularFloat.h"

namespace Pavo {
namespace {

using Side = CircularFloat::Side;
using Places = CircularFloat::Places;

// A lap distance wraps the place that it measures to; a camera angle measures it as given. Both agree on places
// inside the circle, and both wrap for the side and the bounds tests.
TEST(CircularFloat, MeasuresToAPlaceWrappedOrAsGiven) {
    CircularFloat lap(360), angle(360, Places::AsGiven);
    lap.Value(10), angle.Value(10);
    const struct {
        float x;
        float lapAhead, lapNearest, angleAhead, angleNearest;
    } cases[] = {
        {40, 30, 30, 30, 30},     // inside the circle
        {400, 30, 30, 390, -30},  // a turn past it: as given, far ahead, and "behind" by minus the overshoot
        {-20, 330, 30, 330, 30},  // below 0 the two ways agree
    };
    for (auto [x, lapAhead, lapNearest, angleAhead, angleNearest] : cases) {
        EXPECT_FLOAT_EQ(lap.Distance(x, Side::RIGHT), lapAhead) << x;
        EXPECT_FLOAT_EQ(lap.MinAbsDistance(x), lapNearest) << x;
        EXPECT_FLOAT_EQ(angle.Distance(x, Side::RIGHT), angleAhead) << x;
        EXPECT_FLOAT_EQ(angle.MinAbsDistance(x), angleNearest) << x;
        EXPECT_EQ(lap.NearestSide(x), angle.NearestSide(x)) << x;
        EXPECT_EQ(lap.IsAtMostDistance(x, 30, true), angle.IsAtMostDistance(x, 30, true)) << x;
    }
    const CircularFloat copy = angle;
    EXPECT_FLOAT_EQ(copy.Distance(400, Side::RIGHT), 390);  // a copy measures as its original does
}

}  // namespace
}  // namespace Pavo
