/*
 * Plays the party game through its screens into a running time-jump and checks how the HUD handles
 * the popups laid over it. A shared helper taps from the title to the end of the countdown, and
 * both screen tests go on from there with the HUD singleton. One test adds popups straight to the
 * HUD and follows the start popup from step 0 to step 3 and on to a fresh countdown. The other
 * goes through the minigame's own link to the HUD. A table test without any screen checks the
 * picture chosen for each minigame id.
 */
#include <gtest/gtest.h>

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/party/Register.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupPause.h"
#include "games/party/gui/GuiPopupPreGame.h"
#include "games/party/gui/Hud.h"
#include "games/party/gui/HudCounters.h"
#include "games/party/tests/ScreenRig.h"
#include "testing/rig/Rig.h"

namespace QEL::Gui {
namespace {

using namespace ScreenRig;

// Only 6, 8 and 11 have a picture of their own among these ids. The others, -1 included, must fall
// back to frame 0 rather than fail.
TEST(PartyStartPopup, ShowsTheTutorialPictureOfItsMinigameOrNone) {
    const struct {
        int id, frame;
    } cases[] = {{0, 0}, {1, 0}, {6, 2}, {8, 3}, {11, 1}, {12, 0}, {13, 0}, {-1, 0}};
    for (const auto& [id, frame] : cases) EXPECT_EQ(GuiPopupPreGame::ImageFrameOf(id), frame) << "minigame " << id;
}

/// The time-jump in free mode, played until its countdown has ended.
void StartTimeJump(rig::Rig& rig) {
    rig.Launch("party");
    OpenSetUpFromTitle(rig, 2);
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
    rig.Tap("mcGuiSlot2");
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnCheck1");
    RunUntilScreen(rig, GuiManager::SC_GAME);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.Tap("mcGuiBtnReady1");
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    // The countdown is waited out by time, not by a signal, so a longer countdown needs a longer
    // wait here.
    rig.RunFor(5);
}

int Frame(const Pavo::SScreen& screen, const std::string& control) {
    // The clip counts its frames from 0, while the tests compare with numbers that start at 1.
    return screen.GetControl(control)->clip()->currentFrame() + 1;
}

TEST(PartyStartPopup, BothSidesTapOnceTheyAreAskedAndTheHudThenStartsTheGame) {
    rig::Rig rig(QEL::Register);
    StartTimeJump(rig);
    const engine::Ref<Hud> hud = Hud::instance();
    ASSERT_TRUE(hud);

    // The HUD's small panels: a round counter in its holder, and what to count as its popup.
    engine::Owned<GuiCounterRounds> rounds = Pavo::MakeScreen<GuiCounterRounds>(3);
    EXPECT_EQ(rig.TextOf("mcGuiObjectiveHolder/SScreen_GuiCounterRounds/mcGuiTxtDescription1"), "Round 3");
    rounds->SetupValues(4);
    EXPECT_EQ(rig.TextOf("mcGuiObjectiveHolder/SScreen_GuiCounterRounds/mcGuiTxtDescription2"), "Round 4");
    // The first argument is the number shown as text, the second picks the frame of both colour
    // clips: (5, 3) reads "5" on frame 3.
    const engine::Ref<Pavo::SScreen> objective = hud->AddPopup(Pavo::MakeScreen<GuiCountReactObjective>(5, 3));
    rig.RunFor(0.6f);
    EXPECT_EQ(Frame(*objective, "mcGuiColor1"), 3);
    EXPECT_EQ(Frame(*objective, "mcGuiColor2"), 3);
    EXPECT_EQ(rig.TextOf("SScreen_GuiCountReactObjective/mcGuiTxtDescription1"), "5");
    rig.Screenshot("party-hud-counters");
    hud->DropPopup();
    rounds->Free();
    rounds = nullptr;

    const engine::Ref<GuiPopupPreGame> start = hud->AddPopup(Pavo::MakeScreen<GuiPopupPreGame>()).As<GuiPopupPreGame>();
    ASSERT_TRUE(start);
    EXPECT_FALSE(rig.IsShown("mcGuiTutorialImage")) << "the time-jump has no picture here";
    EXPECT_FALSE(rig.IsShown("mcGuiTxtCountReady1"));
    // Before the prompt, taps count for nothing.
    rig.Tap("mcGuiScreensTapUp");
    rig.RunFor(1);
    EXPECT_EQ(start->step(), 0);
    EXPECT_FALSE(start->prompt());
    // The prompt is still missing 1 s after the early tap and must be there 1.1 s later. The step
    // then goes to 1, not 2, which proves that the early tap was not saved up.
    rig.RunFor(1.1f);
    ASSERT_TRUE(start->prompt());
    EXPECT_EQ(start->step(), 1);
    rig.Screenshot("party-start-popup");

    rig.Tap("mcGuiScreensTapUp");
    rig.RunFor(0.1f);
    EXPECT_EQ(start->step(), 2);
    EXPECT_TRUE(rig.IsShown("mcGuiTxtCountReady1"));
    EXPECT_FALSE(rig.IsShown("mcGuiTxtCountReady"));
    EXPECT_FALSE(start->prompt()->GetControl("mcGuiTxtInstruction1")->visible());
    rig.Tap("mcGuiScreensTapUp");
    rig.RunFor(0.1f);
    EXPECT_EQ(start->step(), 2) << "a side counts once";

    rig.Tap("mcGuiScreensTapDown");
    rig.RunFor(0.1f);
    EXPECT_EQ(start->step(), 3);
    // The prompt goes as soon as both sides have tapped, but the popup itself stays a little
    // longer.
    EXPECT_FALSE(start->prompt());
    EXPECT_TRUE(hud->popup());
    // 750 ms, then its way out; then the HUD starts the game again from its countdown.
    for (int step = 0; step < 40 && hud->popup(); ++step) rig.RunFor(0.1f);
    // The loop gives up after 40 steps of 0.1 s, so a popup that stays open fails here after about
    // 4 s instead of hanging the test.
    EXPECT_FALSE(hud->popup());
    // A low frame now and one above 0 after 0.3 s show together that the countdown was rewound and
    // is running.
    EXPECT_LT(hud->CountdownFrame(), 20);
    rig.RunFor(0.3f);
    EXPECT_GT(hud->CountdownFrame(), 0);
}

TEST(PartyStartPopup, AMinigameShowsWhatToCountAsTheHudsPopupAndHidesOnlyThat) {
    rig::Rig rig(QEL::Register);
    StartTimeJump(rig);
    const engine::Ref<Hud> hud = Hud::instance();
    MinigameHud* seam = BaseMinigame::instance() ? BaseMinigame::instance()->hud() : nullptr;
    ASSERT_TRUE(hud && seam);
    seam->ShowCountReactObjective(4, 2);
    rig.RunFor(0.6f);
    ASSERT_TRUE(hud->popup().As<GuiCountReactObjective>());
    EXPECT_EQ(rig.TextOf("SScreen_GuiCountReactObjective/mcGuiTxtDescription1"), "4");
    seam->HideCountReactObjective();
    EXPECT_FALSE(hud->popup());

    // A pause that came over it has taken its place, and stays.
    seam->ShowCountReactObjective(4, 2);
    hud->AddPopup(Pavo::MakeScreen<GuiPopupPause>("mcGuiPopupPause"));
    seam->HideCountReactObjective();
    // Hiding the objective must look at the kind of popup on show. Dropping whatever is there
    // would close the player's pause.
    EXPECT_TRUE(hud->popup().As<GuiPopupPause>());
}

}  // namespace
}  // namespace QEL::Gui
