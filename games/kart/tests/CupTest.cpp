/*
 * Plays cups without any racing: a `CupManager` for six racers is handed finishing orders through
 * `OnTrackComplete`, which awards points, sets the next grid, moves to the next track and may
 * reshuffle the opponents. Standings, grid and track are then read back from the same object. The
 * closing tests check the arithmetic of the cup select, the stars and the stat bars through static
 * functions, which need no cup.
 */
#include <gmock/gmock.h>

#include <set>

#include "frameworks/pavo/Profile.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/race/cups/CupManager.h"
#include "games/kart/screens/GuiCharSelect.h"
#include "games/kart/screens/GuiCupSelect.h"
#include "games/kart/tests/KartConfig.h"
#include "platform/core/Random.h"

namespace Zipwick {
namespace {

using ::testing::ElementsAre;

// The first id is the player and the others are the opponents, in this order.
const std::vector<std::string> kField = {"P", "A", "B", "C", "D", "E"};

/// The configuration is read in the game's own dialect, so the profile comes first.
ConfigZazuvIvadad ReadConfig() {
    Pavo::UseProfile(Zipwick::PavoProfile());
    return testing::KartConfig().Build();
}

class Cup : public ::testing::Test {
protected:
    CupManager Start() { return CupManager(0, kField, config); }
    ConfigZazuvIvadad config = ReadConfig();
};

std::vector<std::string> Ids(const std::vector<CupManager::CupRacer>& racers) {
    std::vector<std::string> ids;
    for (const auto& racer : racers) ids.push_back(racer.racerId);
    return ids;
}

TEST_F(Cup, StartsWithThePlayerAtTheBackOfTheGrid) {
    const CupManager cup = Start();
    // Entry i is the grid place of racer i: the player, racer 0, starts at 5 and A at 0.
    EXPECT_THAT(cup.GetRacersOrder(), ElementsAre(5, 0, 1, 2, 3, 4));
    EXPECT_TRUE(cup.IsFirstRace());
    EXPECT_EQ(cup.CurrentTrack(), "oval");
    EXPECT_EQ(cup.CupPrefab, "PodiumAcorn");
    EXPECT_EQ(cup.PlayerId(), "P");
    EXPECT_THAT(cup.OpponentIds(), ElementsAre("A", "B", "C", "D", "E"));
}

TEST_F(Cup, GivesPointsByPlaceAndStartsTheNextRaceInFinishingOrder) {
    CupManager cup = Start();
    cup.OnTrackComplete({"A", "P", "B", "C", "D", "E"});
    // Looked up by id, because `OnTrackComplete` may have moved the opponents to other indices.
    // The id must be in the cup, as the result is not checked.
    const auto points = [&](const std::string& id) {
        return std::ranges::find(cup.racers, id, &CupManager::CupRacer::racerId)->points;
    };
    EXPECT_EQ(points("A"), 100);
    EXPECT_EQ(points("P"), 80);
    EXPECT_EQ(points("B"), 70);
    EXPECT_EQ(points("E"), 40);
    EXPECT_THAT(cup.nextOrder, ElementsAre("A", "P", "B", "C", "D", "E"));
    EXPECT_EQ(cup.GetRacersOrder()[0], 1);
    EXPECT_FALSE(cup.IsFirstRace());
    EXPECT_EQ(cup.CurrentTrack(), "hill");
    EXPECT_EQ(CupManager::PointsFor(6), 0);
    EXPECT_EQ(CupManager::PointsFor(-1), 0);
}

TEST_F(Cup, RanksThePlayerBeforeAnOpponentOfEqualPoints) {
    CupManager cup = Start();
    // In the order of `kField`, since no race has reshuffled it: P and B share 180, A and C share
    // 150. The player goes ahead of B, and A stays ahead of C as in the list.
    const int points[] = {180, 150, 180, 150, 10, 0};
    for (std::size_t i = 0; i < cup.racers.size(); ++i) cup.racers[i].points = points[i];
    EXPECT_THAT(Ids(cup.Standings()), ElementsAre("P", "B", "A", "C", "D", "E"));
    EXPECT_EQ(cup.racers[0].ToString(), "P (180) (P)");
    EXPECT_EQ(cup.racers[1].ToString(), "A (150)");
}

TEST_F(Cup, EndsAfterItsLastTrackAndKeepsAnsweringIt) {
    CupManager cup = Start();
    for (int race = 0; race < 2; ++race) cup.OnTrackComplete(kField);
    EXPECT_FALSE(cup.CupComplete());
    cup.OnTrackComplete(kField);
    EXPECT_TRUE(cup.CupComplete());
    // `currentTrack` has counted on to 3, past the last index of 2, yet `CurrentTrack()` still has
    // to give a valid track.
    EXPECT_EQ(cup.CurrentTrack(), "oval");
    EXPECT_EQ(cup.currentTrack, 3);
}

TEST_F(Cup, ReshufflesOnlyTheOpponents) {
    // Every one of the twelve outcomes keeps the player first and the same five opponents.
    std::set<std::vector<std::string>> seen;
    for (int seed = 0; seed < 200; ++seed) {
        // Seeded before the cup is made, so each run sees the same 200 shuffles. Twelve fits two
        // orders of racers 1 and 2 times six orders of racers 3, 4 and 5.
        engine::Random::Seed(seed);
        CupManager cup = Start();
        cup.OnTrackComplete(kField);
        const auto ids = Ids(cup.racers);
        EXPECT_EQ(ids.front(), "P");
        EXPECT_THAT(std::set(ids.begin(), ids.end()), ::testing::SizeIs(6));
        seen.insert(ids);
    }
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_TRUE(seen.contains({"P", "B", "A", "D", "E", "C"}));  // 1 and 2 swapped, 3 moved to the end
    EXPECT_TRUE(seen.contains({"P", "A", "B", "E", "C", "D"}));  // 5 moved before 3
}

}  // namespace
}  // namespace Zipwick

