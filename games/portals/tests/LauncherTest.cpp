#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "games/portals/Register.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/launcher/Tiles.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Json.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace Portals {
namespace {

using namespace engine;

constexpr const char* kKey = "GlimmerLauncher_PlayerProgress";

class EditionLauncher : public testing::Test {
protected:
    EditionLauncher() : rig(Register) {}

    bool Sent(std::string_view event) const {
        return std::ranges::find(rig.host.events, event) != rig.host.events.end();
    }
    int Page() { return rig.Find<Launcher::ScrollSnapRect>().currentPage(); }
    void SwipeTiles(float pixels) {
        rig.Swipe(rig.PositionOf("Editions"), {pixels, 0}, 0.1f);
        rig.RunFor(1);
    }

    rig::Rig rig;
};

TEST_F(EditionLauncher, SwipesToAnEditionAndStartsIt) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    rig.Screenshot("launcher-landing");
    SwipeTiles(-250);
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(rig.Find<Launcher::ActiveIP>().ip->bundleName, "portals_bakery");
    rig.Screenshot("launcher-bakery");
    SwipeTiles(250);
    ASSERT_EQ(Page(), 0);

    rig.Tap("TileGlimmer");
    EXPECT_TRUE(Sent("glimmergatetrips_property_glimmergate"));
    // The loading screen stands while the edition's bundles open and its first scene loads, frames of its own rather
    // than of the tiles that the child left.
    rig.RunUntilShown("Spinner");
    EXPECT_EQ(rig.TextOf("Text"), "Opening the door...");
    rig.Screenshot("launcher-opening");
    rig.RunUntil([&] { return static_cast<bool>(GameManager::Instance()); });
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("Title"), "Glimmer Gate Trips") << "the edition's own Landing";
    EXPECT_EQ(StoredSettings::GetString(kKey),
              R"({"appIPLst":[{"name":"portals_klo","version":1},{"name":"portals_bakery","version":1}]})");
    rig.Screenshot("launcher-edition");
}

// An edition that cannot be fetched leads back to the tiles rather than leaving the child in the loading screen. First
// the loading screen says so, its door standing still and locked, long enough to be seen: a child sent back to the
// tiles without a word taps the same tile again and again.
TEST_F(EditionLauncher, ComesBackToItsTilesWhenAnEditionCannotBeLoaded) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    SwipeTiles(-250);
    rig.Tap("TileBakery");
    rig.RunUntil([&] { return rig.log.Has("Error while loading portals_bakery"); });
    rig.Step(2);
    rig.Screenshot("launcher-shut");
    EXPECT_FALSE(rig.IsShown("TileGlimmer")) << "the tiles came back at once, saying nothing";
    ASSERT_TRUE(rig.IsShown("Lock")) << "the loading screen shows no lock on its door";
    EXPECT_FALSE(rig.IsShown("Spinner")) << "the door still spins as if it opened";
    rig::ExpectWholeAndApart(rig, {"ShutDoor", "ShutText"});
    EXPECT_EQ(rig.TextOf("ShutText"), "This door is shut for now");
    constexpr float kSeenFor = 2;
    rig.RunFor(kSeenFor);
    EXPECT_TRUE(rig.IsShown("Lock")) << "the lock went before it could be seen";
    rig.RunUntilShown("TileGlimmer");
    EXPECT_EQ(rig.TextOf("Heading"), "Pick an adventure");
    SwipeTiles(250);
    rig.Tap("TileGlimmer");
    rig.RunUntilShown("Play");
    EXPECT_EQ(rig.TextOf("Title"), "Glimmer Gate Trips");
}

TEST_F(EditionLauncher, ComesBackToItsTilesFromABundleWithoutARedirectScene) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    SwipeTiles(-250);
    // The launcher's own bundle stands in for an edition's that lacks the scene to start from.
    const std::vector<Ref<Bundle>> loaded = Bundle::All();
    ASSERT_FALSE(loaded.empty());
    rig.Find<Launcher::IP>("TileBakery").bundleName = loaded.front()->name();
    rig.Tap("TileBakery");
    rig.RunUntil([&] { return rig.log.Has("There is no Main scene within the Selected Asset Bundle!"); });
    rig.RunUntilShown("TileGlimmer");
    EXPECT_EQ(rig.TextOf("Heading"), "Pick an adventure");
}

