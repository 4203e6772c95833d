/*
 * Pins down the scoring arithmetic and the layout of a row of cards with literal inputs and
 * expected values. The functions under test take plain values, so the cases need no engine
 * fixture. Only the tally carries state from one call to the next, which makes the order of its
 * checks matter.
 */
#include <gtest/gtest.h>

#include "games/lanedefence/score/Score.h"
#include "games/lanedefence/ui/CardFan.h"

namespace Wobbletons {
namespace {

// Doubling comes before rounding: a starred 0.2 becomes 0.4 and scores 1, where rounding first
// would give 2.
TEST(Score, DoublesAStarEnemyAndRoundsUp) {
    const struct {
        float points;
        bool star;
        int scored;
    } cases[] = {{1, false, 1}, {1, true, 2}, {2.5f, false, 3}, {2.5f, true, 5}, {0.2f, true, 1}, {0, true, 0}};
    for (auto [points, star, scored] : cases) EXPECT_EQ(KillPoints(points, star), scored) << points << " " << star;
}

// The star count is capped above but not below, so a health of -1 stays -1 and it is the lighting
// that turns it into 0.
TEST(Score, CountsAtMostThreeStarsAndLightsOnlyThose) {
    const struct {
        int health, stars, lit;
    } cases[] = {{1, 1, 1}, {3, 3, 3}, {5, 3, 3}, {0, 0, 0}, {-1, -1, 0}};
    for (auto [health, stars, lit] : cases) {
        EXPECT_EQ(StarsAtEnd(health), stars) << "health " << health;
        EXPECT_EQ(StarsLit(StarsAtEnd(health)), lit) << "health " << health;
    }
    EXPECT_EQ(StarsLit(4), 0);
}

TEST(Score, MeetsItsTargetOnceAndKeepsCounting) {
    ScoreTally tally(4);
    EXPECT_FALSE(tally.Add(3));
    EXPECT_FLOAT_EQ(tally.Progress(), 0.75f);
    // Add returns true only on the call that crosses the target: 3 + 2 passes 4. The excess is
    // kept, so the total ends at 7 and the progress at 7 / 4.
    EXPECT_TRUE(tally.Add(2));
    EXPECT_FALSE(tally.Add(2));
    EXPECT_TRUE(tally.reached());
    EXPECT_EQ(tally.current(), 7);
    EXPECT_FLOAT_EQ(tally.Progress(), 1.75f);
}

// An inactive card keeps its index but has no placement. The row still starts where three cards
// would, at -100, and the last card moves up to 0.
TEST(CardFan, SpreadsActiveCardsAndClosesTheGapOfAnInactiveOne) {
    const CardFan centred{.offsetX = 100};
    const struct {
        std::vector<bool> active;
        std::vector<float> xs;  // of the active cards, in order
    } cases[] = {{{true, true, true}, {-100, 0, 100}}, {{true, false, true}, {-100, 0}}, {{true}, {0}}};
    for (const auto& c : cases) {
        std::vector<float> xs;
        for (const auto& card : LayOut(centred, c.active))
            if (card) xs.push_back(card->position.x);
        EXPECT_EQ(xs, c.xs) << c.active.size() << " cards";
    }
    EXPECT_FALSE(LayOut(centred, {true, false, true})[1].has_value());
}

TEST(CardFan, TurnsRaisesAndGrowsEachCardFromTheFirst) {
    CardFan fan{.alignment = CardFan::Alignment::Left,
                .width = 400,
                .leftPadding = 20,
                .offsetX = 50,
                .offsetY = 10,
                .offsetAngle = 10,
                .offsetScale = 0.5f,
                .centreAngle = true};
    fan.elevation = [](float t) { return t * (1 - t) * 4; };  // an arch: 0 at both ends, 1 in the middle
    const auto cards = LayOut(fan, {true, true, true, true});
    const struct {
        // The left edge gives x = -400 / 2 + 20 = -180, and the arch at a third of the row gives 4
        // * 1/3 * 2/3 = 8/9 of offsetY.
        float x, y, angle, scale;
    } expected[] = {
        {-180, 0, -20, 1}, {-130, 10 * 8.0f / 9, -10, 1.5f}, {-80, 10 * 8.0f / 9, 0, 2}, {-30, 0, 10, 2.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cards[i]->position.x, expected[i].x) << "card " << i;
        EXPECT_FLOAT_EQ(cards[i]->position.y, expected[i].y) << "card " << i;
        EXPECT_FLOAT_EQ(cards[i]->angle, expected[i].angle) << "card " << i;
        EXPECT_FLOAT_EQ(cards[i]->scale, expected[i].scale) << "card " << i;
    }

    // Assigning a whole new fan also drops the arch set above.
    fan = {.alignment = CardFan::Alignment::Right,
           .offsetY = 10,
           .offsetAngle = 10,
           .centreY = true,
           .reverseAngle = true};
    const auto mirrored = LayOut(fan, {true, true, true});
    EXPECT_FLOAT_EQ(mirrored[0]->position.x, 0);
    EXPECT_FLOAT_EQ(mirrored[0]->angle, -20);
    EXPECT_FLOAT_EQ(mirrored[2]->angle, 0);
    EXPECT_FLOAT_EQ(mirrored[1]->position.y, 0) << "a flat curve lays every card of a row on the line";
    EXPECT_FLOAT_EQ(LayOut(fan, {true})[0]->position.y, 0) << "a lone card is not spread along the curve";
}

}  // namespace
}  // namespace Wobbletons
