/*
 * Checks how the game reads, pads, refuses and saves a player's progress, along with race-time
 * text, ship stats and rewards. A fixture test stores a JSON record, launches on it, then drives
 * the menus or wins races. Progress() gives what the running game holds, while Stored() and
 * StoredText() read back the saved record, so a changed value there shows that a save took place.
 * Tests that launch in a loop call Exit() before the next record goes in.
 */
#include <fmt/format.h>

#include "games/airracer/shell/Utils.h"
#include "games/airracer/ships/CindrelModelController.h"
#include "games/airracer/tests/Racer.h"

namespace TQVarlowRacer {
namespace {

TEST(AirRacerUtils, WritesRaceTimes) {
    // 75.5 s is one minute and 15.5 s. The minute does not follow the rounding of the seconds:
    // 59.9996 s keeps minute 0 and prints 60.000.
    const std::pair<float, const char*> cases[] = {
        {75.5f, "1:15.500"}, {5.25f, "0:05.250"}, {600, "10:00.000"}, {59.9996f, "0:60.000"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::ConvertTimeToString(seconds), text);
}

TEST_F(AirRacer, ADamagedOrOldRecordGivesAFreshPlayerAndIsKeptAside) {
    log.ExpectError("PlayerProgress cannot be read");
    // Also a record of more cups or races than the roster has, or of a part that is none.
    const char* const records[] = {R"({"version":1,"playAs":"do)",
                                   R"({"version":1,"playAs":"dorv","cups":7})",
                                   R"({"version":0,"playAs":"dorv"})",
                                   R"({"playAs":"dorv"})",
                                   R"({"version":1,"playAs":"dorv","cups":[{},{},{},{}]})",
                                   R"({"version":1,"playAs":"dorv","cups":[{"races":[{},{},{}]}]})",
                                   R"({"version":1,"playAs":"dorv","wing":7})"};
    // Nothing deletes the copies between launches, so each refused record takes the next free
    // name: the first has no number, the second ends in 2. The order here must match that of the
    // records.
    const char* const keptAs[] = {"PlayerProgress.damaged",  "PlayerProgress.damaged2", "PlayerProgress.damaged3",
                                  "PlayerProgress.damaged4", "PlayerProgress.damaged5", "PlayerProgress.damaged6",
                                  "PlayerProgress.damaged7"};
    for (int i = 0; i < std::ssize(records); ++i) {
        LaunchWith(records[i]);
        EXPECT_EQ(Progress().playAs, "") << records[i];
        // An empty playAs alone could come from a blank record; the open first race shows the new
        // player's defaults.
        EXPECT_TRUE(Progress().Race({0, 0}).unlocked) << records[i];
        // A fresh record, saved by the first change, does not write over it.
        SaveProgress();
        EXPECT_EQ(engine::StoredSettings::GetString(keptAs[i]), records[i]);
        Exit();
    }
    // Counted over all seven launches together, as the log is read after the loop.
    EXPECT_EQ(log.Count("Sorry kid!"), 2);
}

// Either ship has six skins, and the customiser stores one of them. A record of any other skin is none that the game
// wrote: it is kept aside, where wearing it as the first skin would write over it at the next save.
TEST_F(AirRacer, SetsAsideARecordOfASkinThatTheShipsLack) {
    log.ExpectError("PlayerProgress cannot be read");
    const struct {
        std::string_view skins;
        bool isTheGames;
    } cases[] = {
        {R"("skinNum":0,"QFinSkinNum":0)", true},
        {R"("skinNum":5,"QFinSkinNum":5)", true},
        {R"("skinNum":3,"QFinSkinNum":1)", true},
        {R"("skinNum":6)", false},
        {R"("skinNum":-1)", false},
        {R"("QFinSkinNum":6)", false},
        {R"("QFinSkinNum":-1)", false},
        {R"("skinNum":2000000000)", false},
    };
    for (const auto& [skins, isTheGames] : cases) {
        // fmt turns doubled braces into single ones, so the fourth case becomes
        // {"version":1,"playAs":"dorv","skinNum":6}.
        const std::string record = fmt::format(R"({{"version":1,"playAs":"dorv",{}}})", skins);
        LaunchWith(record);
        EXPECT_EQ(Progress().playAs, isTheGames ? "dorv" : "") << skins;
        EXPECT_EQ(engine::StoredSettings::GetString("PlayerProgress.damaged"), isTheGames ? "" : record) << skins;
        // Frees the name for the next case; with a copy still there, the next refused record would
        // be kept under a numbered name and the check above would miss it.
        engine::StoredSettings::Delete("PlayerProgress.damaged");
        Exit();
    }
    // Skins run from 0 to 5, so 6 and -1 are the nearest values outside on either side.
    EXPECT_TRUE(log.Has("skin 6, where a ship has 6"));
    EXPECT_TRUE(log.Has("skin -1, where a ship has 6"));
}

TEST_F(AirRacer, PadsAShortRecordFromTheNewPlayers) {
    LaunchWith(
        R"({"version":1,"playAs":"dorv","cups":[{"unlocked":true,"races":[{"unlocked":true,"bestTime":12.5}]}]})");
    // The record names a pilot, so Play leads straight to the customiser, where Continue is. The
    // test never calls SaveProgress(): the padded text has to come from the game's own saving on
    // the way.
    Tap("Play");
    Tap("Continue");
    Tap("CupsNext");
    // The whole text is compared, so key order and number format count too. The given race keeps
    // its 12.5, the first cup gains a second, locked race, and two locked cups of one race each
    // follow.
    EXPECT_EQ(StoredText(),
              R"({"version":1,"playAs":"dorv","skinNum":0,"wing":0,"engine":0,"wings":{"unlockedAmount":0},)"
              R"("engines":{"unlockedAmount":0},"QFinUnlocked":false,"QFinSelected":false,"QFinSkinNum":0,"cups":[)"
              R"({"unlocked":true,"races":[{"unlocked":true,"bestTime":12.5},{"unlocked":false,"bestTime":0.0}]},)"
              R"({"unlocked":false,"races":[{"unlocked":false,"bestTime":0.0}]},)"
              R"({"unlocked":false,"races":[{"unlocked":false,"bestTime":0.0}]}]})");
}

// The footer picks its copy by whether the cup's last race is open, so that copy has to hold true both while the
// last race waits to be won and once it has been, the cup taken.
TEST_F(AirRacer, TheLevelSelectsFooterStaysTrueOnceTheCupIsTaken) {
    const std::string open = R"({"unlocked":true,"races":[{"unlocked":true,"bestTime":12.5},{"unlocked":true}]})";
    const std::string taken =
        R"({"unlocked":true,"races":[{"unlocked":true,"bestTime":12.5},{"unlocked":true,"bestTime":14.0}]})";
    const std::string nextOpen = R"({"unlocked":true,"races":[{"unlocked":true}]})";
    std::string footers[2];
    for (const auto& [i, cups] : {std::pair{0, open}, {1, taken + "," + nextOpen}}) {
        LaunchWith(R"({"version":1,"playAs":"dorv","cups":[)" + cups + "]}");
        Tap("Play");
        Tap("Continue");
        RunUntilScene("LevelSelect");
        RunFor(1);
        // With the second cup open, the level select opens on that cup, so one step back is needed
        // to compare the same cup's footer in both runs.
        if (i == 1) {
            Tap("CupsPrevious");
            RunFor(1);
        }
        EXPECT_EQ(TextOf("CupName"), "Lagoon Cup") << cups;
        footers[i] = TextOf("Footer");
        Exit();
    }
    EXPECT_EQ(footers[0], footers[1]);
    // Equal footers could still both urge the child to take a cup already won.
    EXPECT_EQ(footers[1].find("take the cup"), std::string::npos) << "a taken cup's footer reads: " << footers[1];
}

TEST_F(AirRacer, KeepsTheFittedPartsWhenTheCustomiserOpensOnTheQFin) {
    LaunchWith(R"({"version":1,"playAs":"dorv","wing":2,"engine":1,"wings":{"unlockedAmount":2},)"
               R"("engines":{"unlockedAmount":2},"QFinUnlocked":true,"QFinSelected":true})");
    Tap("Play");
    RunFor(1);
    EXPECT_EQ(TextOf("Header"), "All yours!");
    Screenshot("12-qfin");
    // Steps from the QFin to the ship that wears the parts, where wing 2 must still show.
    Tap("ShipsPrevious");
    RunFor(1);
    EXPECT_TRUE(IsShown("greenWings") && IsShown("Wing2"));
    Tap("Continue");
    EXPECT_FALSE(Stored().QFinSelected);
    EXPECT_EQ(Stored().wing, 2);
    EXPECT_EQ(Stored().engine, 1);
}

TEST_F(AirRacer, GivesEachCombinationItsStats) {
    LaunchWith(R"({"version":1,"playAs":"dorv"})");
    Tap("Play");
    RunUntilScene("Customizer");
    // Indexed by wing, then engine: wing 2 with engine 1 gives {3, 2, 3}.
    const ShipStat stats[3][3] = {
        {{2, 1, 1}, {2, 2, 2}, {1, 3, 2}}, {{3, 1, 1}, {3, 2, 2}, {2, 3, 2}}, {{3, 1, 2}, {3, 2, 3}, {2, 3, 3}}};
    auto& model = Find<CindrelModelController>();
    for (int wing = 0; wing < 3; ++wing) {
        for (int engine = 0; engine < 3; ++engine)
            EXPECT_EQ(model.SetConfig(wing, engine), stats[wing][engine]) << wing << engine;
    }
    // Wings run from 0 to 2, so 3 is the first outside: it logs an error and yields a default
    // ShipStat.
    log.ExpectError("wing 3 and engine 0does not exist!");
    EXPECT_EQ(model.SetConfig(3, 0), ShipStat{});
}

TEST_F(AirRacer, CapsPartRewardsAndAwardsTheShipOnce) {
    LaunchWith(R"({"version":1,"wings":{"unlockedAmount":2},"cups":[{"unlocked":true}]})");
    const auto win = [&](CupLevelPair which) {
        StartRace(which);
        race().DebugWinRace();
        RunFor(1);
    };
    // The record already holds two wings, the cap: the win still offers Equip, but the amount
    // stays at 2.
    win({0, 1});
    EXPECT_TRUE(IsShown("Equip"));
    EXPECT_EQ(Stored().wings.unlockedAmount, 2);

    win({2, 0});
    EXPECT_EQ(TextOf("PrizeKind"), "New Ship unlocked!");
    EXPECT_TRUE(Stored().QFinUnlocked && Stored().QFinSelected);

    // Winning the same race again brings no second ship, only the call to beat the best time.
    win({2, 0});
    EXPECT_EQ(TextOf("Challenger"), "Continue trying to beat your best time!");
    EXPECT_FALSE(IsShown("RaceWon/Next"));
}

}  // namespace
}  // namespace TQVarlowRacer
