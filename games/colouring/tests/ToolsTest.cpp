#include <cmath>
#include <set>

#include "games/colouring/cbn/ColourByNumber.h"
#include "games/colouring/painting/FranchiseAssets.h"
#include "games/colouring/painting/PaintingScene.h"
#include "games/colouring/painting/TutorialManager.h"
#include "games/colouring/tests/Book.h"

namespace VelmoraColoring {
namespace {

using engine::Color32;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kWallColour{250, 220, 160, 255};  // The wall in the house page's own colours.

TEST(ColouringTools, AStampLandsWhereTappedAndKeepsToItsRegion) {
    Book book;
    book.OpenPage("Page_abc2");
    book.ChooseStyle("StampTab", "stamp_star");
    book.rig.Tap(book.OnPage(0.15f, 0.6f));
    EXPECT_NE(book.PageAt(0.15f, 0.6f), kWhite);
    EXPECT_EQ(book.PageAt(0.15f, 0.9f), kWhite);
    book.rig.Screenshot("colouring-stamp");
}

/// Whether the painting differs from white exactly over the region under the point.
testing::AssertionResult CoversOnly(Book& book, float fx, float fy) {
    const engine::Bitmap& regions = AppData::SelectedPageConfig()->regionTexture->bitmap();
    const engine::Vec2 seed = book.canvas().ToPixel(content::colouring::PagePoint(fx, fy));
    const Color32 key = regions.GetPixel(static_cast<int>(seed.x), static_cast<int>(seed.y));
    const auto painting = book.canvas().backLayer().pixels();
    for (std::size_t i = 0; i < painting.size(); ++i) {
        const Color32 region = regions.pixels()[i];
        const bool ours = region.r == key.r && region.g == key.g && region.b == key.b;
        if (ours == (painting[i] == kWhite)) return testing::AssertionFailure() << "at pixel " << i;
    }
    return testing::AssertionSuccess();
}

TEST(ColouringTools, TheFranchisesOwnPatternFillsARegionInTheChosenColour) {
    Book book;
    book.OpenPage("Page_abc2");
    book.ChooseStyle("BucketTab", "pattern_stripes");
    book.ChooseColour("Colour3");
    book.rig.Tap(book.OnPage(0.58f, 0.58f));
    EXPECT_TRUE(CoversOnly(book, 0.58f, 0.58f));
    std::set<std::uint32_t> colours;
    for (int row = 0; row < 32; ++row) {
        const Color32 c = book.PageAt(0.58f, 0.5f + row / float(content::colouring::kPageHeight));
        colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
    EXPECT_GE(colours.size(), 2u) << "stripes, not one colour";
    book.rig.Screenshot("colouring-pattern");
}

TEST(ColouringTools, APhotoFromTheCameraBecomesTheStamp) {
    Book book;
    book.OpenPage("Page_abc2");
    book.rig.Tap("ToolButton");
    book.rig.RunFor(0.6f);
    book.rig.Tap("StampTab");
    book.rig.RunFor(0.6f);
    book.rig.Screenshot("colouring-tools");
    book.rig.Tap("PhotoButton");
    book.rig.RunUntilShown("CameraUI");
    book.rig.RunFor(0.5f);
    book.rig.Screenshot("colouring-camera");
    const engine::Ref<engine::Texture> live = book.rig.Find<CameraStampManager>("CameraUI").liveImageTex;
    ASSERT_TRUE(live);
    book.rig.Tap("TakePhoto");
    book.rig.RunUntilHidden("CameraUI");
    EXPECT_FALSE(live) << "the live picture's texture is released with the panel";
    book.rig.RunUntilHidden("BrushUI");
    book.rig.Tap(book.OnPage(0.15f, 0.6f));
    EXPECT_NE(book.PageAt(0.15f, 0.6f), kWhite);
    EXPECT_EQ(book.PageAt(0.15f, 0.95f), kWhite);
}

TEST(ColouringTools, TheEraserRubsOutAStrokeAndItsFillSizeClearsARegion) {
    Book book;
    book.OpenPage("Page_abc2");
    book.ChooseColour("Colour3");
    book.rig.Tap(book.OnPage(0.58f, 0.58f));
    ASSERT_EQ(book.PageAt(0.58f, 0.58f), kGreen);

    book.rig.Tap("EraserButton");
    book.rig.RunFor(0.6f);
    book.rig.Tap("EraseLarge");
    book.rig.RunUntilHidden("EraserSizeUI");
    book.rig.Press(book.OnPage(0.58f, 0.58f));
    book.rig.RunFor(0.3f);
    book.rig.MoveTo(book.OnPage(0.6f, 0.58f), 0.1f);
    book.rig.Release();
    book.rig.RunFor(0.5f);
    EXPECT_EQ(book.PageAt(0.59f, 0.58f), kWhite);
    EXPECT_EQ(book.PageAt(0.32f, 0.35f), kGreen) << "far from the stroke the wall stays";

    book.rig.Tap("EraserButton");
    book.rig.RunFor(0.6f);
    book.rig.Tap("EraseFill");
    book.rig.RunUntilHidden("EraserSizeUI");
    book.rig.Tap(book.OnPage(0.32f, 0.35f));
    EXPECT_THAT(std::vector(book.canvas().backLayer().pixels().begin(), book.canvas().backLayer().pixels().end()),
                testing::Not(testing::Contains(kGreen)));
}

TEST(ColouringTools, WaterBringsOutThePagesOwnColours) {
    Book book;
    book.OpenPage("Page_abc2");
    book.rig.Tap("ColorButton");
    book.rig.RunFor(0.6f);
    book.rig.Tap("WaterButton");
    book.rig.Tap("CloseColours");
    book.rig.RunUntilHidden("ColorUI");
    book.rig.RunFor(0.1f);
    EXPECT_TRUE(book.rig.IsShown("Water")) << "the swatch shows the water";
    book.rig.Tap(book.OnPage(0.58f, 0.58f));
    EXPECT_TRUE(book.PaintedExactlyOver(0.58f, 0.58f, kWallColour));
    book.rig.Screenshot("colouring-water");
    // Undo takes back one watering, and nothing of the colour picture stays shown over the page.
    const std::vector<Color32> watered(book.canvas().backLayer().pixels().begin(),
                                       book.canvas().backLayer().pixels().end());
    book.TapPage(0.5f, 0.1f);  // The grass.
    ASSERT_FALSE(std::ranges::equal(book.canvas().backLayer().pixels(), watered));
    book.rig.Tap("UndoButton");
    book.rig.RunFor(0.1f);
    EXPECT_TRUE(std::ranges::equal(book.canvas().backLayer().pixels(), watered));
    const auto shown = book.canvas().revealRenderer->sprite->texture->bitmap().pixels();
    EXPECT_TRUE(std::ranges::all_of(shown, [](Color32 pixel) { return pixel.a == 0; }));
}

/// The page point of a petal of the garden page's flower.
std::pair<float, float> Petal(int petal) {
    const float turn = petal * 2 * 3.14159265f / 5;
    const float reach = 0.16f * content::colouring::kPageHeight;
    return {0.4f + std::cos(turn) * reach / content::colouring::kPageWidth, 0.6f + std::sin(turn) * 0.16f};
}

TEST(ColouringTools, AWandPageRevealsEachThingOnceAllItsRegionsAreColoured) {
    Book book;
    book.OpenPage("Page_abc3", 1);
    book.rig.RunUntilShown("Page/Animations");
    for (int petal = 0; petal < 5; ++petal) {
        const auto [fx, fy] = Petal(petal);
        book.TapPage(fx, fy);
        EXPECT_FALSE(book.rig.IsShown("flower/Highlight")) << "after petal " << petal;
    }
    book.TapPage(0.4f, 0.6f);  // The heart of the flower completes it.
    book.rig.RunUntilShown("flower/Highlight");
    book.TapPage(0.75f, 0.3f);  // The ball.
    book.rig.RunUntilShown("ball1/Highlight");
    EXPECT_TRUE(book.rig.IsShown("flower/Highlight")) << "the wand shows every completed thing";
    book.rig.Screenshot("colouring-wand");
    book.rig.Tap("ball1");
    book.rig.RunUntilShown("ball1/Anim");
    EXPECT_FALSE(book.rig.IsShown("ball1/Highlight"));
}

TEST(ColouringTools, ColourByNumberHidesANumberOnceItsRegionIsColouredAndUndoShowsItAgain) {
    Book book;
    book.OpenPage("Page_abc4", 2);
    book.rig.RunUntilShown("Number1");
    book.rig.Screenshot("colouring-numbers");
    book.ChooseColour("Colour0");
    book.TapPage(0.25f, 0.55f);
    book.rig.RunUntilHidden("Number1");
    EXPECT_TRUE(book.rig.IsShown("Number2"));
    book.rig.Tap("UndoButton");
    book.rig.RunUntilShown("Number1");
    EXPECT_EQ(book.PageAt(0.25f, 0.55f), kWhite);

    const std::pair<float, float> regions[] = {
        {0.25f, 0.55f}, {0.75f, 0.55f}, {0.5f, 0.55f}, {0.25f, 0.05f}, {0.75f, 0.05f}};
    const char* swatches[] = {"Colour0", "Colour0", "Colour1", "Colour2", "Colour2"};
    for (int i = 0; i < 5; ++i) {
        book.ChooseColour(swatches[i]);
        book.TapPage(regions[i].first, regions[i].second);
    }
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(book.rig.IsShown(fmt::format("Number{}", n))) << n;
    EXPECT_EQ(book.PageAt(0.5f, 0.55f), (Color32{66, 149, 232, 255})) << "each number in its own colour";
    EXPECT_EQ(book.PageAt(0.75f, 0.05f), (Color32{92, 184, 96, 255}));
    book.rig.Screenshot("colouring-numbers-done");
}

TEST(ColouringTools, TheViewZoomsWithinItsRangeAndStaysNearThePage) {
    Book book;
    book.OpenPage("Page_abc2");
    PaintingScene& scene = book.rig.Find<PaintingScene>("PaintingScene");
    engine::Camera& camera = book.rig.Find<engine::Camera>("CanvasCamera");
    engine::Transform& area = book.rig.Find("VisibleArea").transform();
    const struct {
        float scale;
        bool invert;
        float halfHeight;
        engine::Vec2 area;
    } zooms[] = {{0.5f, false, 380, {1253.64f, 933.64f}},
                 {0.01f, false, 100, {1499.48f, 1179.48f}},
                 {1.5f, true, 100, {1499.48f, 1179.48f}},
                 {100, false, 760, {920, 600}}};
    for (const auto& zoom : zooms) {
        scene.Zoom(zoom.scale, zoom.invert);
        EXPECT_FLOAT_EQ(camera.orthographicSize, zoom.halfHeight);
        EXPECT_NEAR(area.localScale().x, zoom.area.x, 0.01f);
        EXPECT_NEAR(area.localScale().y, zoom.area.y, 0.01f);
    }

    camera.orthographicSize = 500;
    book.rig.Find("ZoomToggle/ZoomedOut").SetActive(false);
    scene.ScaleButtonToggle();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 760);

    // Pushed far to the right, the view comes back until its left edge meets the bounds' right edge.
    camera.transform().SetPosition({5000, -120, -10});
    book.rig.Step();
    const float halfWidth = 760 * camera.aspect();
    EXPECT_NEAR(camera.transform().position().x, 460 + halfWidth, 0.5f);

    scene.CenterCamera();
    scene.velocity = {600, 0, 0};
    book.rig.Step();
    book.rig.Step();
    EXPECT_NEAR(scene.velocity.x, 600 * 0.8f * 0.8f, 0.01f);
    EXPECT_NEAR(camera.transform().position().x, (600 + 480) / 60.f, 0.05f);
}

TEST(ColouringTools, TwoFingersPinchTheViewAndPaintNothing) {
    Book book;
    book.OpenPage("Page_abc2");
    const std::vector<Color32> before(book.canvas().backLayer().pixels().begin(),
                                      book.canvas().backLayer().pixels().end());
    book.rig.Press(book.OnPage(0.45f, 0.75f), 0);
    book.rig.RunFor(0.1f);
    book.rig.Press(book.OnPage(0.55f, 0.75f), 1);
    book.rig.MoveTo(book.OnPage(0.35f, 0.75f), 0.3f, 0);
    book.rig.MoveTo(book.OnPage(0.65f, 0.75f), 0.3f, 1);
    book.rig.Release(1);
    book.rig.Release(0);
    book.rig.RunFor(0.5f);
    EXPECT_LT(book.rig.Find<engine::Camera>("CanvasCamera").orthographicSize, 760);
    EXPECT_TRUE(std::ranges::equal(book.canvas().backLayer().pixels(), before));
}

}  // namespace
}  // namespace VelmoraColoring

