#include <gmock/gmock.h>

#include <fmt/format.h>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/Register.h"
#include "games/match3/game/GameScene.h"
#include "testing/rig/Rig.h"

namespace Match3 {
namespace {

constexpr int kColumns = 7;

std::string CellName(Cell cell) { return fmt::format("Cell{}", cell.y * kColumns + cell.x); }

/// Plays the shown level by real swaps, found on the board and made by two taps each, until it ends.
int PlayUntilTheEnd(rig::Rig& rig) {
    int swaps = 0;
    for (; swaps < 40 && !rig.IsShown("WinText") && !rig.IsShown("LoseText"); ++swaps) {
        Board* board = rig.Find<GameScene>("Game").board();
        const auto move = board->FindMove();
        if (!move) break;
        rig.Tap(CellName(move->first));
        rig.Tap(CellName(move->second));
        rig.RunFor(0.2f);
    }
    return swaps;
}

TEST(Match3, WinsTheFirstLevelBySwapsAndKeepsTheRewardAcrossLaunches) {
    rig::Rig rig(Match3::Register);
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("CurrentLevel"), "1");
    rig.Screenshot("match3-home");
    rig.Tap("Play");
    rig.RunUntilShown("PopupLevelText");
    EXPECT_EQ(rig.TextOf("PopupLevelText"), "Level 1");
    EXPECT_EQ(rig.TextOf("PopupGoalsText"), "score 300");
    rig.Screenshot("match3-start");
    rig.Tap("NotNow");
    rig.RunUntilHidden("PopupLevelText");
    rig.Tap("Play");
    rig.RunUntilShown("StartPlay");
    rig.Tap("StartPlay");
    rig.RunUntilShown("Board");
    EXPECT_EQ(rig.TextOf("LevelText"), "Level 1");
    EXPECT_EQ(rig.TextOf("LimitText"), "20 moves");
    rig.Screenshot("match3-board");

    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    const int spells = save.Spells();
    EXPECT_EQ(rig.TextOf("EmberBooster/Label"), "Ember 0");
    EXPECT_FALSE(rig.IsShown("WandBooster")) << "level 1 allows only the ember and the switch";
    rig.Tap("EmberBooster");
    rig.RunUntilShown("NumCoinsText");  // No stock, and no coins to buy one.
    EXPECT_EQ(rig.TextOf("NumCoinsText"), "0");
    rig.Tap("EarnCoinsClose");
    rig.RunUntilHidden("NumCoinsText");
    EXPECT_GT(PlayUntilTheEnd(rig), 0);
    rig.RunUntilShown("WinText");
    rig.Screenshot("match3-won");
    EXPECT_EQ(save.Match3Level(), 2);
    EXPECT_EQ(save.Spells(), spells + 1);
    EXPECT_EQ(save.Coins(), rig.Find<GameScene>("Game").board()->state().score / 100);

    rig.Tap("Continue");
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("CurrentLevel"), "2");

    // Level 2 with the coins of level 1: an ember bought and burnt, moves untouched.
    save.SetCoins(100);
    rig.Tap("Play");
    rig.RunUntilShown("StartPlay");
    EXPECT_EQ(rig.TextOf("PopupGoalsText"), "12 red\nscore 600");
    rig.Tap("StartPlay");
    rig.RunUntilShown("Board");
    EXPECT_EQ(rig.TextOf("LevelText"), "Level 2");
    rig.Tap("EmberBooster");
    EXPECT_EQ(rig.TextOf("EmberBooster/Label"), "> Ember 3");
    EXPECT_EQ(save.Coins(), 0);
    rig.Tap("Cell24");
    rig.RunFor(0.2f);
    EXPECT_EQ(rig.TextOf("EmberBooster/Label"), "Ember 2");
    EXPECT_EQ(rig.TextOf("LimitText"), "18 moves");
    EXPECT_NE(rig.TextOf("ScoreText"), "0");
    rig.Screenshot("match3-level2");

    const int coins = save.Coins();
    rig.Relaunch();
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("CurrentLevel"), "2");
    EXPECT_EQ(Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData().Coins(), coins);
    rig.Exit();
}

}  // namespace
}  // namespace Match3
