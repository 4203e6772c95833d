#include <gmock/gmock.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/actors/QMVBoss.h"
#include "games/towerdefence/core/Global.h"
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
    TapOnceSettled(rig, "mcGuiBtnResume");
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

// Level 11 won, the map's next node opens the story's last level: its boss comes back and puts towers out of action;
// beaten, the robot says its four lines, each closed by a tap, the level's card leads to the map through the story's
// ending, and the map then shows the endless entry with the stars that it asks for.
TEST(Story, TheLastLevelsBossIsBeatenAndItsEndingLeadsToTheEndlessEntry) {
    rig::Rig rig = Upright();
    EnterNewLevel(rig, 12);
    ASSERT_EQ(Global::Current().level, 12);
    rig.RunFor(2);
    BuildBulletTowersOnBothPads(rig);
    GameKZ9& game = *GameKZ9::instance();
    rig.RunUntil([&] { return static_cast<bool>(game.CurrentBoss()); }, kPatience * 3);
    const engine::Ref<QMVBoss> boss = game.CurrentBoss();
    EXPECT_EQ(boss->towerAttackType, QMVBoss::AttackType::DISABLE);
    rig.RunUntil([&] { return boss && boss->Minion(); }, kPatience);
    rig.Screenshot("towerdefence-last-boss");
    // Each minion that falls costs the boss a hit point. The towers' fight with it is the boss level's own test: here
    // the minions fall as they come, whatever the boss has stopped.
    rig.RunUntil(
        [&] {
            if (boss && boss->Minion()) boss->Minion()->OnHit(nullptr, 1000, DamageType::KINETIC, false);
            return !boss;
        },
        kPatience * 3);
    constexpr const char* kOutroLine = "KINETRA_mcGuiPopupDialogueOutro/mcGuiTxtDialogue";
    const char* lines[] = {"The big bug is beaten!", "It runs back over the mountain, and all its bugs go with it.",
                           "Every tower you built helped to keep the flock safe.",
                           "Let's bring the sheep home to the shepherd!"};
    for (const char* line : lines) {
        rig.RunUntil([&] { return rig.IsShown(kOutroLine) && rig.TextOf(kOutroLine) == line; }, kPatience);
        rig.RunFor(1);
        EXPECT_EQ(rig.TextOf("KINETRA_mcGuiPopupDialogueOutro/mcGuiTxtName"), "Gorvik");
        if (line == lines[0]) rig.Screenshot("towerdefence-outro");
        rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
        rig.RunUntil([&] { return !rig.IsShown(kOutroLine) || rig.TextOf(kOutroLine) != line; }, kPatience);
    }
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    EXPECT_TRUE(SaveManager::instance()->IsLevelClear(12));
    rig.RunFor(2);
    rig.Tap("mcGuiBtnResume");
    rig.RunUntilShown(kLine, kPatience);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf(kLine), "The last bug has gone home. The meadow is quiet again.");
    rig.Tap("mcGuiBtnClose");
    // The map tells that the endless field is there, and what opens it.
    constexpr const char* kNotice = "KINETRA_mcGuiPopupUnlockedEndless/mcGuiTxtInfo";
    rig.RunUntilShown(kNotice, kPatience);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf(kNotice), "Earn 50 stars to open the endless field.");
    rig.Tap("KINETRA_mcGuiPopupUnlockedEndless/mcGuiBtnClose");
    rig.RunUntilShown("Node13/mcGuiTxtCounter", kPatience);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-map-endless-locked");
    EXPECT_EQ(rig.TextOf("Node13/mcGuiTxtCounter"),
              std::to_string(SaveManager::instance()->GetTotalStars()) + " / 50 stars");
    EXPECT_TRUE(SaveManager::instance()->EndlessAvailable());
}

}  // namespace
}  // namespace Kz9Tower
