#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/party/Register.h"
#include "games/party/core/Global.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupBuy.h"
#include "games/party/gui/GuiPopupTimeShare.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/tests/ScreenRig.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace QEL::Gui {
namespace {

using testing::Contains;

using namespace ScreenRig;

engine::Ref<GuiPopupTimeShare> SharePopup() { return Popup<GuiPopupTimeShare>(); }

void OpenShare(rig::Rig& rig) {
    rig.Tap("mcGuiBtnCheck");
    rig.RunUntilShown("mcGuiButtonReadyP1", kPatience);
    rig.RunFor(0.5f);
    ASSERT_TRUE(SharePopup());
}

TEST(PartyShare, TwoHumansConfirmOnTheirOwnHalvesBeforeTheCharacterSelection) {
    rig::Rig rig(QEL::Register);
    OpenPartySetUp(rig);
    rig.Tap("mcGuiContSwitch2/mcGuiCollision");
    rig.RunFor(1.5f);
    ASSERT_EQ(Global::Shared().numHumans, 2);
    OpenShare(rig);
    rig.Screenshot("party-share");
    // The title reads above the two halves, on neither.
    const auto area = [](std::string_view control) {
        return rig::InkedArea(*SharePopup()->GetControl(control)->gameObject());
    };
    for (const char* half : {"mcGuiPanelP1", "mcGuiPanelP2"})
        ExpectApart({area("mcGuiTextTitle"), area(half)}, std::string("the title and ") + half);

    // A confirmation, then back: the set-up is as it was and takes presses again.
    rig.Tap("mcGuiButtonReadyP1");
    rig.RunFor(0.5f);
    EXPECT_EQ(SharePopup()->readyCounter, 1);
    rig.Tap("mcGuiBtnBack");
    for (int step = 0; step < 50 && SharePopup(); ++step) rig.RunFor(0.1f);
    ASSERT_FALSE(SharePopup());
    rig.RunFor(1);
    EXPECT_EQ(ScreenName(), GuiManager::SC_PARTYRUSH_MODE);
    EXPECT_EQ(Screen()->state(), Pavo::SScreen::ST_MAINFRAME);
    EXPECT_EQ(Global::Shared().numHumans, 2);

    // Open again: both halves start unconfirmed, and the same button twice counts once.
    OpenShare(rig);
    EXPECT_EQ(SharePopup()->readyCounter, 0);
    EXPECT_TRUE(rig.IsShown("mcGuiHandP1"));
    rig.Tap("mcGuiButtonReadyP1");
    rig.RunFor(0.3f);
    rig.Tap("mcGuiButtonReadyP1");
    rig.RunFor(0.3f);
    EXPECT_EQ(SharePopup()->readyCounter, 1);
    EXPECT_FALSE(rig.IsShown("mcGuiHandP1"));
    EXPECT_FALSE(rig.IsShown("mcGuiReady01/mcGuiTextMessage"));
    EXPECT_TRUE(rig.IsShown("mcGuiHandP2"));
    EXPECT_TRUE(rig.IsShown("mcGuiReady02/mcGuiTextMessage"));
    rig.Screenshot("party-share-one-ready");

    // The second confirmation: back no longer works, and the selection opens after the wait and the transition.
    rig.Tap("mcGuiButtonReadyP2");
    rig.RunFor(0.2f);
    EXPECT_EQ(SharePopup()->readyCounter, 2);
    rig.Tap("mcGuiBtnBack");
    rig.RunFor(0.3f);
    EXPECT_TRUE(SharePopup()) << "back closed the popup after both had confirmed";
    EXPECT_EQ(ScreenName(), GuiManager::SC_PARTYRUSH_MODE);
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    EXPECT_TRUE(GuiSelectCharacter::viewPanelTurn());
    EXPECT_THAT(rig.host.events, Contains("qel_Mode_2Player"));
    // Player 1's banner comes after the transition, and goes by itself.
    for (int step = 0; step < 40 && !Popup<GuiPopupChooseTime>(); ++step) rig.RunFor(0.1f);
    ASSERT_TRUE(Popup<GuiPopupChooseTime>());
    EXPECT_EQ(Popup<GuiPopupChooseTime>()->className(), "GuiPopupChooseTime");
    rig.RunFor(0.4f);
    rig.Screenshot("party-choose-time");
    for (int step = 0; step < 40 && Popup<GuiPopupChooseTime>(); ++step) rig.RunFor(0.1f);
    EXPECT_FALSE(Popup<GuiPopupChooseTime>());

    // Back to the set-up with one human: the selection opens at once, without the turn panel.
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1.5f);
    rig.Tap("mcGuiBtnBack");
    RunUntilScreen(rig, GuiManager::SC_PARTYRUSH_MODE);
    rig.RunFor(1.5f);
    rig.Tap("mcGuiContSwitch1/mcGuiCollision");
    rig.RunFor(1.5f);
    ASSERT_EQ(Global::Shared().numHumans, 1);
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    EXPECT_FALSE(SharePopup());
    EXPECT_FALSE(GuiSelectCharacter::viewPanelTurn());
}

/// A finger on the picture of the toggle that is off turns it on, however the screen is held: on a tablet, the toggle
/// of two humans, once on, took no finger on the toggle of one beside it.
struct HumanTogglesByFinger : testing::TestWithParam<engine::Vec2> {};

TEST_P(HumanTogglesByFinger, TurnOnWhereTheirPicturesShow) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    OpenPartySetUp(rig);
    for (const int humans : {2, 1, 2}) {
        const std::string toggle = "mcGuiContSwitch" + std::to_string(humans);
        rig.Tap(rig::InkedArea(rig.Find(toggle)).center());
        rig.RunFor(1.5f);
        EXPECT_EQ(Global::Shared().numHumans, humans) << "after a finger on " << toggle;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HumanTogglesByFinger,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

}  // namespace
}  // namespace QEL::Gui
