#include <gtest/gtest.h>

#include "games/party/Register.h"
#include "games/party/core/Global.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiSelectBoard.h"
#include "games/party/gui/HitArea.h"
#include "games/party/tests/ScreenRig.h"
#include "testing/rig/Rig.h"

namespace QEL::Gui {
namespace {

using namespace ScreenRig;

TEST(PartySwipe, ReadsAReleaseAsATapOrASwipeTheWayTheFingerWent) {
    const struct {
        float from, to;
        Stroke::Kind kind;
    } cases[] = {{300, 300, Stroke::Tap},        {300, 350, Stroke::Tap},       {300, 250, Stroke::Tap},
                 {300, 351, Stroke::SwipeRight}, {300, 249, Stroke::SwipeLeft}, {300, 900, Stroke::SwipeRight}};
    for (const auto& [from, to, kind] : cases) {
        SwipeTest swipe;
        swipe.Press({from, 100});
        EXPECT_TRUE(swipe.held());
        // Only the way across counts.
        const Stroke stroke = swipe.Release({to, 400});
        EXPECT_EQ(stroke.kind, kind) << from << " to " << to;
        EXPECT_EQ(stroke.across, to - from);
        EXPECT_FALSE(swipe.held());
        EXPECT_EQ(swipe.Release({to, 400}).kind, Stroke::None) << "a second release of one press";
    }
    EXPECT_EQ(SwipeTest().Release({0, 0}).kind, Stroke::None) << "a release with no press";
}

// A popup over a choosing screen holds its cards too: a tap on one, under the popup, chooses nothing.
TEST(PartyCards, ATapOnTheModeOrTheBoardUnderAPopupChoosesNothing) {
    rig::Rig rig(QEL::Register);
    rig.Launch("party");
    OpenModesFromTitle(rig);
    AddTransition<GuiPopupNormalTransition>(*Screen(), Global::FADE_GLOW_OUTRO);
    rig.RunFor(0.1f);
    ASSERT_TRUE(Screen()->popup());
    rig.Tap("mcGuiCollisionMode");
    rig.RunFor(2);
    EXPECT_EQ(ScreenName(), GuiManager::SC_SELECT_MODE);
    Screen()->DropPopup();
    rig.Tap("mcGuiCollisionMode");
    RunUntilScreen(rig, GuiManager::SC_PARTYRUSH_MODE);

    rig.RunFor(1.5f);
    ChooseCharacterUpToTheBoards(rig);
    const engine::Ref<GuiSelectBoard> boards = Popup<GuiSelectBoard>();
    ASSERT_TRUE(boards);
    AddTransition<GuiPopupNormalTransition>(*boards, Global::FADE_GLOW_OUTRO);
    rig.RunFor(0.1f);
    rig.Tap("mcGuiCollisionBoard");
    rig.RunFor(2);
    EXPECT_EQ(Popup<GuiSelectBoard>(), boards) << "the board was chosen under the popup";
}

}  // namespace
}  // namespace QEL::Gui
