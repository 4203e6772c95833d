/*
 * Checks the rules of the party minigames mostly without their scenes: plain functions and small
 * state machines get fixed frame lengths and scripted draws in place of chance, and their results
 * are compared with tables of cases. A state machine is driven in the order play would drive it,
 * such as press, step and release, and a case often relies on the state the one before it left. A
 * smaller group starts a test engine, where oversized counts from the content must be refused
 * before they cost memory. Frame lengths are often binary fractions such as 0.125 or 0.25, which
 * add up without rounding, so the frame of an event can be compared exactly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppResources.h"
#include "games/party/PavoProfile.h"
#include "games/party/Register.h"
#include "games/party/core/GameBundles.h"
#include "games/party/core/Global.h"
#include "games/party/minigames/bakery/BakeryDashParams.h"
#include "games/party/minigames/bakery/BakeryRules.h"
#include "games/party/minigames/balloon/BalloonBot.h"
#include "games/party/minigames/balloon/BalloonPump.h"
#include "games/party/minigames/bumpercups/BumperCupsMinigame.h"
#include "games/party/minigames/bumpercups/BumperCupsRules.h"
#include "games/party/minigames/common/TopScore.h"
#include "games/party/minigames/countreact/CountReactRules.h"
#include "games/party/minigames/dive/DiveRules.h"
#include "games/party/minigames/fishing/FishingTaps.h"
#include "games/party/minigames/gates/CloseGatesMinigame.h"
#include "games/party/minigames/gates/GateCounts.h"
#include "games/party/minigames/gemroulette/CannonAim.h"
#include "games/party/minigames/gemroulette/CannonRing.h"
#include "games/party/minigames/gemshop/HopRules.h"
#include "games/party/minigames/gemshop/LightingGemsHopBoard.h"
#include "games/party/minigames/gemshop/Lightning.h"
#include "games/party/minigames/kayak/KayakStrokes.h"
#include "games/party/minigames/moonstruck/MoonstruckPlaces.h"
#include "games/party/minigames/moonstruck/MoonstruckRules.h"
#include "games/party/minigames/obstacle/ObstacleBot.h"
#include "games/party/minigames/pizza/PizzaRules.h"
#include "games/party/minigames/rollingballs/RollingBallsBall.h"
#include "games/party/minigames/rollingballs/RollingBallsRules.h"
#include "games/party/minigames/shell/ShellRules.h"
#include "games/party/minigames/zpw/ZPWRules.h"
#include "platform/assets/BundleLoad.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Bundle.h"
#include "tools/content/Node.h"

namespace QEL {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Winners are slots and points are scores. For 3, 5, 1, 5 the slots 1 and 3 share the win, while
// points keep one copy of each score in the order of first appearance: 3, 5, 1. Four zeros make
// everyone a winner with the single score 0, and no scores at all give two empty lists.
TEST(PartyTopScore, EveryHighestScoreWinsAndPointsAreDistinct) {
    const struct {
        std::vector<int> scores, winners, points;
    } cases[] = {
        {{3, 5, 1, 5}, {1, 3}, {3, 5, 1}},
        {{0, 0, 0, 0}, {0, 1, 2, 3}, {0}},
        {{9, 2, 2, 7}, {0}, {9, 2, 7}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        const auto result = ResolveTopScore(c.scores);
        EXPECT_THAT(result.winners, ElementsAreArray(c.winners));
        EXPECT_THAT(result.points, ElementsAreArray(c.points));
    }
}

TEST(PartyShell, FindsTheTablePositionAndThePickedShell) {
    for (const auto& [x, position] :
         std::array<std::pair<float, int>, 5>{{{-3.75f, 0}, {-1.25f, 1}, {1.25f, 2}, {3.75f, 3}, {1.1f, 2}}})
        EXPECT_EQ(Shell::TablePositionAt(x), position) << x;

    // Shell identities 0 to 3, after swaps that left them in another order on the table.
    const std::array<float, 4> shells{1.25f, -3.75f, 3.75f, -1.25f};
    // The result is the shell's identity, its index in the array, not its position on the table:
    // the shell at the far left, -3.75, is number 1.
    EXPECT_EQ(Shell::PickedShell(shells, -3.75f), 1);
    // The arrow need not stand exactly on a shell: 3.5 is 0.25 away from shell 2 and still picks
    // it, while 0 in the next check is 1.25 away from the two nearest and picks none.
    EXPECT_EQ(Shell::PickedShell(shells, 3.5f), 2);
    EXPECT_EQ(Shell::PickedShell(shells, 0), -1);  // mid-swing, nothing under the arrow
}

// The aim is compared with the win chance of 0.25, the chance itself included, so 0.25 wins and
// 0.26 does not. Taps are four for each full turn plus the target position: one turn to position 2
// is 4 + 2 = 6, three turns to position 3 are 12 + 3 = 15. A request for 7 turns is cut to 3,
// which gives 12 + 1 = 13 taps.
TEST(PartyShell, ABotAimsAtTheShellThatHidesItsTokenWhenPickingBegins) {
    const Shell::ShellAITuning tuning;  // winChance 0.25, 1 to 3 extra turns
    const struct {
        int own;
        double aim;
        int other, cycles;
        bool winner;
        int target, taps;
    } cases[] = {
        // Aiming right follows the token's shell wherever the swaps left it, not the bot's slot.
        {2, 0.25, 0, 1, true, 2, 6},
        {3, 0.10, 1, 3, true, 3, 15},
        // Otherwise one of the three other positions.
        {2, 0.26, 0, 1, false, 0, 4},
        {2, 0.90, 1, 2, false, 1, 9},
        {2, 0.90, 2, 1, false, 3, 7},
        {0, 0.90, 0, 1, false, 1, 5},
        // Turns outside the tuning's bounds are held to them.
        {1, 0.00, 0, 7, true, 1, 13},
    };
    // On a miss, the third number counts through the positions that remain once the bot's own is
    // left out. With own 2 they are 0, 1 and 3, so the number 2 gives position 3; with own 0 the
    // number 0 gives position 1. A miss can therefore never land on the right shell by accident,
    // which the last check in the loop holds for each case.
    for (const auto& c : cases) {
        const auto plan = Shell::PlanShellBot(tuning, c.own, c.aim, c.other, c.cycles);
        EXPECT_EQ(plan.winner, c.winner) << c.own << " " << c.aim;
        EXPECT_EQ(plan.target, c.target) << c.own << " " << c.aim;
        EXPECT_EQ(plan.taps, c.taps) << c.own << " " << c.aim;
        EXPECT_NE(plan.winner, plan.target != c.own);
    }
}

// The wait is r times taps over 10, with half a second added when that is 0.5 or less. Ten taps at
// 0.9 stay at 0.9; at 0.5 they become 1.0, because the bound itself is raised too. Four taps at
// 0.99 give 0.396 and so 0.896, and twenty at 0.3 give 0.6 unchanged.
TEST(PartyShell, ABotWaitsMoreThanHalfASecondBetweenTaps) {
    const struct {
        int taps;
        double r, wait;
    } cases[] = {{10, 0.9, 0.9}, {10, 0.5, 1.0}, {10, 0.0, 0.5}, {20, 0.3, 0.6}, {4, 0.99, 0.896}};
    for (const auto& [taps, r, wait] : cases) EXPECT_DOUBLE_EQ(Shell::NextShellTapWait(taps, r), wait) << taps << r;
}

// Token i lies under shell tokenShell[i]. With 3 as the last first, the shell of token 0 is
// chosen, number 2, for one human as for two. With 0 as the last first, two humans lead to the
// shell of token 1, number 0, while with one human the random value 1 is taken.
TEST(PartyShell, SwapsTheHumansTokensMostOften) {
    const std::array<int, 4> tokenShell{2, 0, 3, 1};
    const struct {
        int humans, lastFirst, random, first;
    } firsts[] = {{1, 3, 1, 2}, {2, 3, 1, 2}, {1, 0, 1, 1}, {2, 0, 3, 0}};
    for (const auto& [humans, lastFirst, random, first] : firsts)
        EXPECT_EQ(Shell::FirstShellToSwap(humans, lastFirst, tokenShell, random), first) << humans << " " << lastFirst;

    const struct {
        int first, lastSecond;
        std::array<double, 4> draws;
        std::vector<int> candidates;
    } seconds[] = {
        {0, 2, {0.9, 0.9, 0.29, 0.9}, {1, 3}},  // the last second shell drawn below 0.3 sits out
        {0, 2, {0.9, 0.9, 0.3, 0.9}, {1, 2, 3}},
        {2, 2, {0.0, 0.0, 0.0, 0.0}, {0, 1, 3}},
    };
    // A draw matters for the last second shell alone. In the third case all draws are 0, yet 0, 1
    // and 3 stay candidates, because the last second shell is 2, which is already left out as the
    // first. The bound is strict: 0.29 removes the shell and 0.3 keeps it.
    for (const auto& c : seconds)
        EXPECT_EQ(Shell::SecondShellCandidates(c.first, c.lastSecond, c.draws), c.candidates) << c.first;
}

TEST(PartyGemRoulette, AimsAcrossTheRingAndReadsAFullTurnAsZero) {
    std::vector<int> ring;
    // Cannon i stands at i times 30 degrees, so 120 is cannon 4 and 330 is cannon 11. The list
    // ends at 330 and holds no 360, which is why a full turn has to be read as 0 before the
    // search; otherwise a ball aimed there would find no cannon.
    for (int angle = 0; angle < 360; angle += 30) ring.push_back(angle);
    const struct {
        float rotation, euler;
        int angle, cannon;
    } cases[] = {
        {0, 0, 120, 4},     {7.4f, 30, 150, 5},  // 7.4 rounds to 0
        {22.5f, 0, 150, 5},                      // 22.5 rounds to 30 (halves to even: 1.5 → 2), then 150
        {40, 200, 0, 0},                         // 360 mod 360
        {20, 215, 0, 0},                         // 355 rounds up to a full turn: the cannon at 0
        {10, 220, 0, 0},                         // 345, halfway, to even: 360, the cannon at 0
        {0, 200, 330, 11},  {0, -150, -30, -1},  // a negative remainder matches no cannon
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GemRoulette::TargetAngle(c.rotation, c.euler), c.angle) << c.rotation << " " << c.euler;
        // The cannon is searched by the exact angle, so an angle that is off the list gives -1
        // rather than a neighbour. Callers have to be ready for that result: a rotation of 0 with
        // -150 gives -30 and no cannon.
        EXPECT_EQ(GemRoulette::CannonAtAngle(ring, c.rotation, c.euler), c.cannon) << c.rotation << " " << c.euler;
    }
}

using Balloon::BalloonPump;
using Release = BalloonPump::Release;
using Warning = BalloonPump::Warning;

// Presses, steps until the hold is as long as asked, then lets go. The press result is not looked
// at, so the pump must not be waiting when this is called. A burst is returned directly, without a
// release, because the pump has already ended that hold by itself.
Release HoldFor(BalloonPump& pump, float seconds, float frame = 0.05f) {
    bool burst = false;
    pump.Press();
    // The small margin absorbs the rounding of the summed frames: twenty frames of 0.05 may add up
    // to a hair under 1, and without the margin a twenty-first frame would be held and could
    // change the points.
    for (float held = 0; held + 1e-4f < seconds && !burst; held += frame) pump.Step(frame, burst);
    return burst ? Release::Burst : pump.OnRelease();
}

// Runs out the pause after a release, which passes by stepping alone. A balloon is not held
// meanwhile, so the burst flag is only there to satisfy the call. Needed between two holds, since
// a press during the pause is refused.
void WaitForNextBalloon(BalloonPump& pump) {
    bool burst = false;
    while (pump.Waiting()) pump.Step(0.1f, burst);
}

// Points grow in proportion to the time held, with 98 points at 2.9 seconds, and the fraction is
// dropped: one second is 98 / 2.9 = 33.79 and gives 33, two seconds are 67.59 and give 67.
TEST(PartyBalloon, ScoresTheHeldTime) {
    const Balloon::BalloonTuning tuning;
    const struct {
        float held;
        int points;
    } cases[] = {{0.1f, 3}, {1, 33}, {2, 67}, {2.9f, 98}};
    for (const auto& [held, points] : cases) EXPECT_EQ(Balloon::BalloonPoints(tuning, held), points) << held;

    BalloonPump pump(tuning);
    EXPECT_EQ(HoldFor(pump, 1), Release::Scored);
    EXPECT_EQ(pump.ScoreToAdd(), 33);
    EXPECT_TRUE(pump.Waiting());
    EXPECT_FALSE(pump.Press()) << "a press during the wait is ignored";
    WaitForNextBalloon(pump);
    EXPECT_EQ(HoldFor(pump, 2), Release::Scored);
    // The second hold's points are in the score as soon as its release is counted, with no wait
    // for the next balloon in between.
    EXPECT_EQ(pump.Score(), 33 + 67);
}

TEST(PartyBalloon, WarnsTwiceAndBurstsAtTheLongestHold) {
    Balloon::BalloonTuning tuning;
    tuning.scoreExploded = -5;
    BalloonPump pump(tuning);
    ASSERT_TRUE(pump.Press());
    std::vector<std::pair<int, Warning>> warnings;
    bool burst = false;
    for (int frame = 1; frame <= 40 && !burst; ++frame) {
        const Warning warning = pump.Step(0.125f, burst);
        if (warning != Warning::None) warnings.emplace_back(frame, warning);
        // The check sits inside the loop because the loop ends with the burst, and the frame
        // number is gone after it.
        if (burst) {
            EXPECT_EQ(frame, 24);
        }
    }
    EXPECT_TRUE(burst);
    EXPECT_THAT(warnings, ElementsAre(std::pair{12, Warning::First}, std::pair{20, Warning::Second}));
    EXPECT_EQ(pump.Score(), -5);
    EXPECT_FALSE(pump.Holding());
    EXPECT_EQ(pump.OnRelease(), Release::Ignored) << "the finger lifted after the burst spends nothing more";
}

// With no step between press and release no time has been held, so there is nothing to score and
// no pause to wait out. The hundred frames that follow make 5 seconds, well past the 3 at which a
// held balloon bursts; a hold left open by mistake would show up here as a burst.
TEST(PartyBalloon, AReleaseInThePressFrameEndsTheHoldAndSpendsNothing) {
    const Balloon::BalloonTuning tuning;
    BalloonPump pump(tuning);
    ASSERT_TRUE(pump.Press());
    EXPECT_EQ(pump.OnRelease(), Release::Ignored);
    EXPECT_FALSE(pump.Holding());
    EXPECT_FALSE(pump.Waiting());
    bool burst = false;
    for (int frame = 0; frame < 100; ++frame) pump.Step(0.05f, burst);
    EXPECT_FALSE(burst) << "the balloon must not inflate on its own";
    EXPECT_EQ(pump.TimeHolding(), 0);
}

// A hold too short to score still costs the pause, but its time is not cleared. The next press
// goes on from 0.05 and reaches 0.1 seconds after another 0.05, which is 98 × 0.1 / 2.9 = 3.38 and
// so 3 points, although neither press would have scored that much alone.
TEST(PartyBalloon, AShortReleaseTurnsTheMachineAndKeepsItsTime) {
    const Balloon::BalloonTuning tuning;
    BalloonPump pump(tuning);
    EXPECT_EQ(HoldFor(pump, 0.05f), Release::Short);
    EXPECT_TRUE(pump.Waiting());
    EXPECT_EQ(pump.Score(), 0);
    EXPECT_FLOAT_EQ(pump.TimeHolding(), 0.05f);
    WaitForNextBalloon(pump);
    EXPECT_EQ(HoldFor(pump, 0.05f), Release::Scored) << "the short time carries over into the next press";
    EXPECT_EQ(pump.ScoreToAdd(), 3);
}

}  // namespace
}  // namespace QEL

namespace QEL::GemsHop {
namespace {

using testing::ElementsAre;

// Keeps the directions in the order the board offers them and drops the platforms, so that a
// comparison also checks the order.
std::vector<Direction> Directions(const std::vector<HopBoard::Target>& targets) {
    std::vector<Direction> out;
    for (const auto& t : targets) out.push_back(t.direction);
    return out;
}

// The order is down, left, up, right, whatever is missing from it: down and up change z by one,
// left and right change x by one. At a corner the neighbours off the board drop out, so (0, 0)
// offers up and right. Platform (4, 0) shows that the order holds with gaps, left before up.
TEST(PartyGemsHop, OffersTheFreeNeighboursInArrowOrder) {
    HopBoard board(5, 5);
    const struct {
        Platform at;
        std::vector<Direction> free;
    } cases[] = {
        {{0, 0}, {UP, RIGHT}},
        {{4, 4}, {DOWN, LEFT}},
        {{2, 2}, {DOWN, LEFT, UP, RIGHT}},
        {{4, 0}, {LEFT, UP}},
    };
    for (const auto& c : cases) EXPECT_EQ(Directions(board.FreeNeighbours(c.at)), c.free) << c.at.x << "," << c.at.z;

    // From (2, 2), platform (2, 1) is the one below and (3, 2) the one to the right, so left and
    // up are what remains.
    board.SetTaken({2, 1}, true);
    board.SetTaken({3, 2}, true);
    EXPECT_THAT(Directions(board.FreeNeighbours({2, 2})), ElementsAre(LEFT, UP));
}

// Follows one set of arrows through a changing neighbourhood, so the steps depend on each other.
// SetTargets has to be called again after the board changes, because the arrows work on the list
// they were given and do not watch the board.
TEST(PartyGemsHop, KeepsTheLightOnAFreeDirectionAndLightsNothingWhenBoxedIn) {
    HopBoard board(5, 5);
    HopArrows arrows;
    // With nothing lit before, the first free direction in arrow order lights up: down. Two
    // advances then go by way of left to up.
    arrows.SetTargets(board.FreeNeighbours({2, 2}));
    EXPECT_EQ(arrows.Lit(), DOWN);
    arrows.Advance();
    arrows.Advance();
    EXPECT_EQ(arrows.Lit(), UP);

    // Another player lands on the left: the lit direction stays lit.
    board.SetTaken({1, 2}, true);
    arrows.SetTargets(board.FreeNeighbours({2, 2}));
    // The light is kept by direction and not by its place in the list. The free list is now down,
    // up, right, so the third place, where the light stood, would be right.
    EXPECT_EQ(arrows.Lit(), UP);
    EXPECT_EQ(arrows.PressTarget(), (Platform{2, 3}));

    // Up is taken now: the light goes on to the next free arrow, right.
    board.SetTaken({2, 3}, true);
    arrows.SetTargets(board.FreeNeighbours({2, 2}));
    EXPECT_EQ(arrows.Lit(), RIGHT);

    // Boxed in: nothing lit, the light does not move and a press has nowhere to go.
    board.SetTaken({3, 2}, true);
    board.SetTaken({2, 1}, true);
    arrows.SetTargets(board.FreeNeighbours({2, 2}));
    arrows.Advance();
    // Nothing is lit, but the arrows still remember where the light last was, which the wrap round
    // to down further on relies on.
    EXPECT_EQ(arrows.Lit(), std::nullopt);
    EXPECT_EQ(arrows.PressTarget(), std::nullopt);
    EXPECT_FALSE(LeadsToGem(DOWN, arrows.Lit())) << "nothing lit leads nowhere";

    // Down frees up: from the arrow lit last (right) the light wraps round to down.
    board.SetTaken({2, 1}, false);
    arrows.SetTargets(board.FreeNeighbours({2, 2}));
    EXPECT_EQ(arrows.Lit(), DOWN);
    EXPECT_TRUE(LeadsToGem(DOWN, arrows.Lit()));
    // -1 is what the search for the nearest gem gives when it has no direction, and it must not
    // pass for a lit arrow.
    EXPECT_FALSE(LeadsToGem(-1, arrows.Lit()));
}

// With gems at (4, 4) and (2, 1), the second is nearer to (2, 2), so the answer is down. For a gem
// off both axes the way along x is taken first: (4, 4) alone means right. Among gems at the same
// distance the last in the list wins, so the order of the list matters. No gem, or one under the
// player's own feet, gives -1.
TEST(PartyGemsHop, HeadsForTheNearestGemAlongXFirst) {
    const struct {
        Platform from;
        std::vector<Platform> gems;
        int direction;
    } cases[] = {
        {{2, 2}, {{2, 3}}, UP},    {{2, 2}, {{4, 4}, {2, 1}}, DOWN},
        {{2, 2}, {{4, 4}}, RIGHT},                                    // diagonal: along x first
        {{2, 2}, {{0, 0}}, LEFT},  {{2, 2}, {{3, 2}, {1, 2}}, LEFT},  // same distance: the later gem
        {{2, 2}, {{2, 2}}, -1},                                       // standing on it
        {{2, 2}, {}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(DirectionToNearestGem(c.from, c.gems, -1), c.direction);
}

TEST(PartyGemsHop, AnIdlePlayerCallsAStrikeAndTheLightMovesOnByTheClock) {
    HopClock clock(1, 0.5f);  // 1 s idle, the light every 0.5 s; frames of 0.25 s
    std::vector<int> strikes, lights;
    for (int frame = 1; frame <= 12; ++frame) {
        const auto tick = clock.Step(0.25f);
        if (tick.strike) strikes.push_back(frame);
        if (tick.moveLight) lights.push_back(frame);
    }
    // The idle second takes four frames of 0.25 to run out, and the strike falls in the frame
    // after it, the fifth. The count then starts afresh, so the next comes in the tenth.
    EXPECT_THAT(strikes, ElementsAre(5, 10));
    // The light's clock has already run out when it starts, so it moves in the very first frame.
    // After that two frames use up the half second and the third moves the light, hence the
    // distance of three frames.
    EXPECT_THAT(lights, ElementsAre(1, 4, 7, 10));

    // A player that keeps hopping never strikes itself, and the light stays a full period after each landing.
    HopClock hopper(1, 0.5f);
    strikes.clear();
    lights.clear();
    for (int frame = 1; frame <= 12; ++frame) {
        const auto tick = hopper.Step(0.25f);
        if (tick.strike) strikes.push_back(frame);
        if (tick.moveLight) lights.push_back(frame);
        // Landing every second frame restarts both clocks. The idle time never gets past half a
        // second, and the light's half second has just run down in the landing frame when it is
        // set back, so the frame that would move it never comes.
        if (frame % 2 == 0) hopper.Landed();
    }
    EXPECT_TRUE(strikes.empty());
    EXPECT_THAT(lights, ElementsAre(1));
}

TEST(PartyGemsHop, AMovedGemTakesItsCandidateOrTheFirstFreeNeighbourOrElseTheCandidate) {
    HopBoard board(5, 5);
    board.SetTaken({2, 2}, true);
    board.SetTaken({0, 0}, true);
    board.SetWithGem({1, 1}, true);  // where the gem lies now
    board.SetWithGem({3, 3}, true);  // another gem
    const struct {
        Platform candidate, landing;
    } cases[] = {
        {{0, 2}, {0, 2}},  // free, and not where it lies: straight there
        {{1, 1}, {1, 0}},  // its own platform: the neighbour below
        {{2, 2}, {2, 1}},  // a player's: below is free
        {{3, 3}, {3, 2}},  // another gem's
        {{0, 0}, {0, 1}},  // a player's in the corner: the four neighbours off the board are passed over
    };
    // Taken by a player and holding a gem block a platform alike. The gem's present place is also
    // passed over as a candidate, so a gem told to move does not stay put while a neighbour is
    // free: from (1, 1) with candidate (1, 1) it goes to (1, 0).
    for (const auto& [candidate, landing] : cases)
        EXPECT_EQ(GemLanding(board, candidate, {1, 1}), landing) << candidate.x << ", " << candidate.z;

    // With the candidate and every neighbour blocked, the candidate stands.
    HopBoard full(2, 2);
    // Every platform of the small board is taken, so no search can succeed and the fallback has to
    // give an answer. It is the candidate itself, although it is taken; the caller gets a platform
    // in all these cases and not an empty result.
    for (const Platform p : {Platform{0, 0}, Platform{0, 1}, Platform{1, 0}, Platform{1, 1}}) full.SetTaken(p, true);
    EXPECT_EQ(GemLanding(full, {1, 1}, {0, 0}), (Platform{1, 1}));
    // A candidate off a small board leaves the gem where it lies.
    EXPECT_EQ(GemLanding(full, {2, 2}, {0, 0}), (Platform{0, 0}));
}

// The first argument is the platform hopped from, which is absent until a hop has been made.
// Without it the present platform is the answer, so a player touched at the start stays where it
// is.
TEST(PartyGemsHop, ATouchedPlayerHopsBackOrStaysBeforeItsFirstHop) {
    EXPECT_EQ(BounceTarget(Platform{1, 0}, {2, 0}), (Platform{1, 0}));
    EXPECT_EQ(BounceTarget(std::nullopt, {0, 0}), (Platform{0, 0}));
}

// Each side is bounded by itself. A bound on the product alone would not do: 65536 times 65536 is
// 2 to the power of 32, which wraps to 0 in 32-bit arithmetic and would look like an empty board.
// A refusal is logged and not thrown, so the component still exists and simply has nothing at (2,
// 1).
TEST(PartyGemsHop, ABoardOfSidesThatNoSceneHoldsIsRefusedBeforeItTakesItsMemory) {
    rig::TestEngine engine;
    const struct {
        int columns, rows;
        std::string refusal;  ///< Empty for a board that is read.
    } cases[] = {{5, 5, ""},
                 {65'536, 65'536, "columns is 65536, outside 0 to 32"},
                 {3, 2'000'000'000, "rows is 2000000000, outside 0 to 32"}};
    for (const auto& [columns, rows, refusal] : cases) {
        if (!refusal.empty()) engine.log.ExpectError(refusal);
        engine::SceneObject& holder = engine::SceneObject::Create("Board");
        // The whole creation is measured, with the sides set in its callback, so that memory taken
        // while the component is set up counts as well.
        const std::size_t growth = rig::HeapGrowthDuring([&] {
            holder.AddComponent<LightingGemsHopPlatformGridGenerator>([&](auto& board) {
                board.columns = columns;
                board.rows = rows;
            });
        });
        EXPECT_LT(growth, 1u << 20) << columns << " by " << rows;
        EXPECT_FALSE(holder.GetComponent<LightingGemsHopPlatformGridGenerator>()->At(2, 1));
        engine::DestroyNow(holder);
    }
}

}  // namespace
}  // namespace QEL::GemsHop

namespace QEL::GemsHop {
namespace {

// The game's 60 seconds fall into thirds with one interval each, and a boundary belongs to the
// slower third: 40 seconds left still means 3, while 39.9 means 2. Times outside 0 to 60 fall back
// to the first interval, so a clock slightly below 0 gives 3 and not 1.
TEST(PartyGemsHopLightning, StrikesMoreOftenAsTheTimeRunsDown) {
    const StrikeTimes times{3, 2, 1};
    const struct {
        float remaining, interval;
    } cases[] = {{60, 3}, {59.9f, 3}, {40, 3}, {39.9f, 2}, {20, 2}, {19.9f, 1}, {0, 1}, {-0.1f, 3}, {61, 3}};
    for (const auto& [remaining, interval] : cases)
        EXPECT_EQ(StrikeInterval(times, remaining, 60), interval) << remaining;
}

// The timer and the pool are separate: the timer starts its next wait whether or not a lightning
// was free. If it waited for the pool, the frames 15 to 30 would be missing here. With 50 of 60
// seconds left the first interval, 0.5, applies throughout.
TEST(PartyGemsHopLightning, ArmsTheNextStrikeEvenWhenEveryLightningIsInUse) {
    const StrikeTimes times{0.5f, 0.25f, 0.125f};
    StrikeTimer timer(0.5f);
    LightningPool pool(2);
    std::vector<int> strikeFrames;
    int skipped = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        if (!timer.Step(times, 0.125f, 50, 60)) continue;
        strikeFrames.push_back(frame);
        if (!pool.Take()) ++skipped;
    }
    // 0.5 s at 0.125 s a frame, then the strike in the frame after: every fifth frame, with none held back.
    EXPECT_THAT(strikeFrames, testing::ElementsAre(5, 10, 15, 20, 25, 30));
    // Six strikes fall due and nothing is given back during the loop, so the pool of two serves
    // the first two and the other four are skipped. Lightning 0 is a real one; what counts as
    // skipped is an empty answer, not the number 0.
    EXPECT_EQ(skipped, 4);
    EXPECT_EQ(pool.Idle(), 0);

    // Strikes that end while the in-use list is walked go back to the pool in turn.
    for (int lightning : pool.InUse()) pool.Recycle(lightning);
    EXPECT_EQ(pool.Idle(), 2);
    EXPECT_TRUE(pool.InUse().empty());
    EXPECT_EQ(pool.Take(), 0) << "the last one back goes out first";
}

}  // namespace
}  // namespace QEL::GemsHop

namespace QEL::Moonstruck {
namespace {

using testing::ElementsAre;

// Slots below the number of humans are human. Scores are listed by slot, while places lists the
// slots from first to last. The last human to arrive closes the game, and is itself ranked by
// depth together with those still under way. In the first case slot 0 arrives second, but with
// depth 1 against 5 and 2 it ends last: bot 2 gets 10 points, slot 1 gets 6, slot 3 gets 3 and
// slot 0 gets 1.
TEST(PartyMoonstruck, GivesPlacesByArrivalAndTheRestByPositionWhenTheLastHumanArrives) {
    const std::array<float, 4> depth{1, 5, 3, 2};
    const struct {
        int humans;
        std::vector<int> arrivals;
        std::array<int, 4> scores, places;
        bool allPlaced;
    } cases[] = {
        // One human: a bot first, then the human closes the places by how far each has come.
        {1, {2, 0}, {1, 6, 10, 3}, {2, 1, 3, 0}, true},
        // Bots arriving in the same step just after the last human take nothing.
        {1, {2, 0, 3, 1}, {1, 6, 10, 3}, {2, 1, 3, 0}, true},
        // Two humans: the first human to arrive takes a place; the second closes them.
        {2, {1, 3, 0}, {1, 10, 3, 6}, {1, 3, 2, 0}, true},
        {2, {1, 1, 3}, {0, 10, 0, 6}, {1, 3, 2, 0}, false},
        // Four humans: every one must arrive; a second arrival of a finished player counts nothing.
        {4, {3, 0, 0, 2, 1}, {6, 1, 3, 10}, {3, 0, 2, 1}, true},
    };
    for (const auto& c : cases) {
        MoonstruckPlaces places({10, 6, 3, 1}, c.humans);
        for (int slot : c.arrivals) places.Arrive(slot, depth);
        EXPECT_EQ(places.scores(), c.scores) << c.humans << " humans, " << c.arrivals.size() << " arrivals";
        EXPECT_EQ(places.places(), c.places) << c.humans << " humans, " << c.arrivals.size() << " arrivals";
        // In the fourth case slot 0, a human, has not arrived. Places then already names four
        // slots, but the two that have not arrived hold no points, so AllPlaced is what tells a
        // final order from an unfinished one.
        EXPECT_EQ(places.AllPlaced(), c.allPlaced);
    }
}

// Placed means that one slot got its place, Closed that this arrival settled all the rest. The
// second arrival of slot 3 and the one of slot 2 after the closing are both ignored, so a caller
// may report arrivals without first checking whether they still count.
TEST(PartyMoonstruck, TellsAPlaceTakenFromTheClosingOfThePlacesAndFromAnArrivalThatCountsNothing) {
    const std::array<float, 4> depth{1, 5, 3, 2};
    MoonstruckPlaces places({10, 6, 3, 1}, 2);
    EXPECT_EQ(places.Arrive(3, depth), MoonstruckPlaces::Arrival::Placed);
    EXPECT_EQ(places.Arrive(3, depth), MoonstruckPlaces::Arrival::Ignored);
    EXPECT_EQ(places.Arrive(0, depth), MoonstruckPlaces::Arrival::Placed);
    EXPECT_EQ(places.Arrive(1, depth), MoonstruckPlaces::Arrival::Closed);
    EXPECT_EQ(places.Arrive(2, depth), MoonstruckPlaces::Arrival::Ignored);
}

// The pattern has one entry more than the number planned, and true marks a real pulse while false
// marks a fake. One place is drawn in each stretch, which keeps fakes from crowding together. The
// last stretch is cut off at the final entry: at 0.6 the entries 0 to 7 split into 0 to 2, 3 to 5
// and 6 to 7. At probability 1, or with nothing planned, no draw is made.
TEST(PartyMoonstruck, SpreadsOneFakePulseOverEachStretchOfThePattern) {
    const struct {
        int planned;
        float probability;
        std::vector<std::pair<int, int>> stretches;  // where each fake was drawn, both ends included
    } cases[] = {
        {7, 0.6f, {{0, 2}, {3, 5}, {6, 7}}},
        {7, 0.8f, {{0, 4}, {5, 7}}},
        {7, 0.9f, {{0, 7}}},
        {7, 1.0f, {}},
        {0, 0.5f, {}},
        // Five fakes asked of eight entries: the four stretches that fit get one each.
        {7, 0.4f, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<int, int>> drawn;
        // The scripted draw notes the bounds it was given and answers with the upper one, so each
        // fake is known to lie at the end of its stretch.
        const std::vector<bool> pattern = StunPattern(c.planned, c.probability, [&](int lo, int hi) {
            drawn.emplace_back(lo, hi);
            return hi;
        });
        EXPECT_EQ(pattern.size(), static_cast<std::size_t>(c.planned + 1));
        EXPECT_EQ(drawn, c.stretches) << c.probability;
        for (std::size_t entry = 0; entry < pattern.size(); ++entry) {
            // Counting over the second member asks whether some stretch ends at this entry, which
            // is where the scripted draw put its fake.
            const bool fake = std::ranges::count(drawn, static_cast<int>(entry), &std::pair<int, int>::second) > 0;
            EXPECT_EQ(pattern[entry], !fake) << c.probability << " entry " << entry;
        }
    }
}

TEST(PartyMoonstruck, ChargesInThreeStagesAndFiresInTheFrameAfterTheChargeRunsOut) {
    GemCharge charge;
    using Event = GemCharge::Event;
    std::vector<std::pair<int, Event>> events;
    for (int frame = 1; frame <= 16; ++frame) {
        if (const Event event = charge.Step(0.25f); event != Event::None) events.emplace_back(frame, event);
    }
    // At the start, 1.5 s and 2.5 s in; 3.3 s run out in the 14th frame, and it fires in the next.
    EXPECT_THAT(events, ElementsAre(std::pair{1, Event::Stage1}, std::pair{6, Event::Stage2},
                                    std::pair{10, Event::Stage3}, std::pair{15, Event::Fire}));
    EXPECT_FALSE(charge.Charging());
    // After firing the charge stands still however much time goes by; it takes Rearm to begin
    // again. Rearm also hides the stages already shown, so the next step starts with the first
    // stage and not in the middle.
    EXPECT_EQ(charge.Step(10), Event::None);
    charge.Rearm();
    EXPECT_FALSE(charge.StageShown(0));
    EXPECT_EQ(charge.Step(0.25f), Event::Stage1);
}

// The settings use whole numbers in different units: speeds are in tenths, so 18 is 1.8, and times
// and the firing probability are in hundredths, so 150 is 1.5. The total time loses its fraction,
// 40.7 becoming 40. The bot's chance to push is not scaled and stays 60, so it has to be compared
// on a scale of hundred.
TEST(PartyMoonstruck, ReadsItsTuningInItsUnitsAndAMissingKeyAsNothing) {
    const engine::Json settings{
        {"GAME_TOTAL_TIME", 40.7f},     {"PLAYER_SPEED", 18},         {"PLAYER_STUN_TIME", 150},
        {"PLAYER_SCORE_TO_ADD_1", 10},  {"PLAYER_SCORE_TO_ADD_2", 6}, {"PLAYER_SCORE_TO_ADD_3", 3},
        {"GEM_FIRING_PROBABILITY", 60}, {"GEM_DELAY_STUN", 50},       {"GEM_DELAY_TO_CHARGE_MAX", 150},
        {"AI_CHANCE_TO_PUSH", 60},      {"AI_MIN_SHIELD_TIME", 80},   {"AI_PLAYER_SPEED", 16}};
    // The list starts full of nines to show what is overwritten. There is no key for the fourth
    // place, and a key that is absent counts as 0, so that entry becomes 0 instead of keeping its
    // 9.
    std::vector<int> scoreToAdd{9, 9, 9, 9, 9};
    const MoonstruckTuning tuning = ReadTuning(settings, scoreToAdd);
    EXPECT_EQ(tuning.totalTime, 40);
    EXPECT_FLOAT_EQ(tuning.playersSpeed, 1.8f);
    EXPECT_FLOAT_EQ(tuning.playersStunningTime, 1.5f);
    EXPECT_FLOAT_EQ(tuning.probabilityIfFiringStun, 0.6f);
    EXPECT_FLOAT_EQ(tuning.delayToStun, 0.5f);
    EXPECT_EQ(tuning.delayToReset, 0);
    EXPECT_FLOAT_EQ(tuning.delayToCanChargeStunMax, 1.5f);
    // Four places are read; the scene's fifth entry stays.
    EXPECT_THAT(scoreToAdd, ElementsAre(10, 6, 3, 0, 9));
    const MoonstruckBotTuning bot = ReadBotTuning(settings);
    EXPECT_EQ(bot.chanceToPush, 60);
    EXPECT_FLOAT_EQ(bot.minShieldTime, 0.8f);
    EXPECT_EQ(bot.maxShieldTime, 0);
    EXPECT_FLOAT_EQ(bot.playersSpeed, 1.6f);
}

}  // namespace
}  // namespace QEL::Moonstruck

namespace QEL::ObstacleCourse {
namespace {

// The draw may equal the chance and still stop the bot: 0.6 stops at a door and 0.61 does not. The
// bound being included has an effect even where the chance is 0, since a draw of exactly 0 stops
// the bot at no hazard at all. A wait begins exactly when the check says stop.
TEST(PartyObstacleBot, StopsByTheHazardsChance) {
    const ObstacleBotTuning tuning;
    const struct {
        HazardType type;
        float r;
        bool stops;
    } cases[] = {
        {HazardType::Door, 0.6f, true},   {HazardType::Door, 0.61f, false}, {HazardType::Fall, 0.4f, true},
        {HazardType::Fall, 0.41f, false}, {HazardType::Spikes, 0.5f, true}, {HazardType::Spikes, 0.51f, false},
        {HazardType::None, 0.0f, true},   {HazardType::None, 0.01f, false},
    };
    for (const auto& [type, r, stops] : cases) {
        ObstacleBotWait wait;
        EXPECT_EQ(wait.Check(tuning, type, r), stops) << static_cast<int>(type) << " " << r;
        EXPECT_EQ(wait.Waiting(), stops);
    }
}

// The step that first sees the hazard open already counts towards the tenth of a second, so the
// number of steps is 0.1 divided by the step, rounded up: one of 0.1, four of 0.03, which make
// 0.12, and seven of 0.016, which make 0.112.
TEST(PartyObstacleBot, RunsOnATenthOfASecondAfterTheHazardOpensWhateverTheStep) {
    const ObstacleBotTuning tuning;
    const struct {
        float step;
        int steps;  // from the step that sees the hazard open to the one that runs on
    } cases[] = {{0.05f, 2}, {0.02f, 5}, {0.1f, 1}, {0.03f, 4}, {0.016f, 7}};
    for (const auto& [step, steps] : cases) {
        ObstacleBotWait wait;
        ASSERT_TRUE(wait.Check(tuning, HazardType::Door, 0));
        // Time spent in front of a closed hazard is not credited: this step returns false and
        // leaves the full tenth of a second to wait.
        EXPECT_FALSE(wait.Step(step, false));
        int taken = 0;
        bool runs = false;
        // The limit of 50 steps turns a wait that never ends into a failed comparison instead of a
        // test that hangs.
        while (!runs && taken < 50) {
            runs = wait.Step(step, true);
            ++taken;
        }
        EXPECT_EQ(taken, steps) << step;
        EXPECT_FALSE(wait.Waiting()) << step;
        EXPECT_FALSE(wait.Step(step, true)) << "it runs on once";
    }
}

}  // namespace
}  // namespace QEL::ObstacleCourse

namespace QEL::GemRoulette {
namespace {

using engine::Vec3;

/// Four cannons on a ring of radius 5, each facing the centre: east, north, west, south.
CannonRing FourCannons() {
    // Each entry is a position followed by the direction the cannon faces. The order gives the
    // numbers used in the test below: 0 and 2 face each other, and so do 1 and 3.
    return CannonRing(
        {{{5, 0, 0}, {-1, 0, 0}}, {{0, 0, 5}, {0, 0, -1}}, {{-5, 0, 0}, {1, 0, 0}}, {{0, 0, -5}, {0, 0, 1}}});
}

// A ball may linger for 74 counts and is acted on at 75; whether the cannon is empty then decides
// between loading and sending the ball on. OnStay merely reports the decision. Cannon 2 is still
// empty after its Load answer, which the first Retarget below depends on.
TEST(PartyGemRoulette, ABallLingeringAtATakenCannonGoesOnToAnother) {
    CannonRing ring = FourCannons();
    ring.Load(0, 2);
    const struct {
        int cannon, stay;
        CannonRing::Stay what;
    } cases[] = {
        {0, 74, CannonRing::Stay::Wait},
        {0, 75, CannonRing::Stay::Retarget},  // occupied: its player keeps it
        {2, 74, CannonRing::Stay::Wait},
        {2, 75, CannonRing::Stay::Load},
    };
    for (const auto& [cannon, stay, what] : cases) EXPECT_EQ(ring.OnStay(cannon, stay), what) << cannon << " " << stay;

    // A ball heading east into the taken cannon turns back across the ring to the empty one facing it.
    EXPECT_EQ(ring.Retarget({4, 0, 0}, {1, 0, 0}, 0), 2);
    // With the west one taken too, no empty cannon lies behind the ball: the nearest of all.
    ring.Load(2, 1);
    // Distance among the empty cannons no longer decides once none lies behind the ball. Cannon 0
    // is chosen as the nearest although it is taken, so a caller cannot assume that the cannon it
    // gets back is free.
    EXPECT_EQ(ring.Retarget({4, 0, 1}, {1, 0, 0}, 0), 0);
    // A ring without cannons hands back the number it was given, here 3, so the caller keeps its
    // present target.
    EXPECT_EQ(CannonRing({}).Retarget({0, 0, 0}, {1, 0, 0}, 3), 3);
    // A ball at rest has no heading to turn away from.
    EXPECT_EQ(ring.ClosestCannon({0, 0, 4}, {0, 0, 0}, true), -1);
}

}  // namespace
}  // namespace QEL::GemRoulette

namespace QEL::Balloon {
namespace {

// The first draw decides on a deliberate burst, for which 3.2 seconds exceed the longest hold of
// 3. Then one draw for each band, from the highest down, says whether the bot aims there, and the
// draw after a yes, or after the last no, picks the place within the band. That last draw counts a
// tenth higher: 0.4 places at 0.5 and 0.9 at 1. The points wanted are turned into time by 2.9 /
// 98, the pump's own scale.
TEST(PartyBalloonBot, HoldsByBandOfTheScoreScale) {
    const BalloonBotTuning bot;
    const BalloonTuning tuning;
    const struct {
        std::vector<float> draws;
        float hold;
    } cases[] = {
        {{0.13f}, 3.2f},                                      // bursts on purpose
        {{0.5f, 0.02f, 0.4f}, 90.0f * 2.9f / 98},             // 81 + 0.5 × 18
        {{0.5f, 0.5f, 0.15f, 0.9f}, 80.0f * 2.9f / 98},       // 71 + 1 × 9
        {{0.5f, 0.5f, 0.5f, 0.2f, 0.0f}, 61.9f * 2.9f / 98},  // 61 + 0.1 × 9
        {{0.5f, 0.5f, 0.5f, 0.5f, 0.4f}, 30.5f * 2.9f / 98},  // 1 + 0.5 × 59
    };
    for (const auto& c : cases) {
        std::size_t next = 0;
        // Reading past the end of the script throws, and the comparison after the call catches
        // draws left over, so the number of draws a band costs is fixed from both sides.
        const auto draw = [&] { return c.draws.at(next++); };
        EXPECT_NEAR(BalloonBotHoldTime(bot, tuning, draw), c.hold, 1e-5f) << c.draws.size() << " draws";
        EXPECT_EQ(next, c.draws.size());
    }
}

}  // namespace
}  // namespace QEL::Balloon

namespace QEL::CountReact {
namespace {

// A phase lasts three rounds, so the ring grows in rounds 4 and 7. A bot reacts for certain once
// the count has reached the target or gone past it, which is why 6 of 5 counts too. One short it
// reacts up to a draw of 0.3, two short up to 0.1, and three short not even at 0.
TEST(PartyCountReact, SizesTheRingByPhaseAndBotsReactAtOrNearTheCount) {
    const CountReactTuning tuning;
    const struct {
        int round, frogs;
    } rounds[] = {{1, 12}, {3, 12}, {4, 14}, {6, 14}, {7, 16}, {9, 16}};
    for (const auto& [round, frogs] : rounds) EXPECT_EQ(FrogsInRound(tuning, round), frogs) << round;

    const CountReactBotTuning bot;
    const struct {
        int inside, target;
        float r;
        bool reacts;
    } counts[] = {{5, 5, 0.99f, true}, {6, 5, 0.99f, true},  {4, 5, 0.3f, true}, {4, 5, 0.31f, false},
                  {3, 5, 0.1f, true},  {3, 5, 0.11f, false}, {2, 5, 0.0f, false}};
    for (const auto& [inside, target, r, reacts] : counts)
        EXPECT_EQ(BotReacts(bot, inside, target, r), reacts) << inside << "/" << target << " " << r;
}

// The size is checked when its phase is asked for, not when the table is set: round 3 still
// belongs to the first entry and gives 12, although the second entry is far too large. Round 4 is
// the first to reach it and throws.
TEST(PartyCountReact, RefusesAPhaseOfMoreFrogsThanARingHolds) {
    CountReactTuning tuning;
    tuning.creaturesPerRound = {12, 2'000'000'000};
    EXPECT_EQ(FrogsInRound(tuning, 3), 12);
    EXPECT_THAT([&] { FrogsInRound(tuning, 4); },
                ::testing::ThrowsMessage<engine::FormatError>(
                    ::testing::StrEq("CountReact2Params: creaturesPerRound is 2000000000, outside 0 to 64")));
}

// A tap is judged by the count inside against the target. The wrong tap locks slot 1 out for a
// second and slot 2 is locked for 0.4, so after a step of 0.5 slot 2 may tap again while slot 1
// still has half a second to go.
TEST(PartyCountReact, TheFirstRightTapScoresAndAWrongOneLocksOut) {
    const CountReactTuning tuning;
    CountReactRound round(tuning);
    using Tap = CountReactRound::Tap;
    EXPECT_EQ(round.OnTap(1, 4, 5), Tap::Wrong);
    EXPECT_EQ(round.OnTap(1, 5, 5), Tap::Ignored) << "locked out for a second";
    round.LockOut(2, 0.4f);
    EXPECT_EQ(round.OnTap(2, 5, 5), Tap::Ignored) << "a bot tapping within its lock-out";
    round.Step(0.5f);
    EXPECT_EQ(round.OnTap(2, 5, 5), Tap::Right);
    // The round is closed by the first right tap, so a second one in the same frame scores
    // nothing. Whoever is handed to OnTap first wins a tie.
    EXPECT_EQ(round.OnTap(0, 5, 5), Tap::Ignored) << "the same frame's second right tap";
    EXPECT_FALSE(round.Step(1.5f));
    EXPECT_TRUE(round.Step(0.5f)) << "the next round two seconds later";
    round.Begin();
    EXPECT_EQ(round.OnTap(1, 5, 5), Tap::Right);
    EXPECT_THAT(round.scores(), ElementsAre(0, 1, 1, 0));

    // Two more rounds bring slot 2 from one point to three. The hold has to be stepped through and
    // Begin called before each tap, since a round that has been won takes no taps.
    for (int i = 0; i < 2; ++i) {
        round.Step(kRoundHold);
        round.Begin();
        round.OnTap(2, 3, 3);
    }
    EXPECT_TRUE(round.GameOver());
    EXPECT_THAT(ResolveTopScore(round.scores()).winners, ElementsAre(2));
}

TEST(PartyCountReact, ColoursTheRingByRoundAndPlacesTheTargetColourOften) {
    const CountReactTuning tuning;
    const struct {
        int round, frogs, colours;
    } rounds[] = {{1, 12, 1}, {4, 14, 2}, {8, 16, 4}, {12, 16, 4}};
    for (const auto& [round, frogs, colours] : rounds) {
        EXPECT_EQ(FrogsInRound(tuning, round), frogs) << round;
        EXPECT_EQ(ColoursInRound(tuning, round), colours) << "round " << round << ", past the table keeps its last";
    }
    const struct {
        int target, colours;
        std::vector<int> palette;
    } palettes[] = {{3, 1, {3}}, {3, 2, {3, 1}}, {1, 2, {1, 2}}, {2, 3, {2, 1, 3}}, {4, 4, {4, 1, 2, 3}}};
    // The target colour comes first and the others follow in ascending order without it: target 3
    // in two colours gives 3 and 1, target 4 in all four gives 4, 1, 2, 3. The target is thus on
    // the ring whatever the number of colours.
    for (const auto& [target, colours, palette] : palettes)
        EXPECT_EQ(FrogPalette(target, colours, 4), palette) << target << " in " << colours;

    const std::vector<int> palette{2, 1, 3};
    const struct {
        int left, slots;
        float u;
        int pick, colour;
    } frogs[] = {{3, 3, 0.99f, 1, 2}, {2, 5, 0.0f, 2, 2}, {2, 5, 0.01f, 2, 3}, {2, 5, 0.5f, 0, 2}, {0, 4, 0.3f, 1, 1}};
    // When as many target frogs are still owed as there are slots left, 3 of 3, the colour is the
    // target whatever the draws say; otherwise the ring could end with too few. In the other cases
    // the pick indexes the palette, apart from a draw of exactly 0, which gives the target as
    // well. Pick 0 is the target too, so the ring may hold more of them than it owes.
    for (const auto& [left, slots, u, pick, colour] : frogs)
        EXPECT_EQ(FrogColour(2, left, slots, u, pick, palette), colour) << left << " of " << slots << " u " << u;
}

TEST(PartyCountReact, PlansJumpsBelowTheTargetThenShowsItEveryThirdJump) {
    const struct {
        int target, jumps;
        std::vector<float> noise;
        std::vector<int> steps;
    } plans[] = {
        {5, 4, {0, 0.5f, -1, 0.99f}, {1, 2, 2, 4, 5}},  // halves to even; capped one below the target
        {3, 3, {-1, -1, -0.5f}, {0, 0, 2, 3}},
        {3, 8, {-1, 0, 0, 0, 0, 0, 0, 0}, {-1, 1, 1, 1, 2, 2, 2, 2, 3}},  // a count may be −1
    };
    for (const auto& [target, jumps, noise, steps] : plans) {
        // Jump i aims at target × i / (jumps + 1) plus its noise, rounded and held to one below
        // the target; the target itself is added at the end. For target 5 in 4 jumps the second is
        // 2 + 0.5 = 2.5, which rounds to 2, and the fourth is 4 + 0.99 = 4.99, which rounds to 5
        // and is held to 4. There is no lower bound: for target 3 in 8 jumps the first is 0.33 -
        // 1, which gives -1.
        std::size_t next = 0;
        EXPECT_EQ(PlanSteps(target, jumps, [&] { return noise.at(next++); }), steps) << target;
        EXPECT_EQ(next, noise.size()) << "one draw a jump";
    }

    JumpCycle cycle;
    const int offsets[] = {2, -1, 2, -2, 0, 1, 1};
    std::vector<int> shown;
    // Every third call shows the target itself and disregards the offset it was given. The offset
    // -1 in second place gives 3, but the 2 in third place and the 1 in sixth both give 4.
    for (const int offset : offsets) shown.push_back(cycle.Next(4, offset));
    EXPECT_EQ(shown, (std::vector<int>{6, 3, 4, 2, 4, 4, 5}));
    cycle.Reset();
    EXPECT_EQ(cycle.Next(4, 1), 5);

    const struct {
        int total, inside, goal, swaps;
    } swaps[] = {{6, 2, 4, 2}, {6, 3, 5, 1}, {4, 3, 5, 3}, {8, 3, 1, 3}};
    // Swaps are the pairs that can trade places on top of the jumps the new count needs. Going
    // from 2 to 4 of 6, two of the four outside jump in, and the two left outside can trade with
    // the two inside: 2. Going from 3 to 5 of 6 leaves one outside, so 1.
    for (const auto& [total, inside, goal, expected] : swaps)
        EXPECT_EQ(ValidFrogSwaps(total, inside, goal), expected) << inside << " to " << goal << " of " << total;
}

}  // namespace
}  // namespace QEL::CountReact

namespace QEL::Fishing {
namespace {

using testing::ElementsAre;
using Tap = FishingTaps::Tap;

// The answer InBite says when the tap came, not that it won: the first and the second tapper both
// get it, and only the scores and Spoiled tell them apart. Points are given once a round, one for
// a normal fish and two for a big one.
TEST(PartyFishing, TheFirstTapInTheBiteTakesTheFishAndLateOnesSpoilTheRound) {
    const FishingTuning tuning;
    const struct {
        CatchType type;
        std::array<int, 4> scores;
    } cases[] = {{CatchType::NormalFish, {1, 0, 0, 0}}, {CatchType::BigFish, {2, 0, 0, 0}}};
    for (const auto& c : cases) {
        FishingTaps taps(tuning);
        taps.BeginRound(c.type);
        taps.SetPhase(FishingPhase::Bite);
        EXPECT_EQ(taps.OnTap(0), Tap::InBite);
        EXPECT_EQ(taps.OnTap(1), Tap::InBite);
        EXPECT_TRUE(taps.Spoiled(1)) << "too late: the fish is taken";
        EXPECT_EQ(taps.OnTap(1), Tap::Ignored);
        // A second clears the lock-out left by the tap, so that the next answer shows the rule for
        // the catcher itself: its further taps neither spoil its round nor add points.
        taps.Step(1);
        EXPECT_EQ(taps.OnTap(0), Tap::InBite) << "the catcher's own second tap only costs a lock-out";
        EXPECT_FALSE(taps.Spoiled(0));
        EXPECT_EQ(taps.scores(), c.scores);
    }
}

TEST(PartyFishing, AFakeCostsItsFirstTapperAndNobodyElse) {
    FishingTuning tuning;
    FishingTaps taps(tuning);
    taps.BeginRound(CatchType::NormalFish);
    taps.SetPhase(FishingPhase::Bite);
    // Gives slot 2 a point to lose, so that the fake's cost can be seen; the other slots are at 0,
    // where the loss would not show.
    taps.OnTap(2);  // slot 2 has 1 point
    taps.BeginRound(CatchType::FakeOut);
    taps.SetPhase(FishingPhase::Hint);
    EXPECT_EQ(taps.OnTap(3), Tap::Wrong);
    EXPECT_FALSE(taps.Spoiled(3)) << "a tap during a fake's hint only costs the lock-out";
    taps.SetPhase(FishingPhase::Bite);
    EXPECT_EQ(taps.OnTap(2), Tap::InBite);
    EXPECT_EQ(taps.OnTap(0), Tap::InBite);
    EXPECT_FALSE(taps.Spoiled(0));
    EXPECT_TRUE(taps.Spoiled(2));
    // No time has been stepped since slot 3 tapped in the hint, so its lock-out reaches into the
    // bite. The change of phase does not lift it.
    EXPECT_EQ(taps.OnTap(3), Tap::Ignored) << "still locked out";
    EXPECT_THAT(taps.scores(), ElementsAre(0, 0, 0, 0));

    // A score never goes below 0; a tap during a real fish's hint spoils the round.
    taps.BeginRound(CatchType::FakeOut);
    taps.Step(1);
    // The phase was not set for this round, yet the tap counts as in the bite: BeginRound leaves
    // the phase of the round before. Whoever starts a round therefore has to set its phase as
    // well.
    EXPECT_EQ(taps.OnTap(1), Tap::InBite);
    EXPECT_EQ(taps.scores()[1], 0);
    taps.BeginRound(CatchType::BigFish);
    taps.SetPhase(FishingPhase::Hint);
    taps.Step(1);
    EXPECT_EQ(taps.OnTap(0), Tap::Wrong);
    EXPECT_TRUE(taps.Spoiled(0));
    taps.SetPhase(FishingPhase::Bite);
    // The lock-out has run out by now, so the tap ignored next can be put down to the spoiled
    // round alone.
    taps.Step(1);
    EXPECT_EQ(taps.OnTap(0), Tap::Ignored);
}

// CatchFish settles a round without a tap. It goes through the same result as a tap would: a real
// fish calls onCatch, a fake calls onWrongTap, and lastCatch holds slot, points and outcome.
TEST(PartyFishing, AFishThatNobodyTappedForGoesToTheSlotGivenAndTheRoundReportsIt) {
    const FishingTuning tuning;
    FishingTaps taps(tuning);
    std::vector<int> celebrated, wrong;
    taps.onCatch = [&](int slot) { celebrated.push_back(slot); };
    taps.onWrongTap = [&](int slot) { wrong.push_back(slot); };
    taps.BeginRound(CatchType::BigFish);
    taps.SetPhase(FishingPhase::Bite);
    taps.CatchFish(3);
    EXPECT_EQ(taps.lastCatch().playerId, 3);
    EXPECT_EQ(taps.lastCatch().score, 2);
    EXPECT_TRUE(taps.lastCatch().win);
    EXPECT_THAT(celebrated, ElementsAre(3));

    taps.BeginRound(CatchType::FakeOut);
    EXPECT_EQ(taps.lastCatch().playerId, -1) << "a new round has no result yet";
    taps.CatchFish(2);
    // The result reports the fake's full cost of -1 even though slot 2 had nothing to lose and its
    // total stays 0. Adding up the reported results would thus not give the scores.
    EXPECT_EQ(taps.lastCatch().score, -1);
    EXPECT_FALSE(taps.lastCatch().win);
    EXPECT_THAT(wrong, ElementsAre(2));
    EXPECT_THAT(taps.scores(), ElementsAre(0, 0, 0, 2)) << "never below 0";
}

}  // namespace
}  // namespace QEL::Fishing

namespace QEL::Dive {
namespace {

TEST(PartyDive, SpawnsByChanceAndBotsDiveAtOnceOrLate) {
    const struct {
        float r;
        HazardKind kind;
    } spawns[] = {{0, HazardKind::Wave},      {0.25f, HazardKind::Wave},      {0.26f, HazardKind::Moving},
                  {0.5f, HazardKind::Moving}, {0.51f, HazardKind::EveryLane}, {0.99f, HazardKind::EveryLane}};
    // The two chances are laid end to end, each with its upper bound included: a wave up to 0.25,
    // a moving hazard up to 0.5, and a hazard in every lane for what remains.
    for (const auto& [r, kind] : spawns) EXPECT_EQ(SpawnKind(0.25f, 0.25f, r), kind) << r;

    const DiveBotTuning tuning;
    const struct {
        double r;
        float r2;
        bool now;
        float wait;
    } warnings[] = {{0.26, 0.5f, true, 0}, {0.25, 0, false, 0.4f}, {0.1, 1, false, 1.6f}, {0.0, 0.5f, false, 1.0f}};
    // Above 0.25 the bot dives at once and no timer is set. Otherwise the second draw spreads the
    // wait from 0.4 to 1.6 seconds, so 0.5 gives 0.4 + 0.5 × 1.2 = 1.0.
    for (const auto& c : warnings) {
        DiveBot bot;
        EXPECT_EQ(bot.OnWarning(tuning, c.r, c.r2), c.now) << c.r;
        EXPECT_FLOAT_EQ(bot.timer(), c.wait) << c.r;
        if (c.now) continue;
        int steps = 0;
        while (!bot.Step(0.1f) && steps < 100) ++steps;
        // The step that ends the wait is not counted by the loop, hence the one added. The
        // tolerance is a whole frame, because the wait can run out anywhere within it.
        EXPECT_NEAR((steps + 1) * 0.1f, c.wait, 0.1f) << "dives once its wait is over";
        EXPECT_FALSE(bot.Step(0.1f)) << "and only once";
    }
}

// The argument says whether the swimmer is under water, and the result whether a life was lost.
// Once the last is gone further hits report false and the number stays at 0, so a hit can be
// passed on without asking first whether the swimmer is out.
TEST(PartyDive, AHitOnTheSurfaceCostsALifeUntilNoneAreLeft) {
    DiveLives swimmer(3);
    EXPECT_FALSE(swimmer.Hit(true)) << "diving under it";
    EXPECT_TRUE(swimmer.Hit(false));
    EXPECT_TRUE(swimmer.Hit(false));
    EXPECT_FALSE(swimmer.Out());
    EXPECT_TRUE(swimmer.Hit(false));
    EXPECT_TRUE(swimmer.Out());
    EXPECT_FALSE(swimmer.Hit(false));
    EXPECT_EQ(swimmer.lives(), 0);
}

}  // namespace
}  // namespace QEL::Dive

namespace QEL::Kayak {
namespace {

/// Steps until the tap window opens, at most 10 s of 0.05 s frames.
void WaitForWindow(KayakStrokes& kayak, float r = 0) {
    // A window that is already open is left untouched. If none opens in time the loop simply ends,
    // so a caller that depends on the window has to check CanTap itself.
    for (int frame = 0; frame < 200 && !kayak.CanTap(); ++frame) kayak.Step(0.05f, r);
}

// A good stroke adds 10 to the speed, up to 50 at a streak of five, where the streak also stops
// counting: seven strokes still read as 5. A miss drops the speed to 7.5 after a streak of one or
// two and to 5 after three or more, so a longer streak has more to lose, and the streak starts
// again at 0.
TEST(PartyKayak, AStreakRaisesTheSpeedAndAMissDropsItByHowLongTheStreakWas) {
    const KayakTuning tuning;
    const struct {
        int goodStrokes;
        float speed, afterMiss;
    } cases[] = {{1, 10, 7.5f}, {2, 20, 7.5f}, {3, 30, 5}, {5, 50, 5}, {7, 50, 5}};
    for (const auto& c : cases) {
        KayakStrokes kayak(tuning);
        kayak.StartTapTimer(0);
        for (int i = 0; i < c.goodStrokes; ++i) {
            WaitForWindow(kayak);
            ASSERT_TRUE(kayak.CanTap());
            kayak.CountTap(false, false);
        }
        EXPECT_EQ(kayak.CurrentSpeed(), c.speed) << c.goodStrokes;
        EXPECT_EQ(kayak.TapCount(), std::min(c.goodStrokes, 5));
        // A tap closes its window, so a second one straight after falls between windows and counts
        // as the miss.
        kayak.CountTap(false, false);  // between windows
        EXPECT_EQ(kayak.CurrentSpeed(), c.afterMiss) << c.goodStrokes;
        EXPECT_EQ(kayak.TapCount(), 0);
    }
}

TEST(PartyKayak, WaitsByTheStreakMissesAnUntappedWindowAndRecoversAtTwenty) {
    const KayakTuning tuning;
    KayakStrokes kayak(tuning);
    const struct {
        int streak;
        float r, wait;
    } waits[] = {{0, 1, 2.0f}, {0, 0.5f, 1.25f}, {3, 1, 1.25f}, {5, 1, 0.5f}};
    // The draw spreads the wait upwards from 0.5 seconds: with no streak half a draw gives 0.5 +
    // 0.5 × 1.5 = 1.25 and a full one 2. A streak lowers the upper end, to 1.25 at three and to
    // 0.5 at five, where the draw makes no difference any more.
    for (const auto& [streak, r, wait] : waits) {
        KayakStrokes k(tuning);
        k.StartTapTimer(0);
        for (int i = 0; i < streak; ++i) {
            WaitForWindow(k);
            k.CountTap(false, false);
        }
        k.StartTapTimer(r);
        EXPECT_FLOAT_EQ(k.tapTimer(), wait) << streak << " " << r;
    }

    kayak.StartTapTimer(0);
    WaitForWindow(kayak);
    kayak.CountTap(false, false);
    WaitForWindow(kayak);
    // Six frames of 0.05 make 0.3 seconds, just past the window. Letting it pass costs the same as
    // a wrong tap: after a streak of one the speed is 7.5 and the streak is gone.
    for (int frame = 0; frame < 6; ++frame) kayak.Step(0.05f, 0);  // the 0.25 s window runs out
    EXPECT_FALSE(kayak.CanTap());
    EXPECT_EQ(kayak.TapCount(), 0);
    EXPECT_EQ(kayak.CurrentSpeed(), 7.5f);

    kayak.CountTap(true, true);  // fallen behind the pack
    EXPECT_TRUE(kayak.InRecovery());
    EXPECT_EQ(kayak.CurrentSpeed(), 20);
    kayak.CountTap(false, false);
    EXPECT_EQ(kayak.CurrentSpeed(), 20) << "taps are ignored in the recovery";
    // Leaving the recovery gives the kayak a streak of three with its matching speed of 30, the
    // same as three good strokes, instead of starting it from nothing.
    kayak.EndRecovery();
    EXPECT_EQ(kayak.CurrentSpeed(), 30);
    EXPECT_EQ(kayak.TapCount(), 3);

    const struct {
        int streak;
        float r;
        bool good;
    } bots[] = {{0, 0.6f, true}, {0, 0.61f, false}, {4, 0.15f, true}, {9, 0.15f, true}, {9, 0.16f, false}};
    // The chance falls as the streak grows, from 0.6 at none to 0.15 at four, and a streak beyond
    // the table keeps its last value. A draw equal to the chance succeeds.
    for (const auto& [streak, r, good] : bots) EXPECT_EQ(BotStrokeSucceeds(tuning, streak, r), good) << streak;
}

TEST(PartyKayak, CountsDownTheTwoLastNumbersThenShowsTheStar) {
    const KayakTuning tuning;
    KayakStrokes strokes(tuning);
    std::vector<std::pair<std::string, float>> shown;
    float clock = 0;
    strokes.onIcon = [&](const std::string& phase, bool show) {
        if (show) shown.emplace_back(phase, clock);
    };
    strokes.StartTapTimer(1);  // a wait of 2 s: three steps of 2/3 s, so the numbers 2 and 1
    while (!strokes.CanTap() && clock < 5) {
        // The clock moves before the step, because the callback reads it from within the step. The
        // times seen are the ends of frames: two thirds of a second shows at 0.75, four thirds at
        // 1.5, and the star at exactly 2.
        clock += 0.25f;
        strokes.Step(0.25f, 0);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, float>>{{"2", 0.75f}, {"1", 1.5f}, {"Star", 2}}));
}

}  // namespace
}  // namespace QEL::Kayak

namespace QEL::Bakery {
namespace {

// The wheel starts as 0 to 4 twice over. One draw for each place names the place it swaps with,
// and one further draw repairs a repeat. In the first case place 0 swaps with place 4, and the
// other nine draws leave their places alone, giving 4, 1, 2, 3, 0, 0, 1, 2, 3, 4. Both ends are 4,
// so the last draw swaps place 0 with place 1.
TEST(PartyBakery, FillsTheWheelWithEveryIngredientTwiceAndNoRepeatAtTheEndsOrTheJoin) {
    const struct {
        std::vector<int> draws, order;
    } cases[] = {
        // The ends repeat (4 and 4): place 0 swaps with place 1.
        {{4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1}, {1, 4, 2, 3, 0, 0, 1, 2, 3, 4}},
        // A first-half swap with place 5 crosses the join, and places 7 and 8 end both 1: place 7 swaps with 2.
        {{5, 5, 2, 3, 4, 7, 8, 7, 8, 9, 2}, {0, 0, 1, 3, 4, 2, 3, 2, 1, 4}},
    };
    for (const auto& c : cases) {
        std::size_t next = 0;
        const auto scripted = [&](int min, int max) {
            const int r = c.draws.at(next++);
            EXPECT_TRUE(r >= min && r <= max) << r << " outside " << min << " to " << max;
            return r;
        };
        EXPECT_EQ(WheelOrder(5, scripted), c.order);
        // Eleven draws for ten places: the one extra draw shows that the repair took place and
        // took place once.
        EXPECT_EQ(next, c.draws.size());
    }

    // Whatever the draws, every ingredient stays on the wheel twice.
    std::uint32_t seed = 7;
    // A fixed seed makes the run repeat exactly, and unsigned arithmetic is defined to wrap, so
    // the multiplication may overflow. The remainder keeps the result within both bounds,
    // included.
    const auto lcg = [&](int min, int max) {
        seed = seed * 1664525u + 1013904223u;
        return min + static_cast<int>(seed % static_cast<std::uint32_t>(max - min + 1));
    };
    for (int round = 0; round < 20; ++round) {
        std::vector<int> sorted = WheelOrder(8, lcg);
        std::ranges::sort(sorted);
        // Sorted, a wheel with each of eight ingredients twice reads 0, 0, 1, 1 and so on up to 7,
        // 7, which is i / 2 at place i. Swaps alone can never break this; a repair that overwrote
        // a place would.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i / 2);
    }
}

// Ingredients are ticked off one by one and not looked up by name: with two eggs in the recipe,
// two takes succeed and the third fails. Names differing in case are the same ingredient.
// Something not in the recipe changes nothing, and Reset makes all of them due again.
TEST(PartyBakery, TakesEachIngredientOfTheRecipeOnceWhateverItsCase) {
    Recipe recipe({"Flour", "egg", "Egg"});
    EXPECT_TRUE(recipe.Take("EGG"));
    EXPECT_TRUE(recipe.Take("egg"));
    EXPECT_FALSE(recipe.Take("Egg")) << "both eggs are on the tray";
    EXPECT_FALSE(recipe.Take("sugar"));
    EXPECT_FALSE(recipe.Complete());
    EXPECT_TRUE(recipe.Take("flour"));
    EXPECT_TRUE(recipe.Complete());
    recipe.Reset();
    EXPECT_FALSE(recipe.Complete());
    EXPECT_TRUE(recipe.Take("egg"));
}

TEST(PartyBakery, RefusesATableOfMoreIngredientsThanAWheelHoldsBeforeReadingThem) {
    rig::TestEngine engine;
    BakeryDashParams& params = engine::SceneObject::Create("Params").AddComponent<BakeryDashParams>();
    const struct {
        int wheel, recipe;
        std::string refusal;  ///< Empty for a table that is read.
    } cases[] = {
        {8, 3, ""},
        {2'000'000'000, 3, "config_bakeryDash: INGREDIENTS_AMOUNT is 2000000000, outside 5 to 32"},
        {4, 3, "INGREDIENTS_AMOUNT is 4"},  // the dealing swaps places up to 8
        {8, 2'000'000'000, "config_bakeryDash: amount is 2000000000"},
    };
    for (const auto& [wheel, recipe, refusal] : cases) {
        engine::Json settings{{"INGREDIENTS_AMOUNT", wheel}};
        // A table has to be whole apart from the number under test, so that a refusal can come
        // from nothing else. The keys of the rounds count from 1.
        for (const char* key : {"DELAY_TIMER", "TAP_COOLDOWN", "SCORE_TO_ADD", "PROBABILITY_SOUND_INCORRECT_MUG"})
            settings.Set(key, 1);
        for (int round = 1; round <= kRounds; ++round) {
            settings.Set("ROUND_TIME_" + std::to_string(round), 30);
            settings.Set("SPEED_TO_ROTATION_" + std::to_string(round), 90);
        }
        // Three ingredients are written whatever the amount claims. With an amount of
        // 2'000'000'000 the refusal must therefore come from the number itself, before the loader
        // begins to look for ingredients one after another.
        engine::Json book{
            {"id", 1}, {"amount", recipe}, {"ingredient1", "Flour"}, {"ingredient2", "Egg"}, {"ingredient3", "Milk"}};
        Pavo::AppResources::resources().AddText(
            kConfigId, engine::Json{{"settings", settings},
                                    {"recipes", engine::Json::Array({book})},
                                    {"ingredients", engine::Json::Array({engine::Json{{"name", "Flour"}}})}});
        std::string said;
        const std::size_t growth = rig::HeapGrowthDuring([&] {
            // The exception is caught inside the measured call, so that the measurement comes to
            // its end and the memory taken before the refusal is included.
            try {
                params.Load();
            } catch (const engine::FormatError& refused) {
                said = refused.what();
            }
        });
        EXPECT_THAT(said, ::testing::HasSubstr(refusal)) << wheel << " and " << recipe;
        if (refusal.empty())
            EXPECT_EQ(params.recipesList.at(0).ingredientNames.size(), 3u);
        else
            EXPECT_NE(said, "");
        EXPECT_LT(growth, 1u << 20);
    }
}

}  // namespace
}  // namespace QEL::Bakery

namespace QEL::Gates {
namespace {

using testing::ElementsAre;

// Each slot starts at 3 and a count is held at 0. AddScore answers true in the one moment a player
// goes out: slot 1 falls from 1 to 0 and is out. It can still gain and lose afterwards, 5 and then
// 0 again, without being reported or subtracted from the living a second time.
TEST(PartyGates, BallsChangeTheCountsAndACountBelowOnePutsItsPlayerOut) {
    GateCounts gates(3);
    const struct {
        int slot, value;
        bool out;
        int count;
    } balls[] = {{0, 1, false, 4}, {1, -2, false, 1}, {1, -1, true, 0},
                 {1, 5, false, 5}, {1, -9, false, 0},  // already out: counted, but out only once
                 {2, -3, true, 0}};
    for (const auto& [slot, value, out, count] : balls) {
        EXPECT_EQ(gates.AddScore(slot, value), out) << slot << " " << value;
        EXPECT_EQ(gates.scores()[static_cast<std::size_t>(slot)], count) << slot << " " << value;
    }
    EXPECT_EQ(gates.alivePlayers(), 2);
    // The argument is the time left. With two players alive the game goes on at 10 and ends at 0;
    // with one it ends whatever the time.
    EXPECT_FALSE(gates.Over(10));
    EXPECT_TRUE(gates.Over(0));
    gates.AddScore(3, -3);
    EXPECT_TRUE(gates.Over(10)) << "one player left";
    EXPECT_THAT(ResolveTopScore(gates.scores()).winners, ElementsAre(0));
}

// A moment has to be passed, not just reached: at 20 the stage is still 0, at 20.1 it is 1. Even
// at 50, with both later moments behind, a call goes up by one stage only, so a long frame is
// caught up over the next calls. The last stage has no successor and stays.
TEST(PartyGates, SpeedsUpOneStageAFrameOnceEachMomentHasPassed) {
    const std::array<float, 3> moments{0, 20, 40};
    const struct {
        int current;
        float elapsed;
        int next;
    } cases[] = {{0, 20, 0}, {0, 20.1f, 1}, {0, 50, 1}, {1, 50, 2}, {2, 59, 2}};
    for (const auto& [current, elapsed, next] : cases) EXPECT_EQ(NextSpeedStage(moments, current, elapsed), next);
}

/// The minigame's assets, as its bundle brings them: the ball template "PositiveElement".
void LoadBallTemplate(rig::TestEngine& test) {
    Pavo::Profile profile = PavoProfile();
    Global::Shared().minigameId = Global::MINIGAME_CLOSEGAP;
    GameBundles::NameCurrent(profile.bundles);
    Pavo::UseProfile(profile);
    content::Bundle assets("gameplay_mg_closegates_assets");
    content::Node element("PositiveElement");
    element.Add(content::Node("Ball").With("QEL.Gates.CloseGatesElement"));
    assets.AddTemplate(std::move(element));
    const auto load = engine::BundleLoad::FromMemory(assets.Pack());
    test.RunUntil([&] { return load->IsDone(); });
    // A fatal assertion in a helper leaves just the helper. The caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE so that the test itself stops as well.
    ASSERT_FALSE(load->Failed());
}

TEST(PartyGates, APoolOfMoreBallsThanAnArenaHoldsIsRefusedBeforeAnyIsMade) {
    EXPECT_EQ(BallPoolSize(6), 6);
    EXPECT_EQ(BallPoolSize(32), 32);
    const auto refusal = [](int asked) {
        return ::testing::ThrowsMessage<engine::FormatError>(
            ::testing::StrEq(fmt::format("CloseGatesParams: maxGemsOnScreen is {}, outside 0 to 32", asked)));
    };
    // The bounds are included, so 32 passes and 33 is the first to be refused. A negative number
    // is caught too; turned into an unsigned size it would be enormous.
    for (const int asked : {33, 2'000'000'000, -1}) EXPECT_THAT([&] { BallPoolSize(asked); }, refusal(asked));

    // The minigame whose scene asks for such a pool refuses it as it sets up, before a ball is made.
    rig::TestEngine test({QEL::Register});
    ASSERT_NO_FATAL_FAILURE(LoadBallTemplate(test));
    for (const int asked : {33, -1}) {
        const engine::Json params{{"type", "QEL.Gates.CloseGatesParams"}, {"maxGemsOnScreen", asked}};
        const auto scene = test.Load(
            {{"objects", engine::Json::Array({{{"name", "Params"}, {"components", engine::Json::Array({params})}}})}});
        // The minigame can be made while the scene asks for too much; the refusal comes from Init.
        // Afterwards there must be neither an entry in its list nor a clone in the scene.
        engine::Owned<CloseGatesMinigame> game = engine::MakeOwned<CloseGatesMinigame>(nullptr, nullptr, 1);
        EXPECT_THAT([&] { game->Init(); }, refusal(asked));
        EXPECT_TRUE(game->elements().empty()) << asked;
        EXPECT_FALSE(engine::SceneObject::Find("PositiveElement(Clone)")) << asked;
        // Init has thrown halfway, yet the minigame is still released in the usual way, and the
        // scene's objects are destroyed after it. The next case then has a single Params object to
        // find, its own.
        game->Free();
        for (const engine::Ref<engine::SceneObject>& object : scene) engine::DestroyNow(*object);
    }
}

TEST(PartyGates, ADoorSlidesSmoothlyFromOneHalfOfTheGateToTheOther) {
    const struct {
        float travel;
        bool left;
        float x;
    } doors[] = {{0, true, -1.25f}, {0, false, 1.25f},     {0.25f, true, 1.25f},
                 {0.125f, true, 0}, {-0.1f, false, 1.25f}, {0.0625f, false, 0.859375f}};
    // The door eases from one side to the other over 0.25 seconds, and time outside that span is
    // held to its ends. A quarter of the way gives 3 × 0.0625 - 2 × 0.015625 = 0.15625 of the
    // travel, so the right door is at 1.25 - 2.5 × 0.15625 = 0.859375. Left and right are mirror
    // images.
    for (const auto& [travel, left, x] : doors) EXPECT_FLOAT_EQ(DoorOffset(travel, 0.25f, left), x) << travel << left;
}

}  // namespace
}  // namespace QEL::Gates

namespace QEL::BumperCups {
namespace {

// The numbers are picked to be told apart in the results: four different spins, and times of 1 and
// 2 that turn a speed of 6 into rates of 6 and 3.
BumperCupsTuning Tuning() {
    return ReadTuning({{"TOTAL_TIME", 40},
                       {"SCORE_TO_ADD", 2},
                       {"DASH_VELOCITY", 6},
                       {"CUP_BOUNCE_VELOCITY", 6},
                       {"WALL_BOUNCE_VELOCITY", 3},
                       {"SPEED_ROTATE_1", 10},
                       {"SPEED_ROTATE_2", 20},
                       {"SPEED_ROTATE_3", 30},
                       {"SPEED_ROTATE_4", 40},
                       {"TIME_MAX_TO_ZERO", 1},
                       {"TIME_BRAKE_TO_ZERO", 2},
                       {"BIG_FLOWER_VELOCITY", 0.5f}});
}

TEST(PartyBumperCups, SpinsFasterEachQuarterAndReboundsByTheCupsSpeeds) {
    const BumperCupsTuning tuning = Tuning();
    EXPECT_EQ(tuning.scoreToAdd, 2);
    EXPECT_FLOAT_EQ(tuning.timeBrakeToZero, 2);
    const struct {
        float remaining, spin;
    } quarters[] = {{40, 10}, {30.01f, 10}, {30, 20}, {20.01f, 20}, {20, 30}, {10, 40}, {0, 40}};
    // The 40 seconds fall into quarters of ten, and a boundary already belongs to the faster one:
    // 30.01 left still spins at 10, and 30 at 20.
    for (const auto& [remaining, spin] : quarters) EXPECT_FLOAT_EQ(SpinSpeed(tuning, remaining), spin) << remaining;

    const struct {
        float own, other, rebound;
    } meetings[] = {{3, 2.5f, 6}, {0, 5, 6}, {1, 5, 3}, {5, 0.5f, 2}, {2, 3, 2}};
    for (const auto& [own, other, rebound] : meetings)
        EXPECT_FLOAT_EQ(CupBounceSpeed(6, own, other), rebound) << own << " meets " << other;

    // The vector is first brought to length 1 and then loses its height: (3, 4, 0) has length 5
    // and becomes (0.6, 0, 0), not (1, 0, 0). A vector too short to divide by gives zero instead
    // of a direction made of rounding.
    EXPECT_EQ(BounceDirection({3, 4, 0}), (engine::Vec3{0.6f, 0, 0}));
    EXPECT_EQ(BounceDirection({0, 0, 1e-6f}), engine::Vec3{}) << "point-blank";
    // The draw loses its fraction before it is compared, so 60.9 counts as 60 and still pushes at
    // a chance of 60.
    EXPECT_TRUE(BotPushes(60, 60.9f));
    EXPECT_FALSE(BotPushes(60, 61));
    const BumperCupsBotTuning none = ReadBotTuning(engine::Json::Object());
    EXPECT_EQ(none.chanceToPush, 0) << "a missing key reads as 0";
}

// Takes one cup from spinning through dash and rebound back to spinning; each check depends on the
// state before it. Spinning and dashing need a cup that is neither moving nor rebounding.
TEST(PartyBumperCups, ACupDashesWhenStillBrakesAndStaysInItsReboundWhileHeld) {
    const BumperCupsTuning tuning = Tuning();
    const float rebound = DecelerationRatePerSecond(tuning), brake = BrakeRatePerSecond(tuning);
    EXPECT_FLOAT_EQ(rebound, -6);
    EXPECT_FLOAT_EQ(brake, -3);
    CupMotion cup(350);
    EXPECT_TRUE(cup.Rotate(40, 0.5f));
    EXPECT_FLOAT_EQ(cup.Heading(), 0) << "a full turn starts again at 0";
    EXPECT_TRUE(cup.Dash(tuning.dashVelocity));
    EXPECT_FALSE(cup.Dash(tuning.dashVelocity)) << "a tap while it moves is lost";
    EXPECT_FALSE(cup.Brake(rebound, brake, 0.5f)) << "its heading drives it";
    // A dash slows at the braking rate, 6 - 3 × 0.5 = 4.5, and a rebound at the faster one, which
    // is why both are passed in each time.
    EXPECT_FLOAT_EQ(cup.Speed(), 4.5f);
    EXPECT_FALSE(cup.Rotate(40, 0.5f)) << "a moving cup does not spin";

    cup.Hold(true);
    cup.Bounce({0, 0, -2}, 3);
    // The bounce keeps only the direction of its vector, and the speed is the second argument: 3 -
    // 6 × 0.25 = 1.5 along negative z. A vector as the result means the rebound drives the cup;
    // while its heading does, the result is empty.
    EXPECT_EQ(cup.Brake(rebound, brake, 0.25f), (engine::Vec3{0, 0, -1.5f}));
    EXPECT_EQ(cup.Brake(rebound, brake, 1), engine::Vec3{}) << "at rest, still rebounding while held";
    EXPECT_TRUE(cup.IsHit());
    EXPECT_FALSE(cup.Rotate(40, 1));
    cup.Hold(false);
    // Letting go does not end the rebound by itself. It takes one more brake step at rest, and
    // after that the cup can spin again.
    EXPECT_EQ(cup.Brake(rebound, brake, 0.02f), engine::Vec3{});
    EXPECT_FALSE(cup.IsHit());
    EXPECT_TRUE(cup.Rotate(40, 0.5f));

    CupAward award;
    EXPECT_FALSE(award.Step(0.1f));
    award.Enter();
    std::vector<int> awards;
    for (int frame = 0; frame < 30; ++frame) {
        if (award.Step(0.25f)) awards.push_back(frame);
    }
    // The first award comes in the frame of entering. Two seconds are eight frames of 0.25, and
    // the award falls in the frame after they have run out, so the distance is nine.
    EXPECT_EQ(awards, (std::vector<int>{0, 9, 18, 27})) << "at once, then once two seconds have run out";
    award.Leave();
    award.Enter();
    EXPECT_TRUE(award.Step(0.1f)) << "again at once after leaving";
}

TEST(PartyBumperCups, ARingOfMoreWallsThanDegreesKeepsTheWallsItHadAndMakesNone) {
    rig::TestEngine engine;
    engine::SceneObject& arena = engine::SceneObject::Create("Arena");
    BumperCupsTriggerBounds& ring = arena.AddComponent<BumperCupsTriggerBounds>();
    // The cases run on one ring and in this order, since a refusal is expected to leave the walls
    // of the case before. That is why 361 and the huge number both show 360. The last case goes
    // down to 4, which shows that an accepted number also removes walls.
    const struct {
        int asked, walls;
    } cases[] = {{10, 10}, {360, 360}, {361, 360}, {2'000'000'000, 360}, {4, 4}};
    for (const auto [asked, walls] : cases) {
        if (asked > 360)
            engine.log.ExpectError(fmt::format("a ring holds at most 360 walls, not {}; the walls stay", asked));
        ring.triggersAmount = asked;
        const std::size_t growth = rig::HeapGrowthDuring([&] { ring.SetTriggerObject(); });
        // The tight limit applies to the refused numbers only, as real walls do need memory.
        if (asked > 360) EXPECT_LT(growth, 1u << 16) << asked;
        EXPECT_EQ(arena.transform().ChildCount(), walls) << asked;
        EXPECT_EQ(arena.transform().Child(walls - 1).object().name(), "trigger_" + std::to_string(walls - 1));
    }
}

}  // namespace
}  // namespace QEL::BumperCups

namespace QEL::Pizza {
namespace {

TEST(PartyPizza, AimsAtTheSliceUnderTheSignAsThePizzaTurns) {
    // Eight slices of 45 degrees; a slice owns its first edge and not its last, so 45 is slice 1
    // and 360 belongs to none.
    const std::vector<PizzaSlice> slices = MakeSlices(8);
    ASSERT_EQ(slices.size(), 8u);
    EXPECT_EQ(slices[7].iniAngle, 315);
    EXPECT_EQ(slices[7].endAngle, 360);
    const struct {
        float sign, wheel, ahead;
        int slice;
    } cases[] = {
        {90, 0, 0, 2},      // the sign's own direction while the pizza rests
        {90, 100, 0, 7},    // -10 comes round to 350
        {-90, 0, 0, 6},     // a sign on the other side: 270
        {0, 359, 0, 0},     // 1
        {45, 0, 0, 1},      // a slice takes its first edge
        {90, 0, -50, 0},    // the turn expected before the throw lands
        {10, 20, -350, 0},  // far below 0: a full turn and more is added
    };
    // The angle is the sign less the pizza's turn plus the turn expected in flight, brought into 0
    // to 360: 90 - 100 is -10 and becomes 350, slice 7. With -50 ahead, 90 becomes 40, slice 0.
    // The sum may lie a whole turn below 0, as 10 - 20 - 350 = -360 does, and still has to come
    // out as 0.
    for (const auto& c : cases)
        EXPECT_EQ(SliceAt(slices, AimedAngle(c.sign, c.wheel, c.ahead)), c.slice) << c.sign << " " << c.wheel;
}

TEST(PartyPizza, PlacesEachSlotsToppingApartOnItsSlice) {
    const PizzaSlice slice{.iniAngle = 90, .endAngle = 135};
    std::pair<float, float> drawn;
    const auto draw = [&](float lo, float hi) {
        drawn = {lo, hi};
        return lo;
    };
    const struct {
        int slot;
        float degrees, radius;
    } cases[] = {{0, 112.5f, 0.35f}, {1, 101.25f, 0.6f}, {2, 101.25f, 0.8f}, {3, 123.75f, 0.8f}};
    // The slice is 45 degrees wide, so its quarters lie 11.25 from the edges. Slot 0 gets the
    // middle, 112.5, close to the centre, slots 2 and 3 the two quarters further out. Slot 1 is
    // placed by the draw, which answers with its lower bound here. Different radii keep toppings
    // apart even where the angles agree, as for slots 1 and 2.
    for (const auto& c : cases) {
        const TokenSpot spot = TokenPlacement(c.slot, slice, draw);
        EXPECT_FLOAT_EQ(spot.degrees, c.degrees) << c.slot;
        EXPECT_FLOAT_EQ(spot.radius, c.radius) << c.slot;
    }
    EXPECT_EQ(drawn, (std::pair{101.25f, 123.75f})) << "the second slot's angle is drawn between the quarters";
}

TEST(PartyPizza, ABotTurnsItsDecisionRoundByItsPlannedMissesAndItsChance) {
    const PizzaBotTuning bot;  // failChance 0.5
    const struct {
        int planned, left;
        float r;
        bool fails;
    } cases[] = {
        {2, 1, 0.9f, true},                         // one slice left and misses planned: always
        {2, 3, 0.5f, true},                         // by chance: r at the chance turns it round
        {2, 3, 0.51f, false}, {0, 1, 0.0f, false},  // no misses planned: only a certain chance would
        {0, 3, 0.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShouldFail(bot, c.planned, c.left, c.r), c.fails) << c.planned << " " << c.left << " " << c.r;
    // With no misses planned a chance of 1 is the exception that still turns the decision round,
    // whatever the draw.
    EXPECT_TRUE(ShouldFail({.failChance = 1}, 0, 3, 0.99f));
    // It taps at an empty slice unless turned round, and at a filled one only then.
    EXPECT_TRUE(BotTaps(false, false));
    // The first argument says the decision is turned round, the second that the slice is filled;
    // the bot taps when the two agree.
    EXPECT_FALSE(BotTaps(false, true));
    EXPECT_TRUE(BotTaps(true, true));
    EXPECT_FALSE(BotTaps(true, false));
}

}  // namespace
}  // namespace QEL::Pizza

namespace QEL::ZPW {
namespace {

TEST(PartyZpw, OpensAndClosesTheThrottleAndCrashesACarHeldOverAZonesLimit) {
    const ZPWParams params;  // 2.5 up, 1.5 down a second; a crash 0.1 s over the limit
    CarDrive car;
    car.SetTapping(true);
    // 24 frames of a sixtieth make 0.4 seconds, and 0.4 × 2.5 is exactly 1.
    for (int frame = 0; frame < 24; ++frame) car.Advance(params, 1.f / 60);
    EXPECT_FLOAT_EQ(car.throttle(), 1) << "full after 0.4 s";
    car.Advance(params, 1);
    EXPECT_FLOAT_EQ(car.throttle(), 1) << "never over 1";

    const SpeedZone crashZone[] = {{.speedForCrash = 0.75f, .crash = true}};
    // Advance moves the throttle and the countdown, CheckZones compares the throttle with the
    // limit and arms or disarms. The countdown starts here at 0.1 and runs in the next Advance, so
    // zones have to be checked after each move.
    car.CheckZones(params, crashZone);
    EXPECT_FLOAT_EQ(car.timeForCrash(), 0.1f);
    car.Advance(params, 0.05f);
    car.CheckZones(params, crashZone);  // a running countdown goes on
    EXPECT_FLOAT_EQ(car.timeForCrash(), 0.05f);
    car.SetTapping(false);
    // The throttle falls by 1.5 × 0.2 to 0.7, below 0.75. The 0.2 seconds would have used up the
    // 0.05 left on the countdown; it stands because the button is not held, and so there is no
    // crash.
    car.Advance(params, 0.2f);  // let go: the countdown stands, and the throttle falls under the limit
    EXPECT_FALSE(car.stunned());
    car.CheckZones(params, crashZone);
    EXPECT_EQ(car.timeForCrash(), 0) << "under the limit the crash is off";

    car.SetTapping(true);
    car.Advance(params, 1);
    car.CheckZones(params, crashZone);
    // A fresh countdown of 0.1 seconds is used up by a step of just that length, so reaching 0 is
    // enough to crash. The crash takes the throttle to 0 at once and starts the stun.
    EXPECT_TRUE(car.Advance(params, 0.1f).crashed);
    EXPECT_TRUE(car.stunned());
    EXPECT_EQ(car.throttle(), 0);
    EXPECT_FALSE(car.tapping()) << "a crash lets the button go";
    EXPECT_TRUE(car.Advance(params, 1).stunEnded);

    // A zone that does not crash never arms the countdown, and turns it off when reached.
    CarDrive slow;
    slow.SetTapping(true);
    slow.Advance(params, 1);
    const SpeedZone sign[] = {{.speedForCrash = 0.5f, .crash = false}};
    slow.CheckZones(params, sign);
    EXPECT_EQ(slow.timeForCrash(), 0);
    EXPECT_FALSE(slow.Advance(params, 1).crashed);
}

TEST(PartyZpw, RampsATurboUpToItsGoalAndFadesItAfterItsTime) {
    const ZPWParams params;
    CarDrive car;
    car.AddTurbo(0.5f, 0.5f);
    car.Advance(params, 0.1f);
    EXPECT_FLOAT_EQ(car.turbo(), 0.125f);  // 0.5 × 0.1 × 2.5
    // 0.5 × 0.3 × 2.5 is 0.375, which brings the turbo from 0.125 to its goal of 0.5 and no
    // further. 0.4 of its 0.5 seconds have passed, so the next step of 0.15 goes over the end.
    car.Advance(params, 0.3f);
    EXPECT_FLOAT_EQ(car.turbo(), 0.5f) << "never over its goal";
    EXPECT_TRUE(car.Advance(params, 0.15f).turboEnded);
    EXPECT_FLOAT_EQ(car.turbo(), 0.125f);  // its time out, it fades at once: 0.5 less 0.5 × 0.15 × 5
    car.Advance(params, 1);
    EXPECT_EQ(car.turbo(), 0);
    // With neither throttle nor turbo the car stands still, whatever speed the cap would allow.
    EXPECT_FLOAT_EQ(car.PathSpeed(0.2f), 0);
}

TEST(PartyZpw, CapsTheSpeedByTheLeadersLapsAndDrivesABotByTheLowestLimit) {
    const ZPWParams params;
    const std::pair<int, float> caps[] = {{0, 0.2f}, {1, 0.35f}, {2, 0.5f}, {7, 0.5f}};
    // The leader's laps pick the cap, and laps beyond the table keep its last value: seven laps
    // still give 0.5.
    for (const auto& [laps, cap] : caps) EXPECT_FLOAT_EQ(MaxSpeed(params, laps), cap) << laps;
    const SpeedZone zones[] = {{.speedForCrash = 0.75f}, {.speedForCrash = 0.5f}};
    EXPECT_FLOAT_EQ(SpeedForCrash(zones), 0.5f);
    // Where there is no zone the limit is the largest float, so a comparison with it finds nothing
    // too fast and no special case is needed.
    EXPECT_EQ(SpeedForCrash({}), std::numeric_limits<float>::max());
    const ZPWAiParams bot;  // 80 to 100 % of the limit
    // The bot keeps its speed between 80 and 100 percent of the limit, 0.4 to 0.5 here. Inside the
    // band the button stays as it is, which stops it from flickering at one threshold. With the
    // second argument true the button is held even at 0.9, far above the limit.
    EXPECT_EQ(ZoneDriving(bot, false, 0.3f, 0.5f), BotButton::Hold);
    EXPECT_EQ(ZoneDriving(bot, false, 0.45f, 0.5f), BotButton::Keep);
    EXPECT_EQ(ZoneDriving(bot, false, 0.6f, 0.5f), BotButton::Release);
    EXPECT_EQ(ZoneDriving(bot, true, 0.9f, 0.5f), BotButton::Hold);
}

}  // namespace
}  // namespace QEL::ZPW

namespace QEL::RollingBalls {
namespace {

TEST(PartyRollingBalls, PlaysEachSequenceOfAPhaseOnceThenTheFinalOnesOverAndOver) {
    const auto named = [](float timer) { return BallSequenceParams{.timeBetweenThisSequence = timer}; };
    // The timer stands for the sequence's name: 1x first, 2x basic, 3x main, 4x final.
    std::array<std::vector<BallSequenceParams>, 4> phases{std::vector{named(10), named(11)}, std::vector{named(20)},
                                                          std::vector<BallSequenceParams>{},
                                                          std::vector{named(40), named(41)}};
    // The draw always takes the lowest index, so the sequences come in the order of the table. The
    // third phase is empty and is passed over: 40 follows 20 directly.
    SequenceChooser chooser(phases, [](int lo, int) { return lo; });
    std::vector<float> played{chooser.current().timeBetweenThisSequence};
    for (int i = 0; i < 7; ++i) played.push_back(chooser.Next().timeBetweenThisSequence);
    // All run out after 41: it plays once more, and the final ones come back.
    EXPECT_THAT(played, ElementsAre(10, 11, 20, 40, 41, 41, 40, 41));
}

TEST(PartyRollingBalls, ReadsASequenceAndJumpsAndStaysDizzyByItsTimes) {
    const engine::Json table{
        {"ball", engine::Json::Array({0, 4, 7, 2.9f})}, {"spawn", 1}, {"rate", 0.5f}, {"timer", 2}};
    // Four numbers in the table give three balls: one that names no ball is left out without an
    // error. The numbers may carry fractions. A spawn of 1 means right, while 0 and 2, checked
    // below, both mean left.
    const BallSequenceParams sequence = BallSequenceParams::From(table);
    EXPECT_THAT(sequence.balls, ElementsAre(BallType::BaseBall, BallType::SpecialSlow, BallType::Basket));
    EXPECT_EQ(sequence.spawnPoint, SpawnPosition::Right);
    EXPECT_EQ(BallSequenceParams::GetSpawnPoint(0), SpawnPosition::Left);
    EXPECT_EQ(BallSequenceParams::GetSpawnPoint(2), SpawnPosition::Left);
    EXPECT_FLOAT_EQ(sequence.timeBetweenSpawn, 0.5f);

    const std::pair<float, float> heights[] = {{0, 0}, {0.25f, 1.2f}, {0.5f, 1.6f}, {0.75f, 1.2f}, {1, 0}};
    // The jump is a parabola with its top at half time: the height is 1.6 × 4 × t × (1 - t), so a
    // quarter of the way gives 1.6 × 0.75 = 1.2, and take-off and landing are exactly 0.
    for (const auto& [t, h] : heights) EXPECT_FLOAT_EQ(JumpHeight(1.6f, t), h) << t;

    const struct {
        float elapsed;
        bool flagOff, effectsOff, stands;
    } dizzy[] = {
        {0.4f, false, false, false}, {0.6f, true, false, false}, {1.1f, true, true, false}, {1.8f, true, true, true}};
    // The dizziness of 0.5 seconds ends in stages and not at once: the flag goes first, the
    // effects are still on at 0.6 and off by 1.1, and the player stands at 1.8 but not yet at 1.1.
    for (const auto& c : dizzy) {
        const Dizziness now = DizzinessAt(c.elapsed, 0.5f);
        EXPECT_EQ(now.flagOff, c.flagOff) << c.elapsed;
        EXPECT_EQ(now.effectsOff, c.effectsOff) << c.elapsed;
        EXPECT_EQ(now.stands, c.stands) << c.elapsed;
    }
}

// Whatever a ball rolls into is named as the scene names it, which may be of any length: the log quotes its beginning.
TEST(PartyRollingBalls, WhatABallTouchesIsNamedByItsBeginning) {
    rig::TestEngine test({QEL::Register});
    engine::SceneObject& ball = engine::SceneObject::Create("Ball");
    // Neither object is given a position, so both lie at the origin and overlap. Without gravity
    // the ball stays there while the engine runs its steps, and the touch is certain to be
    // noticed.
    ball.AddComponent<engine::Rigidbody>().useGravity = false;
    ball.AddComponent<engine::SphereCollider>().isTrigger = true;
    ball.AddComponent<RollingBallsBall>();
    const std::string name(900'000, 'n');
    engine::SceneObject::Create(name).AddComponent<engine::SphereCollider>();
    test.RunFor(0.1f);
    EXPECT_TRUE(test.log.Has("[LOG] " + name.substr(0, 100) + "…"));
    // The shortened line being there is not enough; this also holds that no long line was logged
    // beside it.
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

}  // namespace
}  // namespace QEL::RollingBalls
