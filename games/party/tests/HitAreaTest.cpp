#include <gtest/gtest.h>

#include "games/party/Register.h"
#include "games/party/core/Global.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPartyRushMode.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiSelectBoard.h"
#include "games/party/gui/GuiSelectMode.h"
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

constexpr engine::Vec2 kAcross{-200, 0};  ///< Well past a swipe's distance, towards the next card.

/// Steps frame by frame until the router shows `id`, which then still comes in.
void StepUntilScreen(rig::Rig& rig, const std::string& id) {
    for (int frame = 0; frame < 60 * 60 && ScreenName() != id; ++frame) rig.Step();
    ASSERT_EQ(ScreenName(), id);
    ASSERT_NE(Screen()->state(), Pavo::SScreen::ST_MAINFRAME) << "the screen came in at once";
}

/// A finger comes down on `area` while the screen still comes in, stays until the screen rests, and is drawn across.
void SwipeBegunDuringTheIntro(rig::Rig& rig, const std::string& area) {
    rig.Press(area);
    for (int frame = 0; frame < 60 * 5 && Screen()->state() != Pavo::SScreen::ST_MAINFRAME; ++frame) rig.Step();
    ASSERT_EQ(Screen()->state(), Pavo::SScreen::ST_MAINFRAME);
    rig.MoveTo(rig.PositionOf(area) + kAcross, 0.1f);
    rig.Release();
    rig.RunFor(1);
}

// A finger that came down while the screen moved in starts no swipe, however far it goes once the screen rests.
TEST(PartySwipes, StartOnlyOnceTheScreenHasComeIn) {
    rig::Rig rig(QEL::Register);
    rig.Launch("party");
    OpenModesFromTitle(rig);
    rig.Tap("mcGuiCollisionMode");
    StepUntilScreen(rig, GuiManager::SC_PARTYRUSH_MODE);
    SwipeBegunDuringTheIntro(rig, "mcGuiCollisionScroll");
    const engine::Ref<GuiPartyRushMode> setUp = Screen().As<GuiPartyRushMode>();
    ASSERT_TRUE(setUp);
    EXPECT_EQ(setUp->carousel()->FrontSlot(), 0) << "the rounds turned on a swipe begun in the set-up's intro";
    rig.Swipe("mcGuiCollisionScroll", kAcross);
    rig.RunFor(1);
    EXPECT_NE(setUp->carousel()->FrontSlot(), 0) << "the rounds at rest";
}

// Over a screen, a popup holds the screen's buttons, and its cards' taps (below); a swipe is no press, and turns the
// cards under the popup as it would without one.
TEST(PartySwipes, TurnTheCardsUnderAPopupThatHoldsTheButtons) {
    rig::Rig rig(QEL::Register);
    rig.Launch("party");
    OpenModesFromTitle(rig);
    const engine::Ref<GuiSelectMode> modes = Screen().As<GuiSelectMode>();
    ASSERT_TRUE(modes);
    AddTransition<GuiPopupNormalTransition>(*modes, Global::FADE_GLOW_OUTRO);
    rig.RunFor(0.05f);
    rig.Swipe("mcGuiCollisionSwipe", kAcross);
    ASSERT_TRUE(modes->popup());
    EXPECT_EQ(modes->mode(), 2);
    rig.Tap("mcGuiBtnScrollRight");
    ASSERT_TRUE(modes->popup());
    EXPECT_EQ(modes->mode(), 2) << "an arrow turned the modes under the popup";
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

// Back from the board chooser, the character screen takes its confirm again, and leads on to the boards.
TEST(PartyCards, TheBoardChoosersBackLeavesTheCharacterScreenReadyToConfirm) {
    rig::Rig rig(QEL::Register);
    OpenPartySetUp(rig);
    ChooseCharacterUpToTheBoards(rig);
    const engine::Ref<GuiSelectBoard> boards = Popup<GuiSelectBoard>();
    ASSERT_TRUE(boards);
    rig.RunFor(1.5f);
    rig.Tap(*boards->GetControl("mcGuiBtnBack")->gameObject());
    rig.RunFor(2);
    ASSERT_EQ(ScreenName(), GuiManager::SC_SELECT_CHAR);
    ASSERT_FALSE(Popup<GuiSelectBoard>());
    rig.Tap("mcGuiBtnCheck1");
    rig.RunFor(4);
    EXPECT_TRUE(Popup<GuiSelectBoard>()) << "the confirm, back from the board chooser, did nothing";
}

}  // namespace
}  // namespace QEL::Gui
