/*
 * Checks the stack of screens, the wipe's timing and picture, and the layout of the three-piece
 * bar. Screens are opened and closed directly through `ScreenManager`, and the timed tests count
 * frames: under the Full profile the wipe's midpoint falls on the 20th frame after the opening,
 * and its end 20 frames later.
 */
#include "frameworks/stagekit/screens/ScreenBase.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "frameworks/stagekit/screens/ThreeSliceUI.h"
#include "frameworks/stagekit/tests/TestGame.h"
#include "platform/core/Time.h"
#include "tools/content/Palette.h"

namespace StageKit {
namespace {

using Screens = StageTest;

std::string Current() { return ScreenManager::CurrentScreen() ? ScreenManager::CurrentScreen()->screen : ""; }

/// The share of a column of the screen that has the wipe's colour.
float CoveredShare(const engine::Bitmap& picture, int fromX, int toX) {
    // Counts exact matches of the colour, so a pixel on a dot's soft edge is not covered.
    int covered = 0;
    for (int x = fromX; x < toX; ++x) {
        for (int y = 0; y < picture.height(); ++y)
            covered += picture.GetPixel(x, y) == engine::Color32::From(content::kPurple);
    }
    return static_cast<float>(covered) / static_cast<float>((toX - fromX) * picture.height());
}

TEST_F(Screens, StackByNameAndUncoverTheOneBelow) {
    StartInMenu();
    ScreenManager::OpenScreen("ScreenGameplay");
    ScreenManager::OpenScreen("ScreenGameplay", true, true);
    EXPECT_TRUE(log.Has("already open, and active -- exiting."));
    // The splash is still open below, so it just comes to the top: no wipe starts and the other
    // screens are not closed, which is why the gameplay screen is found again underneath.
    ScreenManager::OpenScreen("ScreenSplash", true, true);
    EXPECT_FALSE(ScreenManager::IsInTransition());
    EXPECT_EQ(Current(), "ScreenSplash");

    ScreenManager::CloseScreen("ScreenSplash");
    EXPECT_EQ(Current(), "ScreenGameplay");
    Step();
    ScreenManager::CloseScreen("ScreenGameplay");
    EXPECT_EQ(Current(), "");
    ScreenManager::CloseScreen("ScreenGameplay");
    EXPECT_TRUE(log.Has("screen  is not open or close. "));

    log.ExpectError("screen is null ScreenOfNobody");
    ScreenManager::OpenScreen("ScreenOfNobody", true);
    WaitForWipe();
}

TEST_F(Screens, ChangeAtTheWipesMidpointEvenWhileTimeStands) {
    StartInMenu(Variant::Full);
    Note(Hub().eventTransitionFinished, "finished");
    engine::Time::SetScale(0);
    ScreenManager::OpenScreen("ScreenGameplay", true, true);
    // Frame 19 is the last before the midpoint at 0.32 seconds; the wipe runs on although the time
    // scale is 0.
    Step(19);
    ScreenManager::OpenScreen("ScreenPause");
    EXPECT_TRUE(log.Has("state: TRANSITION_IN"));
    EXPECT_EQ(Current(), "ScreenSplash");
    Step();
    EXPECT_EQ(Current(), "ScreenGameplay");
    EXPECT_FALSE(ScreenManager::IsScreenOpen("ScreenSplash"));
    Step(19);
    ScreenManager::OpenScreen("ScreenPause");
    EXPECT_TRUE(log.Has("state: TRANSITION_OUT"));
    Step(10);
    EXPECT_EQ(notes, "finished");
    EXPECT_EQ(ScreenManager::CurrentScreen()->state(), ScreenBase::SCREEN_STATE::IDLE);
}

TEST_F(Screens, AClosingWipeReplacesAnOpeningOne) {
    StartInMenu();
    ScreenManager::OpenScreen("ScreenGameplay", true);
    Step(10);
    // The closing takes the place of the opening that waits for the midpoint, so the gameplay
    // screen never opens.
    ScreenManager::CloseScreen("ScreenSplash", true);
    WaitForWipe();
    EXPECT_FALSE(ScreenManager::IsScreenOpen("ScreenGameplay"));
    EXPECT_FALSE(ScreenManager::IsScreenOpen("ScreenSplash"));
}

TEST_F(Screens, TheEndOfAWipeMayStartAnother) {
    StartInMenu();
    // The second wipe ends in this handler as well, but ScreenPause is then on top already, so no
    // third one starts.
    Hub().eventTransitionFinished.Add([] { ScreenManager::OpenScreen("ScreenPause", true); });
    ScreenManager::OpenScreen("ScreenGameplay", true);
    WaitForWipe();
    EXPECT_EQ(Current(), "ScreenPause");
}

TEST_F(Screens, TheWipeSweepsFromTheLeftAndHidesTheChange) {
    StartInMenu(Variant::Full);
    ScreenManager::OpenScreen("ScreenGameplay", true, true);
    EXPECT_EQ(CoveredShare(Pixels(), 0, 1280), 0);
    // Half of the first half gives a progress of about 0.25, where a dot's swell is 1 minus its
    // lag: near 1 at the left, near 0 at the right. At 0.75 the swell equals the lag, and the
    // sides are swapped.
    Step(10);
    Screenshot("wipe");
    EXPECT_GT(CoveredShare(Pixels(), 0, 180), 0.9f);
    EXPECT_LT(CoveredShare(Pixels(), 1100, 1280), 0.1f);
    Step(10);
    EXPECT_EQ(CoveredShare(Pixels(), 0, 1280), 1);
    Step(10);
    EXPECT_LT(CoveredShare(Pixels(), 0, 180), 0.1f);
    EXPECT_GT(CoveredShare(Pixels(), 1100, 1280), 0.9f);
}

TEST_F(Screens, AThreeSliceBarStretchesItsMiddle) {
    Start();
    engine::SceneObject& holder = engine::SceneObject::Create("Bar");
    // `Start` does not wait for the menu, so a scene may load during the test and must not take
    // the bar away.
    engine::Scenes::KeepAcrossLoads(holder);
    auto& bar = holder.AddComponent<ThreeSliceUI>();
    for (auto* piece : {&bar.leftOrTop, &bar.center, &bar.rightOrBottom}) *piece = holder.AddChild("Piece").rect();
    bar.width = 60;
    bar.direction = ThreeSliceUI::SCALE_DIRECTION::HORIZONAL;
    Step();
    EXPECT_EQ(bar.leftOrTop->anchoredPosition(), (engine::Vec2{-30, 0}));
    EXPECT_EQ(bar.rightOrBottom->anchoredPosition(), (engine::Vec2{30, 0}));
    EXPECT_EQ(bar.center->sizeDelta(), (engine::Vec2{60, 100}));
}

}  // namespace
}  // namespace StageKit