struct LauncherScreens : testing::TestWithParam<Vec2> {
    LauncherScreens() { rig.host.landscape = GetParam().x > GetParam().y; }

    /// The lightest pixel of the area, where it lies within the tiles' view: red, green and blue summed.
    int LightestWithinTheView(const Bitmap& shot, const std::string& name) {
        const Rect area = rig::InkedArea(rig.Find(name)).Intersection(rig::InkedArea(rig.Find("Editions/Viewport")));
        int lightest = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                const Color32 pixel = shot.GetPixel(x, y);
                lightest = std::max(lightest, pixel.r + pixel.g + pixel.b);
            }
        }
        return lightest;
    }

    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
};

// The view shows the page beside the chosen one by half, dimmed: its name as well as its picture, so that what peeks
// in reads as the next page rather than as a word cut off. Each picture has about as many pixels as it takes, and the
// chosen tile is large enough for a child's finger whichever way the phone is held; upright, where the screen's
// length leaves room, it takes about half the width.
TEST_P(LauncherScreens, ShowsItsTilesLargeSharpAndThePageBesideDimmedWhole) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("launcher-tiles-{}x{}", GetParam().x, GetParam().y));

    constexpr float kMostPixelsAPicturePixel = 1.5f;
    for (const char* name : {"TileGlimmer", "TileGlimmer/Title"}) {
        const Ref<Image> picture = rig.Find(name).GetComponent<Image>();
        if (!picture) continue;  // A label is drawn at the screen's own pixels.
        const float drawn = rig::InkedArea(rig.Find(name)).width, pixels = picture->activeSprite()->rect().width;
        EXPECT_LE(drawn, kMostPixelsAPicturePixel * pixels)
            << name << "'s picture of " << pixels << " pixels is stretched over " << drawn;
    }
    const float narrowSide = std::min(GetParam().x, GetParam().y);
    const float leastShareOfTheNarrowSide = GetParam().y > GetParam().x ? 0.45f : 0.3f;
    const float tile = rig::InkedArea(rig.Find("TileGlimmer")).width;
    EXPECT_GE(tile, leastShareOfTheNarrowSide * narrowSide)
        << "the chosen tile is " << tile << " pixels wide in the middle of a screen " << narrowSide << " across";
    const Bitmap shot = rig.Pixels();
    const int chosen = LightestWithinTheView(shot, "TileGlimmer/Title");
    const int beside = LightestWithinTheView(shot, "TileBakery/Title");
    constexpr int kDimmer = 60;
    EXPECT_LT(beside, chosen - kDimmer) << "the name that peeks in beside is as light as the chosen one's";
}

// The page beside peeks in from the screen's edge: what of its name lies on the screen shows, with no straight cut
// through it nearer the middle, where the tiles' view once ended on a wide phone and left bare sky beyond.
TEST_P(LauncherScreens, ThePageBesideIsCutOnlyByTheScreensEdge) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    rig.RunFor(1);
    const Rect screen = Rect::MinMax({}, Screen::Size());
    const Rect shown = rig::InkedArea(rig.Find("TileBakery/Title")).Intersection(screen);
    ASSERT_GT(shown.width, 0) << "the page beside does not peek in";
    // The chosen page's name is as wide as the whole of this one: from where this one begins, the screen shows it
    // up to that width or up to the screen's edge.
    const float whole = rig::InkedArea(rig.Find("TileGlimmer/Title")).width;
    const Rect name{shown.x, shown.y, std::min(whole, screen.xMax() - shown.x), shown.height};
    const Bitmap shot = rig.Pixels();
    // The middle row of the name, column by column, against the backdrop at the screen's left edge, where the first
    // page has none beside it: the backdrop changes only down the screen.
    const int middle = static_cast<int>(name.center().y);
    const Color32 backdrop = shot.GetPixel(0, middle);
    int bare = 0, columns = 0;
    for (int x = static_cast<int>(name.x) + 1; x < static_cast<int>(name.xMax()) - 1; ++x, ++columns) {
        if (rig::detail::Near(shot.GetPixel(x, middle), backdrop)) ++bare;
    }
    constexpr float kRoundedEnds = 0.1f;  // of the columns, where the name's rounded ends let the backdrop through
    EXPECT_LE(bare, kRoundedEnds * columns)
        << bare << " of the " << columns << " columns of TileBakery/Title on the screen show only the backdrop";
}

