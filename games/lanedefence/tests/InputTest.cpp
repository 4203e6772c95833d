/*
 * Pins down small rules of the game by calling the functions that hold them, without the engine's
 * test rig or a loaded scene. Inputs are paired with expected answers, many of them on the borders
 * where a rule changes sides: ties, diagonals, empty lists and crossed bounds. The weighted draw
 * is judged by its shares over many draws instead.
 */
#include <gtest/gtest.h>

#include "games/lanedefence/input/InputController.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/map/RegionLock.h"
#include "games/lanedefence/map/ScrollHandler.h"
#include "games/lanedefence/screens/UIHealthTracker.h"
#include "games/lanedefence/spawning/EnemyRandomSpawner.h"
#include "games/lanedefence/spawning/SpawnScheduleSystem.h"

namespace Wobbletons {
namespace {

TEST(Swipe, GoesTowardsTheLaneOfItsLongerSide) {
    const struct {
        engine::Vec2 start, end;
        std::optional<ActionInputs> action;
    } cases[] = {
        {{600, 300}, {300, 310}, ActionInputs::LEFT}, {{300, 300}, {600, 280}, ActionInputs::RIGHT},
        {{300, 300}, {320, 600}, ActionInputs::UP},   {{300, 600}, {280, 300}, ActionInputs::DOWN},
        {{300, 300}, {400, 400}, ActionInputs::UP},  // a tie counts as vertical
        {{300, 300}, {300, 300}, std::nullopt},
    };
    // The swipe that ends where it began is a tie too, yet names no lane, so it must be told apart
    // before a tie counts as vertical.
    for (const auto& [start, end, action] : cases)
        EXPECT_EQ(SwipeInputReceiver::ActionOf(start, end), action) << end.x << "," << end.y;
}

TEST(Tap, AttacksTheLaneOfItsQuarterAroundTheHero) {
    const float kHalf = 0.70710678f;
    const struct {
        engine::Vec2 direction;
        ActionInputs action;
    } cases[] = {
        {{0, 1}, ActionInputs::UP},
        {{0, 0}, ActionInputs::UP},  // the hero's own tile counts as up
        {{-1, 0}, ActionInputs::LEFT},
        {{1, 0}, ActionInputs::RIGHT},
        {{0, -1}, ActionInputs::DOWN},
        {{-kHalf, kHalf}, ActionInputs::UP},     // 45 degrees
        {{kHalf, kHalf}, ActionInputs::RIGHT},   // -45 degrees
        {{-kHalf, -kHalf}, ActionInputs::DOWN},  // 135 degrees
        {{kHalf, -kHalf}, ActionInputs::RIGHT},  // -135 degrees
    };
    // Each diagonal belongs to one quarter alone: right takes both of its borders, up and down
    // take the one on their left, and left takes neither.
    for (const auto& [direction, action] : cases)
        EXPECT_EQ(TapInputReceiver::SectorOf(direction), action) << direction.x << "," << direction.y;
}

TEST(Spawning, DrawsRowsInProportionToTheirChance) {
    const std::vector<SpawnRow> table = {{EnemyType::MEATBALL, 1}, {EnemyType::MUFFIN, 1}, {EnemyType::MUMMY, 2}};
    engine::RandomStream random(7);
    int drawn[3] = {};
    // Over 20000 draws a share strays by about 0.0035 (one standard deviation), so the tolerance
    // of 0.02 leaves room for chance and still catches a wrong weight.
    constexpr int kDraws = 20000;
    for (int draw = 0; draw < kDraws; ++draw) ++drawn[GetRandomWeightedIndex(table, random)];
    EXPECT_NEAR(drawn[0] / float(kDraws), 0.25f, 0.02f);
    EXPECT_NEAR(drawn[1] / float(kDraws), 0.25f, 0.02f);
    EXPECT_NEAR(drawn[2] / float(kDraws), 0.5f, 0.02f);
    EXPECT_EQ(GetRandomWeightedIndex({table[2]}, random), 0);
    // An empty table answers 0 too, which is no row of it, so a caller must check for rows before
    // indexing.
    EXPECT_EQ(GetRandomWeightedIndex({}, random), 0);
}

TEST(Spawning, SendsAFrenzyOneAndAHalfTargetsALaneHalvesToEven) {
    // One and three lanes give 1.5 and 4.5, which go to the even 2 and 4; rounding halves up would
    // send 5 for three lanes.
    const int expected[] = {0, 2, 3, 4, 6};
    for (int lanes = 0; lanes <= 4; ++lanes) EXPECT_EQ(FrenzyCount(lanes), expected[lanes]) << lanes << " lanes";
}

TEST(Levels, CountTheirLanesAndTheCentresNeighbourInALength) {
    LevelData level;
    level._up = level._left = true;
    level._right = false;
    EXPECT_EQ(level.lanesAvailable(), 2);
    EXPECT_EQ(LevelData::LaneLength(0), 0);
    EXPECT_EQ(LevelData::LaneLength(5), 6);
}

TEST(SagaMap, LabelsALevelWithTwoDigitsAtLeastAndBoundsTheViewByTheScreensShape) {
    EXPECT_EQ(UILevelLabel::TextOf(9), "Level 09");
    EXPECT_EQ(UILevelLabel::TextOf(10), "Level 10");
    EXPECT_TRUE(ScrollHandler::UsesWidePair(1920, 1080));
    EXPECT_FALSE(ScrollHandler::UsesWidePair(1500, 1000));  // exactly 3:2
    EXPECT_FALSE(ScrollHandler::UsesWidePair(1024, 768));
}

TEST(SagaMap, HoldsADragAtTheBottomBoundFirstAndAJumpUnderTheTopBoundFirst) {
    const std::optional<float> none;
    const struct {
        float y;
        std::optional<float> bottom, top;
        float drag, jump;
    } cases[] = {
        {3, 0, 10, 3, 3},
        {-2, 0, 10, 0, 0},
        {12, 0, 10, 10, 10},
        {12, none, 10, 10, 10},
        {-2, 0, none, 0, 0},
        {5, none, none, 5, 5},
        // Crossed bounds: a drag above both stops at the top, a jump at the bottom.
        {12, 5, 2, 2, 5},
        {3, 5, 2, 5, 5},
    };
    for (const auto& [y, bottom, top, drag, jump] : cases) {
        // With the bottom at 5 and the top at 2, a drag takes one bound only: 3 rises to 5 and is
        // not checked against the top. A jump meets both in turn: 12 comes down to 2, then up to
        // 5.
        EXPECT_EQ(ScrollHandler::KeepDragWithin(y, bottom, top), drag) << y;
        EXPECT_EQ(ScrollHandler::KeepJumpWithin(y, bottom, top), jump) << y;
    }
}

TEST(HealthTracker, SpreadsItsIconsHalfAHeightInFromEitherEnd) {
    EXPECT_EQ(HealthIconPlaces(300, 60, 3), (std::vector<float>{30, 150, 270}));
    // A lone icon goes to the middle: the spacing of (300 - 60) / (count - 1), 120 for three
    // icons, would divide by zero here.
    EXPECT_EQ(HealthIconPlaces(300, 60, 1), (std::vector<float>{150}));
    EXPECT_TRUE(HealthIconPlaces(300, 60, 0).empty());
}

}  // namespace
}  // namespace Wobbletons
