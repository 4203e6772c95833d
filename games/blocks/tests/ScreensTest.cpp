#include <fmt/format.h>

#include "games/blocks/tests/Table.h"
#include "testing/rig/BareBands.h"

namespace BlockBoard {
namespace {

using engine::Vec2;

class Popups : public Table, public testing::WithParamInterface<Vec2> {
protected:
    Popups() : Table(GetParam()) {}

    void Shot(const std::string& screen) {
        rig.Screenshot(fmt::format("blocks-{}-{}x{}", screen, GetParam().x, GetParam().y));
    }
};

// The menu and every popup, from the pause to the score card, lie whole and apart on every upright phone and tablet.
TEST_P(Popups, LieWholeAndApart) {
    Launch();
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(0.5f);
    Shot("menu");
    rig::ExpectWholeAndApart(rig, {"mcGuiLogo", "mcGuiBtnPlay", "mcGuiBtnSound"});
    Press("mcGuiBtnPlay");
    WaitForPiece();

    Press("mcGuiBtnPause");
    Shot("pause");
    rig::ExpectWholeAndApart(rig, {"mcGuiBtnResume", "mcGuiBtnHelp", "mcGuiBtnQuit", "mcGuiBtnSound"});
    Press("mcGuiBtnHelp");
    Shot("help");
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtTitle", "mcGuiBtnScrollR", "mcGuiBtnCancel"});
    Press("mcGuiBtnCancel");
    Press("mcGuiBtnQuit");
    Shot("confirm");
    rig::ExpectWholeAndApart(rig, {"mcGuiBtnYes", "mcGuiBtnNo"});
    Press("mcGuiBtnNo");
    Press("mcGuiBtnResume");

    for (int turn = 0; turn < 80 && !game().isOver(); ++turn) {
        rig.Tap(PointOf(4, 21));
        rig.RunFor(0.15f);
        WaitForPiece();
    }
    rig.RunUntilShown("mcGuiBtnHome");
    rig.RunFor(0.5f);
    Shot("score");
    rig::ExpectWholeAndApart(rig, {"SScreen_GuiPopupScoreCard/mcGuiTxtScoreNumber", "mcGuiBtnHome", "mcGuiBtnNext"});
}

// On a screen of another shape than the menu's own, the logo, Play and the sound button stood in a column in the
// middle, with a fifth to a quarter of the height of plain sky above them or below them. On the tallest phones the
// board's screen showed a plain band of its sky above the HUD.
TEST_P(Popups, TheMenuAndTheBoardLeaveNoTallBareBand) {
    Launch();
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(0.5f);
    rig::ExpectNoTallBareBand(rig.Pixels(), "the menu");
    Press("mcGuiBtnPlay");
    WaitForPiece();
    rig.RunFor(0.5f);
    rig::ExpectNoTallBareBand(rig.Pixels(), "the board's screen");
}

INSTANTIATE_TEST_SUITE_P(Upright, Popups, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace BlockBoard
