#include <gmock/gmock.h>

#include "container/AssetBundleManagement.h"
#include "frameworks/appshell/flow/LoadingScreenSingleton.h"
#include "frameworks/appshell/tests/ShellSample.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace Quillstep {
namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;
using testing::Contains;

std::string SaveFileOf(rig::Rig& rig) { return engine::Files::Join(rig.dataFolder(), "vlmo_ferrit/Save.json"); }

TEST(Shell, StartsFromItsStubThroughTheSplashToTheTitle) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    rig.Screenshot("shell-title");

    EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_splash"));
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_title"));
    EXPECT_TRUE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_permanently_loaded"));
    EXPECT_TRUE(engine::Files::Exists(SaveFileOf(rig)));
    EXPECT_FALSE(rig.IsShown("LoadingPicture"));

    rig.Tap("Play");
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Button_Play"));
    rig.RunUntilShown("LoadingPicture");
    rig.Screenshot("shell-loading");
    rig.RunUntilShown("Back");
    rig.Screenshot("shell-playsets");
    EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("vlmo_ferrit_title"));
    rig.Tap("Back");
    rig.RunUntilShown("Play");
    EXPECT_THAT(rig.host.events, Contains("Fennimore_Button_Back"));

    rig.Relaunch();
    rig.RunUntilShown("Play");
}

TEST(Shell, TheTitlesMascotWavesAndSparklesThroughTheKitsStateAndEvent) {
    rig::Rig rig(RegisterShellSample);
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    EXPECT_TRUE(rig.IsShown("Greeting"));
    EXPECT_FALSE(rig.IsShown("Wave"));
    EXPECT_FALSE(rig.IsShown("Sparkle"));

    rig.Tap("Mascot");
    EXPECT_FALSE(rig.IsShown("Greeting"));
    EXPECT_TRUE(rig.IsShown("Wave"));
    EXPECT_TRUE(rig.IsShown("Sparkle"));
    rig.Screenshot("shell-title-waving");
}

struct TitleScreens : testing::TestWithParam<engine::Vec2> {};

TEST_P(TitleScreens, LieWholeAndApart) {
    rig::Rig rig(RegisterShellSample, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    rig.Screenshot(fmt::format("shell-title-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"Mascot", "Menu", "Greeting"});
    // The greeting keeps off the screen's sides.
    const engine::Rect greeting = rig::InkedArea(rig.Find("Greeting"));
    const float margin = 0.02f * GetParam().x;
    EXPECT_GT(greeting.x, margin);
    EXPECT_LT(greeting.xMax(), GetParam().x - margin);
    // The mascot and the menu stand over the height rather than in a band across its middle, and hills and clouds
    // fill the sky round them: held sideways the menu stood high, over a bare foot of a fifth of the screen, and then
    // a tablet's sky between the mascot and the menu stood bare.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the title");
    // The sparkle that a tap on the mascot shows stands whole on the screen.
    rig.Tap("Mascot");
    rig::ExpectWholeAndApart(rig, {"Mascot", "Menu", "Wave", "Sparkle"});
}

// Held upright, the menus take the screen's width as they take its height held sideways, and the screen that Play
// opens, like the title, is no small menu between wide bare bands of sky.
TEST_P(TitleScreens, ShowTheirButtonsLarge) {
    const float shorterSide = std::min(GetParam().x, GetParam().y);
    rig::Rig rig(RegisterShellSample, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    EXPECT_GT(rig::Sight::AreaOf(rig.Find("Play"))->width, 0.35f * shorterSide);
    rig.Tap("Play");
    rig.RunUntilShown("Back");
    EXPECT_GT(rig::Sight::AreaOf(rig.Find("Back"))->width, 0.35f * shorterSide);
    rig::ExpectNoTallBareBand(rig.Pixels(), "the playsets screen");
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, TitleScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, TitleScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace Quillstep
