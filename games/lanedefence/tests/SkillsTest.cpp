/*
 * Checks the targeting and flight rules of the special skills on small boards built by hand. The
 * target tests put numbered occupants on tiles and compare which numbers come back, and in what
 * order. The flight tests need no board: they step a hat out and home themselves. The lane holds
 * are checked as one running sequence, so each expectation there rests on the calls before it.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/lanedefence/skills/HatTrick.h"
#include "games/lanedefence/skills/Lasso.h"
#include "games/lanedefence/skills/SpecialTargets.h"

namespace Wobbletons {
namespace {

// Lays one lane for each direction given, all alike. A direction left out has no lane at all,
// which is how the tests stand for a missing lane.
Board Lay(std::initializer_list<Direction> directions) {
    Board board;
    for (Direction direction : directions) board.Add({direction, 6, 1, 1});
    return board;
}

TEST(Specials, StrikeTheirLanesAndTiles) {
    Board board = Lay({Direction::Up, Direction::Left, Direction::Right});
    const struct {
        Direction lane;
        int tile;
        Occupant who;
        bool reserved;
    } standing[] = {{Direction::Left, 0, 1, false},
                    {Direction::Left, 1, 2, false},
                    {Direction::Left, 4, 3, true},
                    {Direction::Up, 2, 4, false},
                    {Direction::Right, 3, 5, false}};
    for (const auto& [lane, tile, who, reserved] : standing) {
        if (reserved) {
            board.LaneOf(lane)->ReserveOccupancy(tile, who);
        } else {
            board.LaneOf(lane)->Occupy(tile, who);
        }
    }
    using Targets = std::vector<Occupant>;
    EXPECT_EQ(WholeLaneTargets(board, Direction::Left), (Targets{1, 2, 3}));  // one on its way counts
    EXPECT_TRUE(WholeLaneTargets(board, Direction::Down).empty());            // no such lane
    // The radius is exclusive: at 2, occupant 4 on tile 2 is spared, and only tiles 0 and 1 are
    // struck.
    EXPECT_EQ(StompTargets(board, 2), (Targets{1, 2}));
    EXPECT_EQ(StompTargets(board, 2.5f), (Targets{4, 1, 2}));  // tile 2 lies nearer than 2.5; lanes go up first
    // Counting starts at tile 0, so the even tiles are struck: 2 on the up lane, 0 and 4 on the
    // left. The reserved tile 4 counts as taken.
    EXPECT_EQ(EverySecondTileTargets(board), (Targets{4, 1, 3}));
    // The aimed lane's targets come before those of the way back. A reach of 4 covers tiles 0 to
    // 3, so occupant 5 on tile 3 is struck and occupant 3 on tile 4 is not.
    EXPECT_EQ(HatTrickTargets(board, Direction::Right, Direction::Left, 4), (Targets{5, 1, 2}));
    EXPECT_EQ(HatTrickTargets(board, Direction::Left, Direction::Left, 4), (Targets{1, 2}));  // back along its own
}

// The way back leads along a crossing lane, never the opposite one: with only Left and Right laid,
// a hat aimed left comes back along Left.
TEST(HatTrick, FliesOnlyAlongLanesThatExist) {
    engine::RandomStream random(11);
    const struct {
        std::initializer_list<Direction> lanes;
        Direction aimed;
        std::set<Direction> secondaries;  // empty: no hat flies
    } cases[] = {
        {{Direction::Up, Direction::Left, Direction::Right}, Direction::Up, {Direction::Left, Direction::Right}},
        {{Direction::Left, Direction::Up, Direction::Down}, Direction::Left, {Direction::Up, Direction::Down}},
        {{Direction::Left, Direction::Down}, Direction::Left, {Direction::Down}},
        {{Direction::Left, Direction::Right}, Direction::Left, {Direction::Left}},
        {{Direction::Left}, Direction::Up, {}},
    };
    for (const auto& c : cases) {
        Board board = Lay(c.lanes);
        std::set<Direction> secondaries;
        // The choice is random, so many draws are gathered in a set, which must end up with each
        // allowed lane and no other. The fixed seed repeats the same draws in each run.
        for (int i = 0; i < 50; ++i) {
            const auto lanes = ChooseHatTrickLanes(board, c.aimed, random);
            if (!lanes) continue;
            EXPECT_EQ(lanes->primary, c.aimed);
            secondaries.insert(lanes->secondary);
        }
        EXPECT_EQ(secondaries, c.secondaries) << "aimed " << static_cast<int>(c.aimed);
    }
}

/// Steps a hat on until it is home, and answers the number of steps; -1 when it never arrives.
int FlyHome(HatFlight& hat, float step, bool& turned) {
    // The cap ends the loop for a hat that never gets home; the longest flight tested takes 160
    // steps. The flag is only ever raised here, so the caller must pass it in as false.
    for (int steps = 1; steps <= 1000; ++steps) {
        if (hat.Step(step)) return steps;
        turned = turned || hat.returning();
    }
    return -1;
}

// Each leg is 5 long and a step covers speed times step. At 30 and 0.1 that is about 3, so the
// second step passes the goal, making 4 for both legs. At 100 and 1 a single step could cover both
// legs, yet it ends only the first, so the flight takes 2.
TEST(HatTrick, EndsEachLegOnReachingOrPassingItsGoal) {
    const struct {
        float speed, step;
        int steps;
    } cases[] = {{1, 0.5f, 20}, {1, 0.0625f, 160}, {30, 0.1f, 4}, {100, 1, 2}};
    for (auto [speed, step, steps] : cases) {
        HatFlight hat({-5, 0}, {0, 5}, speed);
        bool turned = false;
        EXPECT_EQ(FlyHome(hat, step, turned), steps) << "speed " << speed << ", step " << step;
        EXPECT_TRUE(turned);
        EXPECT_EQ(hat.position(), engine::Vec2::Zero);
        EXPECT_TRUE(hat.Step(step)) << "it stays home";
    }
}

// Two steps of 2.5 reach the centre, and the second also moves the hat to the far end of the other
// lane without starting it home. The last step then covers 1, from -5 to -4.
TEST(HatTrick, JumpsToTheOtherLanesEndAtTheTurn) {
    HatFlight hat({-5, 0}, {0, -5}, 10);
    hat.Step(0.25f);
    EXPECT_EQ(hat.position(), (engine::Vec2{-2.5f, 0}));
    hat.Step(0.25f);
    EXPECT_TRUE(hat.returning());
    EXPECT_EQ(hat.position(), (engine::Vec2{0, -5}));
    hat.Step(0.1f);
    EXPECT_FLOAT_EQ(hat.position().y, -4);
}

}  // namespace
}  // namespace Wobbletons

namespace Wobbletons {
namespace {

// Hold answers the lanes that were free until then, Release those that no hat holds any more. The
// up lane is held twice after the second call, so it takes both releases to open it.
TEST(HatTrick, OpensALaneOnlyWhenNoHatInTheAirStillFliesAlongIt) {
    using enum Direction;
    using Lanes = std::vector<Direction>;
    HatLaneHolds holds;
    EXPECT_EQ(holds.Hold({Left, Up}), (Lanes{Left, Up}));
    EXPECT_EQ(holds.Hold({Right, Up}), (Lanes{Right}));   // a second aim while the first hat flies
    EXPECT_EQ(holds.Release({Left, Up}), (Lanes{Left}));  // the up lane still has a hat on it
    EXPECT_EQ(holds.Release({Right, Up}), (Lanes{Right, Up}));
    EXPECT_TRUE(holds.Release({Right, Up}).empty());  // nothing held: nothing to open

    // With no crossing lane the hat comes back along the aimed one, which it holds once.
    EXPECT_EQ(holds.Hold({Down, Down}), (Lanes{Down}));
    EXPECT_EQ(holds.Release({Down, Down}), (Lanes{Down}));
}

// The order is not simply the opposite lane first: from Left, the opposite lane comes last. It
// matters when two enemies stand equally near.
TEST(Lasso, LooksAlongTheOtherLanesInItsOwnOrder) {
    using enum Direction;
    const struct {
        Direction aimed;
        std::array<Direction, 3> order;
    } cases[] = {
        {Up, {Down, Left, Right}}, {Down, {Up, Left, Right}}, {Left, {Down, Up, Right}}, {Right, {Down, Left, Up}}};
    for (auto [aimed, order] : cases) EXPECT_EQ(LassoCandidates(aimed), order) << static_cast<int>(aimed);
}

TEST(Lasso, CatchesTheNearestAndThrowsItAtTheNearestElsewhere) {
    using enum Direction;
    const struct {
        const char* name;
        std::vector<std::pair<Direction, int>> enemies;  // the first stands on the aimed lane, Left
        std::optional<std::pair<Direction, int>> caught, thrownAt;
    } cases[] = {
        {"nearest on each lane", {{Left, 3}, {Left, 1}, {Up, 4}, {Down, 2}, {Right, 1}}, {{Left, 1}}, {{Right, 1}}},
        {"a tie goes to the lane looked along first", {{Left, 0}, {Up, 2}, {Down, 2}}, {{Left, 0}}, {{Down, 2}}},
        {"nobody to throw it at", {{Left, 5}}, {{Left, 5}}, std::nullopt},
        {"nobody on the aimed lane", {{Up, 1}}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        Board board;
        for (Direction direction : kDirections) board.Add({direction, 8, 1, 1});
        Occupant next = 1;
        // The enemies only reserve their tiles, so the lasso must also find those still on their
        // way.
        for (auto [direction, tile] : c.enemies) board.LaneOf(direction)->ReserveOccupancy(tile, next++);

        const auto aim = AimLasso(board, Left);
        // This must stop the test, as the lines below read both optionals and only a missing aim
        // is skipped.
        ASSERT_EQ(aim.has_value(), c.caught.has_value()) << c.name;
        if (!aim) continue;
        EXPECT_EQ(std::pair(*aim->caught.lane, aim->caught.tile), *c.caught) << c.name;
        ASSERT_EQ(aim->thrownAt.has_value(), c.thrownAt.has_value()) << c.name;
        if (aim->thrownAt) EXPECT_EQ(std::pair(*aim->thrownAt->lane, aim->thrownAt->tile), *c.thrownAt) << c.name;
    }

    Board board;
    board.Add({Left, 8, 1, 1});
    // Tiles count from 0, so tile 6 is the seventh. The lane is long enough to hold it, which
    // leaves the reach as the reason for no catch; tile 5 is still caught above.
    board.LaneOf(Left)->ReserveOccupancy(6, 1);
    EXPECT_FALSE(AimLasso(board, Left)) << "the sixth tile is the last in reach";
    EXPECT_FALSE(AimLasso(board, Up)) << "no lane";
}

}  // namespace
}  // namespace Wobbletons
