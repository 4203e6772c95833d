/*
 * Checks the hop rules as plain functions, with no scene or clock: the height and time each kind
 * of hop gets, the hops left in a burst, and the goal a dead enemy flies to.
 */
#include <gtest/gtest.h>

#include "games/lanedefence/enemies/Hops.h"

namespace Wobbletons {
namespace {

TEST(Hops, ShapeEachKindOfHopFromTheEnemysOwn) {
    const Hop own{0.5f, 0.4f};
    const struct {
        HopKind kind;
        float height, seconds;
    } cases[] = {{HopKind::Step, 0.5f, 0.4f},
                 {HopKind::Slide, 0.5f, 0.2f},
                 {HopKind::LaneChange, 15, 1},
                 {HopKind::Pushed, 1, 0.5f},
                 {HopKind::Shaken, 0.4f, 0.5f}};
    for (auto [kind, height, seconds] : cases) {
        const Hop hop = HopOf(kind, own);
        EXPECT_FLOAT_EQ(hop.height, height) << static_cast<int>(kind);
        EXPECT_FLOAT_EQ(hop.seconds, seconds) << static_cast<int>(kind);
    }
}

TEST(Hops, RunInBurstsOfTheEnemysMost) {
    int hopsLeft = 0;
    std::vector<int> left;
    // Each call changes the counter it is given. A call that finds 0 refills it to 3 before taking
    // its own hop off, so the first returns 2 and the fourth starts over at 2.
    for (int i = 0; i < 7; ++i) left.push_back(StartBurstHop(hopsLeft, 3));
    EXPECT_EQ(left, (std::vector{2, 1, 0, 2, 1, 0, 2}));

    hopsLeft = 0;  // a floating tile ends the burst early
    EXPECT_EQ(StartBurstHop(hopsLeft, 1), 0);
}

TEST(Hops, SendTheDeadFlyingOffTheirLane) {
    EXPECT_EQ(FlightGoal(Direction::Up), (engine::Vec2{0, 7}));
    EXPECT_EQ(FlightGoal(Direction::Down), (engine::Vec2{0, -7}));
    EXPECT_EQ(FlightGoal(Direction::Left), (engine::Vec2{-7, 0}));
    EXPECT_EQ(FlightGoal(Direction::Right), (engine::Vec2{7, 0}));
}

}  // namespace
}  // namespace Wobbletons
