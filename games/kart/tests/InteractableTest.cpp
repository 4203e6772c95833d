/*
 * Checks the box that karts, hazards and pickables share: when two of them touch, where one stands
 * on the lap, and how it is deleted. The rails give the lap length, at which distances wrap, and
 * the height bands that keep a bridge apart from the road under it.
 */
#include <gmock/gmock.h>

#include "games/kart/tests/Rails.h"
#include "games/kart/world/track/Interactable.h"
#include "testing/fixture/LogWatch.h"

namespace Zipwick {
namespace {

const Spline& Square() {
    static const Spline rail = testing::Ring(4);  // read only
    return rail;
}

class Box : public ::testing::Test {
protected:
    // The default collision height is large enough not to decide a test; the height bands still
    // can.
    Interactable At(float distance, float horizontal = 0, float vertical = 0, float collisionHeight = 9000) {
        return Interactable(rails, nullptr, 1, 1, 1, distance, horizontal, vertical, collisionHeight);
    }
    TrackRails rails{.spline = Square(), .lapLength = 1000, .ySections = {0, 10}};
};

TEST_F(Box, TouchesAlongTheLapAcrossTheFinishLine) {
    Interactable near = At(995);
    near.frontLength = 10;
    Interactable ahead = At(3);
    ahead.backLength = 2;
    EXPECT_TRUE(near.CollidesWith(ahead));  // 8 ahead, within 10 + 2
    ahead.Distance(13);
    EXPECT_FALSE(near.CollidesWith(ahead));  // 18 ahead
    // The gap is 1000 - 995 + 3 = 8. The extents themselves are not wrapped: the front of the box
    // at 995 is 1005.
    EXPECT_EQ(ahead.LapBack(), 11);
    EXPECT_EQ(near.LapFront(), 1005);
}

TEST_F(Box, TouchesByTable) {
    const struct {
        float distance2, horizontal2, vertical2;
        float collisionHeight1;
        bool touches;
        const char* why;
    } cases[] = {
        {502, 0, 0, 9000, true, "lap extents that meet exactly touch"},
        {502.1f, 0, 0, 9000, false, "a gap along the lap"},
        {500, 2, 0, 9000, false, "sideways edges that meet do not"},
        {500, 1.9f, 0, 9000, true, "sideways overlap"},
        {500, 0, 0.005f, 0.01f, true, "just above a floor zone"},
        {500, 0, 0.02f, 0.01f, false, "too high for a floor zone"},
        {500, 0, 11, 9000, false, "on the bridge above"},
    };
    for (const auto& c : cases) {
        // Only the first box gets the case's collision height, because the height test uses the
        // box that asks.
        const Interactable one = At(500, 0, 0, c.collisionHeight1);
        const Interactable two = At(c.distance2, c.horizontal2, c.vertical2);
        EXPECT_EQ(one.CollidesWith(two), c.touches) << c.why;
    }
    // The test is not symmetric: what stands below a box's base never touches it.
    const Interactable high = At(500, 0, 5);
    EXPECT_FALSE(high.CollidesWith(At(500)));
    EXPECT_TRUE(At(500).CollidesWith(high));
}

TEST_F(Box, StandsOnItsPlatformAndKnowsItsSection) {
    Interactable platform = At(250, 0, 3);
    Interactable kart = At(260, 0, 1);
    kart.Platform(platform);
    EXPECT_EQ(kart.PlatformVertical(), 4);
    // Four waypoints split the lap of 1000 into stretches of 250, so 260 falls in node 1 and 760
    // in node 3.
    EXPECT_EQ(kart.SplineNode(), 1);
    kart.Distance(1760);  // wraps
    EXPECT_EQ(kart.Distance(), 760);
    EXPECT_EQ(kart.SplineNode(), 3);
    EXPECT_EQ(kart.ToString(), "?");

    const Rectangle* area = kart.RectToAvoid(0, 0, 0, 0);
    // A plain box ignores the arguments and returns the same stored rectangle, so a caller must
    // not keep the pointer as a snapshot.
    EXPECT_EQ(area, kart.RectToAvoid(1, 2, 3, 4));
    EXPECT_EQ(area->left, -1);
    EXPECT_EQ(area->right, 1);
    EXPECT_EQ(area->top, 759);
    EXPECT_EQ(area->bottom, 761);

    rig::LogWatch log;
    kart.Delete();
    kart.Delete();
    EXPECT_TRUE(kart.Deleted());
    // A second Delete is tolerated but logged.
    EXPECT_EQ(log.Count("Interactable temporary object deleted twice"), 1);
}

TEST(TrackRails, FindsTheHeightBand) {
    const TrackRails rails{.spline = Square(), .ySections = {0, 10, 25}};
    const struct {
        float y;
        int band;
        float base, height;
    } cases[] = {{-3, 0, 0, 10}, {0, 0, 0, 10}, {9.9f, 0, 0, 10}, {10, 1, 10, 15}, {40, 2, 25, 5}};
    // A boundary belongs to the band above it, so 10 is in band 1. Heights below the first
    // boundary fall in band 0, and the last band, with no boundary above it, reports a height of
    // 5.
    for (auto [y, band, base, height] : cases) {
        EXPECT_EQ(rails.GetYSection(y), band) << y;
        EXPECT_EQ(rails.GetYSectionY(y), base) << y;
        EXPECT_EQ(rails.GetYSectionHeight(y), height) << y;
    }
}

}  // namespace
}  // namespace Zipwick
