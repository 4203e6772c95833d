#include <gmock/gmock.h>

#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiActionsMenu.h"
#include "games/towerdefence/gui/GuiPopupHelp.h"
#include "games/towerdefence/gui/GuiPopupHelpDetail.h"
#include "games/towerdefence/tests/Play.h"
#include "testing/rig/ScreenSizes.h"

namespace Kz9Tower {
namespace {

using namespace play;

TEST(HelpBook, ATowerButtonOpensItsHelpAndAFusionNeedsBothOfItsParts) {
    const struct {
        const char* button;
        int id;
    } buttons[] = {{"mcGuiBtnTBullet1", 0}, {"mcGuiBtnTBullet5", 12}, {"mcGuiBtnTBomb3", 6},
                   {"mcGuiBtnTLaser5", 14}, {"mcGuiBtnTLaser6", -1},  {"mcGuiBtnBack", -1}};
    for (const auto& [button, id] : buttons) EXPECT_EQ(GuiItemTowerList::TowerInfoOf(button), id) << button;
    EXPECT_TRUE(GuiItemTowerList::IsUnlocked(13, {6, 7}));
    EXPECT_FALSE(GuiItemTowerList::IsUnlocked(13, {6, 13}));
    EXPECT_FALSE(GuiItemTowerList::IsUnlocked(4, {}));
}

// Level 10 is the first to offer the add-ons: its start brings their cards, which open their pages of the help book,
// and with them the fusions' pages. Nothing opened them before, so those pages stayed locked for good.
TEST(HelpBook, TheAddOnsCardsOpenTheirPagesAndWithThemTheFusions) {
    rig::Rig rig = Upright();
    EnterNewLevel(rig, 10);
    EXPECT_THAT(CloseTheTowersCards(rig),
                testing::ElementsAre("Two barrels", "Bounce", "Shock wave", "Drone", "Lava", "Stun"));
    const std::vector<int> unlocked = SaveManager::instance()->GetUnlockedTowers();
    for (const int page : {2, 3, 6, 7, 10, 11, 12, 13, 14})
        EXPECT_TRUE(GuiItemTowerList::IsUnlocked(page, unlocked)) << "the help book's page " << page << " is locked";
    EXPECT_TRUE(rig.IsShown("mcGuiBtnPause")) << "the level goes on once its cards are read";
}

// The help book's second bomb and laser pages belong to the stronger towers that the two upgrade to. Level 4, the
// first to offer those upgrades, begins with their cards, which open the pages: no tower of the sample upgraded to
// them, and no level brought their cards, so the two pages stayed locked for good.
TEST(HelpBook, TheStrongerTowersCardsOpenTheirPagesAndTheLevelOffersTheirUpgrades) {
    rig::Rig rig = Upright();
    EnterNewLevel(rig, 4);
    EXPECT_THAT(CloseTheTowersCards(rig), testing::ElementsAre("The strong bomb tower", "The strong laser tower"));
    const std::vector<int> unlocked = SaveManager::instance()->GetUnlockedTowers();
    const std::pair<int, const char*> families[] = {{GuiActionsMenu::TOWER_BOMB, "mcGuiBtnTBomb2"},
                                                    {GuiActionsMenu::TOWER_LASER, "mcGuiBtnTLaser2"}};
    for (const auto& [tower, page] : families) {
        SCOPED_TRACE(page);
        const int id = GuiItemTowerList::TowerInfoOf(page);
        EXPECT_TRUE(GuiItemTowerList::IsUnlocked(id, unlocked)) << "the help book's page is locked";
        const std::vector<int>& upgrades = Settings::data()->GetTowerData(tower)->nextUpgrades;
        ASSERT_FALSE(upgrades.empty()) << "the tower upgrades to nothing";
        const DataTower& stronger = *Settings::data()->GetTowerData(upgrades.front());
        EXPECT_EQ(stronger.idInfo, id) << stronger.name;
        EXPECT_TRUE(GameKZ9::instance()->IsTowerAvailable(stronger.id)) << stronger.name;
    }
}

/// The map of a save that has met these enemies and unlocked these towers' help.
void OpenTheMap(rig::Rig& rig, std::vector<int> enemies, std::vector<int> towers) {
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    SaveManager& save = *SaveManager::instance();
    for (const int enemy : enemies) save.UnlockEnemy(enemy);
    save.UnlockTowers(towers);
    save.Save();
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    ToTheMap(rig);
    rig.RunFor(1);
}

TEST(HelpBook, OpensFromTheMapOnTheEnemiesMetAndItsPagesOnTheOneTapped) {
    rig::Rig rig = Upright();
    OpenTheMap(rig, {0, 11, 1}, {0, 8});
    rig.Tap("mcGuiBtnHelp");
    rig.RunUntilShown("mcGuiBtnEnemies", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-help");
    EXPECT_TRUE(rig.IsShown("mcGuiTxtEnemies"));
    EXPECT_FALSE(rig.IsShown("mcGuiTxtEnemiesOff"));
    // Enemy 11 is number 5: the fifth button opens the pages on the second of the three met (1, 2, 5).
    rig.Tap("mcGuiBtnEnemy05");
    rig.RunUntilShown("mcGuiBtnClose", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("towerdefence-help-enemy");
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiScreenHelpPanelEnemy/mcGuiTxtTitle"), "The burster");
    EXPECT_TRUE(rig.IsShown("mcGuiBtnScrollL"));
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollR"));
    rig.Tap("mcGuiBtnClose");
    rig.RunUntilHidden("mcGuiBtnClose", kPatience);
    // The first bug's page says what it resists and what it is weak to, which are not the same.
    rig.Tap("mcGuiBtnEnemy01");
    rig.RunUntilShown("mcGuiBtnClose", kPatience);
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiScreenHelpPanelEnemy/mcGuiIconSummary04"), "Nothing");
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiScreenHelpPanelEnemy/mcGuiIconSummary05"), "Bullets");
    rig.Tap("mcGuiBtnClose");
    rig.RunUntilHidden("mcGuiBtnClose", kPatience);
    // The towers' tab: two pages unlocked, and the laser's is the second, with nothing after it.
    rig.Tap("mcGuiBtnTowers");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("mcGuiTxtTowers"));
    EXPECT_TRUE(rig.IsShown("mcGuiTxtEnemiesOff"));
    // No bomb tower's help is unlocked: its buttons take no touch.
    EXPECT_THROW(rig.Tap("mcGuiBtnTBomb1"), std::exception);
    rig.Tap("mcGuiBtnTLaser1");
    rig.RunUntilShown("mcGuiBtnClose", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("towerdefence-help-tower");
    EXPECT_TRUE(rig.IsShown("mcGuiBtnScrollL"));
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollR"));
    rig.Tap("mcGuiBtnScrollL");
    rig.RunFor(1.5f);
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollL"));
    EXPECT_TRUE(rig.IsShown("mcGuiBtnScrollR"));
    rig.Tap("mcGuiBtnClose");
    rig.RunUntilHidden("mcGuiBtnClose", kPatience);
    rig.Tap("KINETRA_mcGuiHudHelp/mcGuiBtnBack");
    rig.RunUntilHidden("mcGuiBtnTowers", kPatience);
    EXPECT_TRUE(rig.IsShown("mcGuiBtnHelp"));
}

// A fusion's button bears a golden sparkle in its corner, where the others bear a number or a letter; drawn as text,
// the sparkle was a box of a glyph that the font lacks.
TEST(HelpBook, AFusionsButtonShowsItsSparkle) {
    rig::Rig rig = Upright();
    OpenTheMap(rig, {}, {4, 5, 6, 7});
    rig.Tap("mcGuiBtnHelp");
    rig.RunUntilShown("mcGuiBtnTowers", kPatience);
    rig.Tap("mcGuiBtnTowers");
    rig.RunFor(1);
    const engine::Rect button = rig::InkedArea(rig.Find("mcGuiBtnTBomb5"));
    const engine::Bitmap screen = rig.Pixels();
    // The lower right quarter, clear of the bomb itself.
    int golden = 0;
    for (int x = static_cast<int>(button.x + 0.6f * button.width); x < button.xMax(); ++x)
        for (int y = static_cast<int>(button.y); y < static_cast<int>(button.y + 0.4f * button.height); ++y) {
            const engine::Color32 pixel = screen.GetPixel(x, y);
            golden += pixel.r > 200 && pixel.g > 150 && pixel.b < 110;
        }
    EXPECT_GT(golden, 10);
}

}  // namespace
}  // namespace Kz9Tower