namespace Zipwick {
namespace {

TEST(CupScreens, StepTheShorterWayRoundToATappedCup) {
    // From cup 3 of 5 to cup 0 is two steps forward or three back, hence 1. An equal distance, as
    // from 0 to 2 of 4, goes backwards.
    const struct {
        int tapped, current, count, step;
    } cases[] = {{4, 0, 5, -1}, {2, 0, 4, -1}, {1, 0, 5, 1}, {0, 3, 5, 1}, {1, 3, 5, -1}};
    for (auto [tapped, current, count, step] : cases) {
        EXPECT_EQ(GuiCupSelect::StepTowards(tapped, current, count), step) << tapped << " from " << current;
    }
}

TEST(CupScreens, GiveStarsToTheFirstThreePlaces) {
    const int stars[] = {3, 2, 1, 0, 0, 0};
    for (int place = 0; place < 6; ++place) EXPECT_EQ(CupManager::StarsFor(place), stars[place]) << place;
}

}  // namespace
}  // namespace Zipwick

namespace Zipwick {
namespace {

TEST(StatBars, FillFromFrame15ToFrame100) {
    // The range 2 to 10 covers 85 frames, so 6 gives 15 + 85 * 4/8 = 57.5, cut to 57. Values below
    // the range stay at 15, while those above run on past 100, as 12 does to 121.
    const struct {
        float value;
        int frame;
    } cases[] = {{2, 15}, {1, 15}, {10, 100}, {6, 57}, {12, 121}};
    for (auto [value, frame] : cases) EXPECT_EQ(GuiStatBar::FrameFor(value, 2, 10), frame) << value;
    // A stat that every racer has alike leaves no range, and a value may lie far beyond it: both still draw.
    EXPECT_EQ(GuiStatBar::FrameFor(5, 5, 5), GuiStatBar::kEmptyFrame);
    EXPECT_GT(GuiStatBar::FrameFor(6, 5, 5), 100);
    // The plain result would not fit an int, and converting such a float is undefined, so it has
    // to be limited first.
    EXPECT_GT(GuiStatBar::FrameFor(1e30f, 2, 10), 100);
}

}  // namespace
}  // namespace Zipwick