namespace VelmoraColoring {
namespace {

TEST(ColouringTutorial, AFreshPageTeachesAndAPinchOffThePathPutsItOffUntilTheNextVisit) {
    Book book;
    book.OpenPage("Page_abc2");
    book.rig.RunUntilShown("TapHand");
    EXPECT_EQ(book.rig.Find<TutorialManager>("TutorialManager").CurrentStep(), "pickcolor");
    book.rig.Screenshot("colouring-tutorial");
    book.rig.Tap("ColorButton");
    EXPECT_EQ(book.rig.Find<TutorialManager>("TutorialManager").CurrentStep(), "fillshape");
    book.rig.RunFor(0.6f);
    book.rig.Tap("CloseColours");
    book.rig.RunUntilHidden("ColorUI");
    book.rig.Press(book.OnPage(0.45f, 0.75f), 0);
    book.rig.Press(book.OnPage(0.55f, 0.75f), 1);
    book.rig.MoveTo(book.OnPage(0.35f, 0.75f), 0.3f, 0);
    book.rig.Release(1);
    book.rig.Release(0);
    book.rig.RunFor(0.5f);
    EXPECT_EQ(engine::StoredSettings::GetString("TutorialSaveData"), "FirstPage,aborted");
    EXPECT_FALSE(book.rig.IsShown("TapHand"));
}

// A record that is no list of tutorial states, or one of far more than the book has, would be written over by the
// first state: it is kept aside, and the page teaches as on a first visit.
TEST(ColouringTutorial, ARecordThatIsNoneOfTheBooksIsKeptAsideBeforeTheFirstState) {
    std::string many = "FirstPage,complete";
    for (int tutorial = 0; tutorial < 10; ++tutorial) many += fmt::format("#T{},complete", tutorial);
    for (const std::string& stored : {std::string("{damaged"), many}) {
        Book book;
        engine::StoredSettings::SetString("TutorialSaveData", stored);
        book.OpenPage("Page_abc2");
        book.rig.RunUntilShown("TapHand");
        EXPECT_EQ(engine::StoredSettings::GetString("TutorialSaveData.damaged"), stored);
    }
}

/// Whether the tap hand's finger rests on the control.
testing::AssertionResult HandOn(Book& book, const std::string& control) {
    const engine::Vec2 hand = book.rig.PositionOf("TapHand"), target = book.rig.PositionOf(control);
    if (std::abs(hand.x - target.x) < 2 && std::abs(hand.y - target.y) < 2) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the hand is at " << hand.x << "," << hand.y << ", " << control << " at "
                                       << target.x << "," << target.y;
}

TEST(ColouringTutorial, TheHandShowsEachControlAndTheToolsItPresses) {
    Book book;
    book.OpenPage("Page_abc2");
    book.rig.RunUntilShown("TapHand");
    EXPECT_TRUE(HandOn(book, "ColorButton"));
    book.rig.Tap("ColorButton");
    book.rig.RunFor(0.6f);
    book.rig.Tap("CloseColours");
    book.rig.RunUntilHidden("ColorUI");
    book.TapPage(0.5f, 0.3f);
    book.rig.RunFor(1.5f);  // The hand moves for a second.
    EXPECT_EQ(book.rig.Find<TutorialManager>("TutorialManager").CurrentStep(), "choosepaint");
    EXPECT_TRUE(HandOn(book, "ToolButton"));

    book.rig.Tap("ToolButton");
    book.rig.RunFor(1.1f);
    EXPECT_TRUE(HandOn(book, "BucketTab"));
    book.rig.RunFor(4.5f);  // Two more moves and taps, and the hand goes 1.3 s after the third.
    EXPECT_TRUE(book.rig.IsShown("StampStyles")) << "bucket, brush, then stamp were pressed";
    EXPECT_FALSE(book.rig.IsShown("TapHand"));
}

}  // namespace
}  // namespace VelmoraColoring
