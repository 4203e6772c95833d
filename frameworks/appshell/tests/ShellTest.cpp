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
    // The fox is drawn at its size: the emoji font's small glyph enlarged showed it soft.
    rig::ExpectCrispOutline(rig.Find("Mascot"), "the title's fox");
    // The sparkle that a tap on the mascot shows stands whole on the screen.
    rig.Tap("Mascot");
    rig::ExpectWholeAndApart(rig, {"Mascot", "Menu", "Wave", "Sparkle"});
    // It too is drawn at its size, from a picture no smaller than it shows, with crisp points: the emoji font's glyph
    // showed soft, enlarged on a tablet.
    rig::ExpectDrawnSharp(rig.Find("Sparkle"), "the title's sparkle", 1);
    rig::ExpectCrispOutline(rig.Find("Sparkle"), "the title's sparkle");
}

// Held upright, the title's menu stands clear of the hills' trees: on a tablet its card once hid the two middle trees'
// crowns, down to their trunks, and the outer two's tops. Held sideways the hills show no trees.
struct TitleHeldUpright : TitleScreens {};

TEST_P(TitleHeldUpright, ShowsTheHillsTreesWholeUnderTheMenu) {
    static constexpr engine::Color32 kCrownGreen{139, 192, 43, 255};  // the light green of the trees' crowns
    rig::Rig rig(RegisterShellSample, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("shell");
    rig.RunUntilShown("Play");
    const auto crowns = [](const engine::Bitmap& screen) {
        int pixels = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) pixels += rig::detail::Near(screen.GetPixel(x, y), kCrownGreen);
        return pixels;
    };
    const int shown = crowns(rig.Pixels());
    engine::Transform& menu = rig.Find("Menu").transform();
    const engine::Vec3 scale = menu.localScale();
    menu.SetLocalScale({0, 0, 0});
    const int whole = crowns(rig.Pixels());
    menu.SetLocalScale(scale);
    ASSERT_GT(whole, 0) << "the title shows no trees";
    EXPECT_GE(shown, 0.98f * whole) << "the menu hides " << whole - shown << " of the trees' " << whole
                                    << " crown pixels";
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
    // Its clouds stand apart, each whole: held sideways on a phone they stood two and two, one over the other.
    rig::ExpectNoneCutByTheScreensEdges(rig, "Cloud", "the playsets screen's cloud");
    rig::ExpectNoTwoOverlap(rig, "Cloud", "the playsets screen's cloud");
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, TitleScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, TitleScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, TitleHeldUpright, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace Quillstep
