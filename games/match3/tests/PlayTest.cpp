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
    for (; swaps < 40 && !rig.IsShown("WinPopup") && !rig.IsShown("LosePopup"); ++swaps) {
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
    rig.RunUntilShown("Board");
    EXPECT_EQ(rig.TextOf("LevelText"), "Level 1");
    EXPECT_EQ(rig.TextOf("LimitText"), "20 moves");
    rig.Screenshot("match3-board");

    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    const int spells = save.Spells();
    EXPECT_GT(PlayUntilTheEnd(rig), 0);
    rig.RunUntilShown("WinPopup");
    rig.Screenshot("match3-won");
    EXPECT_EQ(save.Match3Level(), 2);
    EXPECT_EQ(save.Spells(), spells + 1);
    EXPECT_GE(save.Coins(), 0);
    const int coins = save.Coins();

    rig.Tap("Continue");
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("CurrentLevel"), "2");

    rig.Relaunch();
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("CurrentLevel"), "2");
    EXPECT_EQ(Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData().Coins(), coins);
    rig.Exit();
}

}  // namespace
}  // namespace Match3