// A child's quick swipe across about half the screen turns one page, whichever way the phone is held: upright, the
// grown row travels less in its own units for the same swipe.
TEST_P(LauncherScreens, AQuickSwipeAcrossHalfTheScreenTurnsOnePageEachWay) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    rig.RunFor(1);
    const float across = 0.55f * std::min(GetParam().x, GetParam().y);
    constexpr float kQuickSeconds = 0.25f;
    const auto page = [&] { return rig.Find<Launcher::ScrollSnapRect>().currentPage(); };
    rig.Swipe(rig.PositionOf("Editions"), {-across, 0}, kQuickSeconds);
    rig.RunFor(1);
    EXPECT_EQ(page(), 1) << "a quick swipe to the left stays on the first page";
    rig.Swipe(rig.PositionOf("Editions"), {across, 0}, kQuickSeconds);
    rig.RunFor(1);
    EXPECT_EQ(page(), 0) << "a quick swipe to the right stays on the second page";
}

// Held upright, the screen's length leaves room above the tiles and below them: the backdrop there is drawn, so that
// the tiles do not float in a band across the middle of bare sky. Held sideways, the tiles fill the height between the
// heading and the dots, leaving no wide band of sky under the heading either, and the sky beside the chosen tile, where
// the first page has none before it, holds hills and clouds rather than a plain gradient from top to foot. Its clouds
// stand apart, each whole.
TEST_P(LauncherScreens, LeavesNoTallBandOfBareSky) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    rig.RunFor(1);
    const Bitmap shot = rig.Pixels();
    rig::ExpectNoTallBareBand(shot, "the launcher");
    rig::ExpectNoneCutByTheScreensEdges(rig, "Cloud", "the launcher's cloud");
    rig::ExpectNoTwoOverlap(rig, "Cloud", "the launcher's cloud");
    if (GetParam().y > GetParam().x) return;
    const int besideTheTile = static_cast<int>(rig::InkedArea(rig.Find("TileGlimmer")).x);
    rig::ExpectNoTallBareBand(shot, "the sky beside the chosen tile", 0, besideTheTile);
}

// The page dots stand on plain ground, of one colour all round each of them, clear of the hills' flowers and trees and
// of their edges, where a tulip once stood among them at the screen's foot.
TEST_P(LauncherScreens, ShowsItsPageDotsOnPlainGround) {
    rig.Launch("portals-launcher");
    rig.RunUntilShown("TileGlimmer");
    rig.RunFor(1);
    rig.Screenshot(fmt::format("launcher-dots-{}x{}", GetParam().x, GetParam().y));
    std::vector<Rect> around;
    Transform& row = rig.Find("Crumbs").transform();
    for (int i = 0; i < row.ChildCount(); ++i) {
        const Rect dot = rig::InkedArea(row.Child(i).object());
        const float margin = dot.height / 4;
        around.push_back({dot.x - margin, dot.y - margin, dot.width + 2 * margin, dot.height + 2 * margin});
        row.Child(i).SetLocalScale({0, 0, 0});
    }
    ASSERT_FALSE(around.empty()) << "the launcher shows no page dots";
    const Bitmap ground = rig.Pixels();
    const Color32 first =
        ground.GetPixel(static_cast<int>(around[0].center().x), static_cast<int>(around[0].center().y));
    int unlike = 0;
    for (const Rect& area : around)
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
                unlike += ground.Contains(x, y) && !rig::bands::Alike(ground.GetPixel(x, y), first);
    const Rect dots = rig::InkedArea(rig.Find("Crumbs"));
    EXPECT_EQ(unlike, 0) << "the page dots, drawn from " << dots.x << "," << dots.y << " to " << dots.xMax() << ","
                         << dots.yMax() << ", stand among " << unlike << " pixels of another colour than their ground";
}

INSTANTIATE_TEST_SUITE_P(Sideways, LauncherScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, LauncherScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

}  // namespace
}  // namespace Portals
