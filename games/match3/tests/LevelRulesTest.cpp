/*
 * Checks how a match-3 level ends and what a win changes: the saved level, the coins, the spells
 * and the booster stock. Most tests build a tiny level from JSON, put a board on it and hand both
 * to the rules, then read the results from the shared save and the game manager. Both are reached
 * through static accessors, so tests set the values they depend on or compare with the amounts
 * from just before. The last test needs no engine and covers the parsing of paths and level
 * numbers and the choice of a cheer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/Register.h"
#include "games/match3/entry/LevelRules.h"
#include "games/match3/entry/Match3Manager.h"
#include "platform/core/Json.h"
#include "testing/fixture/TestEngine.h"

namespace Match3 {
namespace {

// Both limit and goals are pasted into the JSON unquoted, so limit must be a whole pair such as
// "moves": 3 and goals a whole array. An empty limit would leave two commas in a row and break the
// text.
Level LevelWith(int id, const std::string& limit, const std::string& goals, bool awardSpecials = false) {
    return Level::Parse(
        "Levels/test.json",
        R"({"id": )" + std::to_string(id) + R"(, "width": 4, "height": 4, )" + limit +
            R"(, "tiles": [". . . .", ". . . .", ". . . .", ". . . ."], "goals": )" + goals +
            R"(, "colours": ["red", "green", "blue", "yellow"], "stars": [1, 2, 3], "awardSpecials": )" +
            (awardSpecials ? "true" : "false") + "}");
}

class Rules : public testing::Test {
protected:
    // Returns a reference to the live save, so what a test writes here is what the rules read, and
    // their changes show up without a reload.
    Quillstep::VarnelSaveData& save() { return Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData(); }

    rig::TestEngine engine{Match3::Register};
};

// No move is made on these boards, so RecordWin takes the caller's word that the level was won. It
// has to be called after the outcome is known.
TEST_F(Rules, AWinOfTheCurrentLevelAdvancesTheSave) {
    const struct {
        int played, saved, after;
        bool unlocked;
    } cases[] = {{5, 5, 6, true}, {3, 6, 6, false}, {90, 90, 40, true}, {1, 0, 1, true}};
    for (const auto [played, saved, after, unlocked] : cases) {
        Level level = LevelWith(played, R"("moves": 3)", R"([{"score": 1}])");
        Board board(level, 1);
        save().m_match3Level = saved;
        LevelRules(board, level).RecordWin();
        EXPECT_EQ(save().Match3Level(), after) << "level " << played << " won with " << saved << " saved";
        EXPECT_EQ(Match3Manager::instance().unlockedNextLevel, unlocked) << played;
    }
    // Choosing a level sets the save directly, without a win, and also notes it as the last
    // selected one.
    ChooseLevel(12);
    EXPECT_EQ(save().Match3Level(), 12);
    EXPECT_EQ(Match3Manager::instance().lastSelectedLevel, 12);
}

TEST_F(Rules, TheEndCheckDecidesOnceWhenTheLimitRunsOutOrTheGoalsAreMet) {
    // The score goal is far beyond what two moves can bring, so the limit alone ends this level.
    Level level = LevelWith(1, R"("moves": 2)", R"([{"score": 100000}])");
    Board board(level, 3);
    LevelRules rules(board, level);
    EXPECT_EQ(rules.CheckEndGame(), LevelRules::Outcome::Playing);
    while (board.LimitLeft() > 0) {
        const auto move = board.FindMove();
        // A board without a possible move must stop the test here, or the loop would wait forever
        // for the limit to drop.
        ASSERT_TRUE(move);
        ASSERT_TRUE(board.Swap(move->first, move->second));
    }
    EXPECT_EQ(rules.CheckEndGame(), LevelRules::Outcome::Lost);
    // The outcome is handed out once and later calls say Playing again, so a caller has to act on
    // the first answer. To learn afterwards whether the level is over, ask the board.
    EXPECT_EQ(rules.CheckEndGame(), LevelRules::Outcome::Playing) << "decided already";
    EXPECT_TRUE(board.ended());

    // The last move that completes the goals is a win.
    Level easy = LevelWith(1, R"("moves": 1)", R"([{"score": 1}])");
    Board last(easy, 3);
    const auto move = last.FindMove();
    last.Swap(move->first, move->second);
    // Both endings apply at this point, with no moves left and the goal of 1 point met, so the
    // goals have to be looked at before the limit.
    EXPECT_EQ(LevelRules(last, easy).CheckEndGame(), LevelRules::Outcome::Won);

    Level timed = LevelWith(1, R"("seconds": 2)", R"([{"colour": "red", "amount": 500}])");
    Board clock(timed, 3);
    LevelRules timedRules(clock, timed);
    // No swap is made, so time alone decides: 1.5 of 2 seconds leaves the level running, and
    // another 0.5 uses up the rest. Both steps are exact as floats, so no rounding remainder keeps
    // the clock above zero.
    clock.Tick(1.5f);
    EXPECT_EQ(timedRules.CheckEndGame(), LevelRules::Outcome::Playing);
    clock.Tick(0.5f);
    EXPECT_EQ(timedRules.CheckEndGame(), LevelRules::Outcome::Lost);
}

TEST_F(Rules, TheForcedWinMeetsEveryGoalAndAWinPaysCoinsAndSpells) {
    Level level = LevelWith(1, R"("moves": 9)",
                            R"([{"colour": "red", "amount": 30}, {"score": 1999}, {"collectables": 2}])", true);
    Board board(level, 3);
    LevelRules rules(board, level);
    EXPECT_EQ(rules.AutoWin(), LevelRules::Outcome::Won);
    // The level itself asks for specials, so the answer shows that the forced win overrides that
    // setting.
    EXPECT_FALSE(rules.ConvertsMovesFirst()) << "the forced win awards no specials";

    // Amounts are taken before the payment so that the test does not depend on what the save
    // starts with.
    const int coins = save().Coins(), spells = save().Spells();
    Match3Manager::instance().configuration.puzzlePointsPerCoin = 1000;
    Match3Manager::instance().configuration.spellsPerMatch = 2;
    // The goal of 1999 points at 1000 per coin pays 1 coin, as the remainder is dropped. The
    // return value is the number of coins, and the spells are added besides.
    EXPECT_EQ(rules.PayWin(), 1);
    EXPECT_EQ(save().Coins(), coins + 1);
    EXPECT_EQ(save().Spells(), spells + 2);
    // Zero points per coin must pay nothing rather than divide by zero.
    Match3Manager::instance().configuration.puzzlePointsPerCoin = 0;
    EXPECT_EQ(rules.PayWin(), 0);
}

TEST_F(Rules, BoostersAreBoughtWithCoinsAndSpentFromTheStock) {
    save().m_coins = 25;
    EXPECT_TRUE(BuyBooster(Booster::Ember));
    // Ember costs 10 coins, from 25 down to 15, and one purchase leaves three in stock.
    EXPECT_EQ(save().Coins(), 15);
    EXPECT_EQ(save().GetBoosterAmount(static_cast<int>(Booster::Ember)), 3);
    // What a launch ended at this moment would find: the coins spent and the boosters bought.
    using Saves = Quillstep::SaveGame<Quillstep::VarnelSaveData>;
    // Reads the save file into a separate object, so the values below do not come from the live
    // save. The test asks for no write itself, which means BuyBooster must have stored the save
    // before it returned.
    const std::optional<Quillstep::VarnelSaveData> stored =
        Quillstep::SaveStore::Read<Quillstep::VarnelSaveData>(Saves::GetPathToSaveFile());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Coins(), 15);
    EXPECT_EQ(stored->GetBoosterAmount(static_cast<int>(Booster::Ember)), 3) << "the coins were stored spent alone";
    // A refused purchase must leave the 15 coins untouched, so the price is checked before
    // anything is taken.
    EXPECT_FALSE(BuyBooster(Booster::Staff)) << "too dear";
    EXPECT_EQ(save().Coins(), 15);
    // Each use takes one from the three bought, and the fourth is refused instead of taking the
    // stock below zero.
    for (int use = 0; use < 3; ++use) EXPECT_TRUE(TakeBooster(Booster::Ember));
    EXPECT_FALSE(TakeBooster(Booster::Ember));
}

TEST(Entry, ScenePathsLevelNumbersAndCheers) {
    // A bare scene name gets the folder and the extension, while a full path passes through
    // unchanged, so callers may hand in either.
    EXPECT_EQ(ScenePathOf("LocationHub"), "Assets/Scenes/LocationHub.orvant");
    EXPECT_EQ(ScenePathOf("Assets/Other/Game.orvant"), "Assets/Other/Game.orvant");
    const struct {
        const char* text;
        int level;
    } numbers[] = {{"12", 12}, {" 7 ", 7}, {"", 0}, {"abc", 0}, {"3x", 0}};
    for (const auto [text, level] : numbers) EXPECT_EQ(ParseLevelNumber(text), level) << text;
    EXPECT_EQ(LevelPath(3), "Levels/3.json");

    // One match of three earns no cheer. Either a second match in the same turn or a single match
    // of four is enough.
    EXPECT_FALSE(ReactionTo(Turn{.largestMatch = 3, .matches = 1}, 0));
    EXPECT_TRUE(ReactionTo(Turn{.largestMatch = 3, .matches = 2}, 0));
    const auto cheer = ReactionTo(Turn{.largestMatch = 4, .matches = 1}, 1);
    ASSERT_TRUE(cheer);
    EXPECT_EQ(cheer->pose, PoseId::HANDS_FOLDED);
    EXPECT_EQ(cheer->mood, MoodId::EXCITED);
}

}  // namespace
}  // namespace Match3
