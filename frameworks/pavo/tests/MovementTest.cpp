/*
 * Steps linear and parabolic movements by hand and compares exact positions, callbacks and end
 * states. Time passes for a move only through the argument of `Update`. The linear cases cover how
 * a move ends, pauses and replaces bad arguments; the parabola is also released from inside its
 * own end callback.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/movement/LinearMovement.h"
#include "frameworks/pavo/movement/ParametricParabolicMovement.h"
#include "platform/core/Owned.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

using engine::Vec2;

struct Movements : testing::Test, rig::TestEngine {
    engine::Object owner;
};

TEST_F(Movements, LinearMovesEndRestartOrTurn) {
    const struct {
        bool loop, reversible;
        std::vector<float> xs;
        std::string calls;
    } cases[] = {
        {false, false, {3, 6, 9, 10, 10}, "E"},
        {true, false, {3, 6, 9, 0, 3}, "c"},
        {true, true, {3, 6, 9, 10, 7, 4, 1, 0, 3, 6, 9, 10}, "ccc"},
    };
    // At speed 1, `Update(3)` covers 3 of the 10 units. From 9, a plain loop jumps to 0 and drops
    // the 2 units left over, while a reversible one stops at 10 and turns on the next update,
    // calling back at both ends.
    for (const auto& [loop, reversible, xs, expectedCalls] : cases) {
        std::string calls;
        LinearMovement move(0, 0, 1, false, loop, reversible);
        move.SetEndCallback({owner, [&] { calls += "E"; }});
        move.SetCycleCallback({owner, [&] { calls += "c"; }});
        move.GotoPosition(10, 0);
        for (float x : xs) {
            move.Update(3);
            EXPECT_EQ(move.GetX(), x);
        }
        EXPECT_EQ(calls, expectedCalls);
        EXPECT_EQ(move.MovementDone(), !loop);
        EXPECT_EQ(move.ResetPosition(1, 1), !loop);
    }
}

TEST_F(Movements, ResumingActsOnlyOnAPausedMove) {
    LinearMovement move(0, 0, 5);
    // The way is 10 long, so an update of 1 at speed 5 gets halfway, to (-3, 4). The update made
    // while paused adds nothing.
    move.GotoPosition(-6, 8);
    move.SetPause(false);
    move.Update(1);
    move.SetPause(true);
    move.Update(1);
    EXPECT_EQ((Vec2{move.GetX(), move.GetY()}), (Vec2{-3, 4}));

    move.SetPause(false);
    move.Update(2);
    EXPECT_TRUE(move.MovementDone());
    move.SetPause(false);
    EXPECT_FALSE(move.IsMovement());
}

TEST_F(Movements, BadArgumentsAreReportedAndReplaced) {
    LinearMovement move(1, 0, 0.00001f);
    EXPECT_TRUE(log.Has("is < than MIN_SPEED"));
    EXPECT_EQ(move.Speed(), 0.1f);

    move.GotoPosition(1, 0);
    EXPECT_TRUE(move.MovementDone());

    log.ExpectError("gotoPosition2: dist -5");
    // The distance counts as 5, so the move ends at 1 + 5 = 6. At the replaced speed of 0.1, an
    // update of 100 could cover 10.
    move.GotoRadialPoint(-5, 0);
    move.Update(100);
    EXPECT_EQ(move.GetX(), 6);
}

TEST_F(Movements, ParabolaPeaksHalfwayAndMayBeDroppedOnLanding) {
    auto gem = engine::MakeOwned<ParametricParabolicMovement>(0, 0, 100, 0, 0.1f, 0.5f);
    std::vector<Vec2> path;
    gem->endCallback = {owner, [&](ParametricParabolicMovement& landed) {
                            landed.Free();
                            gem.Reset();
                        }};
    // The landing update empties `gem`, which ends the loop, so the last point has to be read
    // through `flying`.
    for (const engine::Ref flying = gem.ref(); gem;) {
        flying->Update(25);
        path.push_back({flying->x(), flying->y()});
    }
    EXPECT_THAT(path, testing::ElementsAre(Vec2{0, 0}, Vec2{25, -93}, Vec2{50, -125}, Vec2{75, -93}, Vec2{100, 0}));
}

}  // namespace
}  // namespace Pavo
