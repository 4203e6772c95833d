#include <gmock/gmock.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/gui/GuiCutscene.h"
#include "games/towerdefence/tests/Play.h"

namespace Kz9Tower {
namespace {

using namespace play;

constexpr const char* kLine = "KINETRA_mcGuiScreenCutscene/mcGuiTxtDialog";
constexpr const char* kName = "KINETRA_mcGuiScreenCutscene/mcGuiTxtName";

TEST(Story, PlayOnAFreshSaveReadsTheOpeningWhoseLastPageLeadsToTheMap) {
    rig::Rig rig = Upright();
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    rig.Tap("mcGuiBtnResume");
    rig.RunUntilShown(kLine, kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-story");
    EXPECT_EQ(rig.TextOf(kName), "The shepherd");
    EXPECT_EQ(rig.TextOf(kLine), "My sheep graze on the meadow, far from any trouble.");
    // Back on the first page stays there; a tap on the page turns it, as the right arrow does.
    rig.Tap("mcGuiBtnScrollL");
    rig.RunFor(0.2f);
    EXPECT_EQ(rig.TextOf(kName), "The shepherd");
    rig.Tap(rig.ScreenPoint(0.08f, 0.55f));
    rig.RunFor(0.2f);
    EXPECT_EQ(rig.TextOf(kName), "Gorvik");
    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(0.2f);
    // The last page has no speaker; from it, either arrow closes the book.
    EXPECT_EQ(rig.TextOf(kName), "");
    EXPECT_EQ(rig.TextOf(kLine), "Help the robot keep the sheep safe!");
    rig.Tap("mcGuiBtnScrollL");
    rig.RunUntilShown("mcGuiBtnHelp", kPatience);
    EXPECT_TRUE(GuiCutscene::isInitial());
}

TEST(Story, TheEndingBookIsTheTablesSecondAndLeadsWhereItWasAsked) {
    rig::Rig rig = Upright();
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    const engine::Json table = Pavo::SApplication::GetJSONData("cutscene");
    const std::vector<DialogueItem> ending = GuiCutscene::LoadCutsceneItems(table, GuiCutscene::kEnding);
    ASSERT_EQ(ending.size(), 2u);
    EXPECT_EQ(ending[0].lineId, "STR_STORY_ENDING_1");
    EXPECT_EQ(ending[1].frame, 5);
    // The ending, asked for on the way to the title, reads its two pages and goes there.
    GuiCutscene::isInitial() = false;
    GuiCutscene::nextScreen() = "GuiMainMenu";
    Pavo::SApplication::guiManager()->GotoScreen("GuiCutscene");
    rig.RunUntilShown(kLine, kPatience);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf(kLine), "The last bug has gone home. The meadow is quiet again.");
    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(0.2f);
    rig.Tap("mcGuiBtnScrollR");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    EXPECT_FALSE(rig.IsShown(kLine));
}

}  // namespace
}  // namespace Kz9Tower
