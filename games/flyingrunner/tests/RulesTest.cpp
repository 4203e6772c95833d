/*
 * Checks the game's rules by calling them directly, without launching the app or flying a level:
 * lanes, level tables, coin patterns, scoring, saved ranks and timed sequences. Expected values
 * are written out as literals, so a change to a table or a formula shows here first. Tests that
 * make a TestEngine do so before their first call.
 */
#include <gmock/gmock.h>
#include <set>

#include "games/flyingrunner/app/PlayerData.h"
#include "games/flyingrunner/camera/Sequence.h"
#include "games/flyingrunner/levels/LevelBuilder.h"
#include "games/flyingrunner/screens/ScreenLevelComplete.h"
#include "games/flyingrunner/world/CoinPatternBuilder.h"
#include "games/flyingrunner/world/Track.h"
#include "testing/fixture/TestEngine.h"

namespace Jetvane {

using namespace engine;

using enum LANE;
using StageKit::SWIPE;
using testing::ElementsAre;

namespace {
// Keeps the order of the places, so the comparisons check the sequence of coins as well as their
// depths.
std::vector<float> Depths(const std::vector<Vec3>& places) {
    std::vector<float> depths;
    for (const Vec3 place : places) depths.push_back(place.z);
    return depths;
}
}  // namespace

TEST(RunnerLanes, FormAGridThatTheBonusRunLifts) {
    rig::TestEngine test;
    EXPECT_EQ(LaneData::GetPositionForLane(TOP_LEFT), (Vec2{-3, 12}));
    EXPECT_EQ(LaneData::GetHalfwayPosition(TOP_LEFT, BOTTOM_RIGHT), (Vec2{0, 8}));
    // This point is a tie: it lies 2.5 from TOP_LEFT at (-3, 12) and 2.5 from CENTER at (0, 8).
    // TOP_LEFT must win it.
    EXPECT_EQ(LaneData::GetClosestLaneToPosition({-1.5f, 10}), TOP_LEFT);
    // NONE is the answer for a swipe off the grid, for a start outside it and for no swipe at all.
    const struct {
        LANE from;
        SWIPE swipe;
        LANE to;
    } steps[] = {
        {CENTER, SWIPE::UP, TOP_CENTER}, {CENTER, SWIPE::LEFT, CENTER_LEFT}, {CENTER_RIGHT, SWIPE::DOWN, BOTTOM_RIGHT},
        {TOP_RIGHT, SWIPE::RIGHT, NONE}, {CENTER_LEFT, SWIPE::LEFT, NONE},   {BOTTOM_CENTER, SWIPE::DOWN, NONE},
        {NONE, SWIPE::DOWN, NONE},       {CENTER, SWIPE::NONE, NONE}};
    for (const auto [from, swipe, to] : steps)
        EXPECT_EQ(LaneData::GetLaneInDirectionFrom(from, swipe), to) << int(from);

    // The mode is held by LaneData itself and changes later lookups, so it is set after the checks
    // of the plain grid. It adds 200 to a height, taking CENTER from 8 to 208.
    LaneData::SetBonusMode(true);
    EXPECT_EQ(LaneData::GetPositionForLane(CENTER), (Vec2{0, 208}));
    EXPECT_EQ(LaneData::GetPositionForLane(NONE), (Vec2{0, 200}));
}

TEST(RunnerLevels, HaveATileForEachMissionItem) {
    for (int index = 0; index < kLevelCount; ++index) {
        const Level level = LevelBuilder::GetLevel(index);
        EXPECT_EQ(std::ranges::count_if(level.tiles, [](auto id) { return id.ends_with("objective"); }),
                  level.objectiveCount)
            << index;
    }
    // An index past the last level wraps round: 18 gives the tiles of level 0. The type lookup
    // also accepts -1.
    EXPECT_EQ(LevelBuilder::GetLevel(18).tiles, LevelBuilder::GetLevel(0).tiles);
    EXPECT_EQ(LevelBuilder::GetTypeOfLevel(-1), "standard");
    // GetTypeOfLevel and a level's own type differ for the same index, so one cannot stand in for
    // the other.
    EXPECT_EQ(LevelBuilder::GetTypeOfLevel(7), "objective");
    EXPECT_EQ(LevelBuilder::GetLevel(7).type, "standard");
}

TEST(RunnerLevels, HideObstaclesRoundingHalvesToEven) {
    // The products are 1.8, 2.5 and 1.5. Rounding halves up would turn 2.5 into 3, and cutting the
    // fraction off would turn 1.8 into 1.
    EXPECT_EQ(Track::ObstaclesToHide(0.45f, 4), 2);
    EXPECT_EQ(Track::ObstaclesToHide(0.5f, 5), 2);
    EXPECT_EQ(Track::ObstaclesToHide(0.5f, 3), 2);
}

TEST(RunnerCoins, FollowTheirPatterns) {
    rig::TestEngine test;
    const Level level = LevelBuilder::GetLevel(0);
    // Threes start 44 apart with 8 between their coins. At 49 only one fits, 50 admits a second,
    // and even 500 gives no more than three.
    EXPECT_THAT(Depths(CoinPatternBuilder::MakeEasy3s(level, 49)), ElementsAre(0, 8, 16));
    EXPECT_THAT(Depths(CoinPatternBuilder::MakeEasy3s(level, 50)), ElementsAre(0, 8, 16, 44, 52, 60));
    EXPECT_THAT(Depths(CoinPatternBuilder::MakeEasy3s(level, 500)), ElementsAre(0, 8, 16, 44, 52, 60, 88, 96, 104));
    // The string is drawn at random, so only its size and its two ends are fixed.
    const std::vector<float> zigZag = Depths(CoinPatternBuilder::MakeRandomZigZagString(level));
    EXPECT_EQ(zigZag.size(), 18u);
    EXPECT_EQ(std::ranges::min(zigZag), -5);
    EXPECT_EQ(std::ranges::max(zigZag), 80);

    // Threes start 56 apart from 125 on, and the last one gains a fourth coin at 314. A length of
    // 125 leaves no coins at all.
    EXPECT_THAT(Depths(BonusBuilder::GenerateBonusLevel(40, {}, 250)),
                ElementsAre(125, 132, 139, 181, 188, 195, 237, 244, 251, 293, 300, 307, 314));
    EXPECT_TRUE(BonusBuilder::GenerateBonusLevel(40, {}, 125).empty());
    EXPECT_THAT(Depths(BonusBuilder::GenerateSpiral(40, {}, 30)), ElementsAre(125, 135, 145));

    // Sixty draws make it very unlikely that a possible lane is missed. The set sorts the lanes in
    // enum order, and BOTTOM_CENTER must never be drawn on this level.
    std::set<LANE> underThePlane;
    for (int i = 0; i < 60; ++i)
        underThePlane.insert(CoinPatternBuilder::GetConnectedLane(CENTER, LevelBuilder::GetLevel(2)));
    EXPECT_THAT(underThePlane, ElementsAre(TOP_CENTER, CENTER_LEFT, CENTER, CENTER_RIGHT));
}

TEST(RunnerScore, GivesStarsByDifficulty) {
    EXPECT_EQ(ScreenLevelComplete::PointsFor(LevelBuilder::GetLevel(1), 1), 0);
    EXPECT_EQ(ScreenLevelComplete::PointsFor(LevelBuilder::GetLevel(3), 0), 100);
    // The scores sit on both sides of each boundary: 100 earns the second star and 120 the third.
    for (const auto& [score, rank] : {std::pair{99, 1}, {100, 2}, {119, 2}, {120, 3}}) {
        EXPECT_EQ(ScreenLevelComplete::RankFor(LevelBuilder::GetLevel(3), score), rank) << score;
    }
}

TEST(RunnerSave, ReadsDamagedRanksAsUnwon) {
    using Ranks = PlayerData::Ranks;
    EXPECT_EQ(PlayerData::ParseRanks(""), Ranks{});
    // Each dot-separated field keeps its place: x, the empty field, 9 and -1 become 0, and the
    // fields not given stay 0.
    EXPECT_EQ(PlayerData::ParseRanks("3.x..2.9.-1.1"), (Ranks{3, 0, 0, 2, 0, 0, 1}));
    const Ranks full{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
    // The two surplus numbers are dropped without shifting the 18 before them.
    EXPECT_EQ(PlayerData::ParseRanks(PlayerData::ArrayToString(full) + ".1.1"), full);
}

TEST(RunnerSequences, FireOnceAndReplaceEachOther) {
    rig::TestEngine test;
    std::string fired;
    // Each callback keeps its own mark but writes to the shared string, which therefore has to
    // outlive the manager.
    const auto note = [&](char mark) { return [&fired, mark] { fired += mark; }; };
    SequenceManager manager;
    manager.Add(Sequence(4, {{0, note('a')}, {2.5f, note('x')}}, note('y')), true);
    manager.Update(1);
    manager.Update(1);
    // Replaces the first sequence after 2 seconds, so its x at 2.5 and its closing y never fire.
    // One long update then runs c before b, in the order listed and not by time, and d waits until
    // after the closing mark.
    manager.Add(Sequence(4, {{4, note('c')}, {1, note('b')}}, note('!')), true);
    manager.Add(Sequence(1, {{0, note('d')}}), false);
    manager.Add(Sequence(0, {{0, note('z')}}), false);
    manager.Update(10);
    manager.Update(10);
    EXPECT_EQ(fired, "acb!d");
}

}  // namespace Jetvane
