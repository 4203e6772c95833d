#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/colouring/cbn/ColourByNumber.h"
#include "games/colouring/painting/Colors.h"
#include "games/colouring/painting/FranchiseAssets.h"
#include "games/colouring/painting/PaintingScene.h"
#include "games/colouring/painting/Styles.h"
#include "games/colouring/painting/TutorialManager.h"
#include "games/colouring/tests/Book.h"
#include "games/colouring/textures/Texture2DHelper.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace VelmoraColoring {
namespace {

using engine::Color32;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kWallColour{250, 220, 160, 255};  // The wall in the house page's own colours.

/// With the colour panel open, chooses each of `colours` in turn, then closes the panel and opens it again: the recent
/// colours' button takes up the colours chosen only as the panel opens.
void ChooseAndOpenTheColoursAgain(Book& book, std::initializer_list<const char*> colours) {
    for (const char* colour : colours) {
        book.rig.Tap(colour);
        book.rig.RunFor(0.5f);
    }
    book.rig.Tap("CloseColours");
    book.rig.RunUntilHidden("ColorUI");
    book.rig.Tap("ColorButton");
    book.rig.RunFor(1);
}

TEST(ColouringTools, AStampLandsWhereTappedAndKeepsToItsRegion) {
    Book book;
    book.OpenPage("Page_abc2");
    book.ChooseStyle("StampTab", "stamp_star");
    book.rig.Tap(book.OnPage(0.15f, 0.6f));
    EXPECT_NE(book.PageAt(0.15f, 0.6f), kWhite);
    EXPECT_EQ(book.PageAt(0.15f, 0.9f), kWhite);
    // A stamp a child can see: a sixth of the page's height across, about a tenth of a phone's width.
    int across = 0;
    for (int column = 0; column < content::colouring::kPageWidth; ++column)
        across += book.PageAt(column / float(content::colouring::kPageWidth), 0.6f) != kWhite;
    EXPECT_GT(across, 200);
    book.rig.Screenshot("colouring-stamp");
}

TEST(ColouringTools, TheSwatchShowsEachBrushInTheColourChosen) {
    Book book;
    book.OpenPage("Page_abc2");
    constexpr Color32 kBlue{66, 149, 232, 255};
    book.ChooseColour("Colour4");
    for (const char* brush : {"Round", "Crayon"}) {
        book.ChooseStyle("BrushTab", brush);
        const Color32 shown = book.rig.PixelAt(std::string("Swatch/") + brush);
        EXPECT_NEAR(shown.r, kBlue.r, 12) << brush;
        EXPECT_NEAR(shown.g, kBlue.g, 12) << brush;
        EXPECT_NEAR(shown.b, kBlue.b, 12) << brush;
    }
    book.rig.Screenshot("colouring-swatch-crayon");
}

// Opened after a colour is chosen, every brush's button shows that colour on a twentieth of its face, and the next
// colour as the brushes open again: the child sees what a stroke will look like before choosing the brush.
TEST(ColouringTools, TheBrushButtonsShowTheColourChosen) {
    constexpr int kNear = 16;
    constexpr float kLeastShare = 0.05f;
    Book book;
    book.OpenPage("Page_abc2");
    for (const char* colour : {"Colour4", "Colour0"}) {
        SCOPED_TRACE(colour);
        book.rig.Tap("ColorButton");
        book.rig.RunFor(0.6f);
        const Color32 chosen = book.rig.PixelAt(colour);
        book.rig.Tap(colour);
        book.rig.Tap("CloseColours");
        book.rig.RunUntilHidden("ColorUI");
        book.rig.Tap("ToolButton");
        book.rig.RunFor(0.6f);
        book.rig.Tap("BrushTab");
        book.rig.RunFor(0.5f);
        const engine::Bitmap frame = book.rig.Pixels();
        for (const char* brush : {"Round", "Crayon", "Spread", "FingerPaint", "Plasma"}) {
            const engine::Rect face = rig::Sight::AreaOf(book.rig.Find(brush)).value_or(engine::Rect{});
            int inColour = 0, all = 0;
            for (int y = static_cast<int>(face.y); y < static_cast<int>(face.y + face.height); ++y) {
                for (int x = static_cast<int>(face.x); x < static_cast<int>(face.x + face.width); ++x, ++all) {
                    const Color32 c = frame.GetPixel(x, y);
                    inColour += std::abs(c.r - chosen.r) < kNear && std::abs(c.g - chosen.g) < kNear &&
                                std::abs(c.b - chosen.b) < kNear;
                }
            }
            EXPECT_GE(inColour, kLeastShare * all)
                << brush << " shows the colour on " << inColour << " of " << all << " pixels";
        }
        book.rig.Screenshot(fmt::format("colouring-brushes-{}", colour));
        book.rig.Tap("CloseTools");
        book.rig.RunUntilHidden("BrushUI");
    }
}

// Each colour chosen shows on the recent colours' button when the colour panel opens again, most recent first, each dot
// of its own colour and standing out from what lies round it: an orange one too, on the orange button.
TEST(ColouringColours, TheRecentButtonShowsEachColourChosenApartFromItsFace) {
    Book book;
    book.OpenPage("Page_abc2");
    book.rig.Tap("ColorButton");
    book.rig.RunFor(1);  // The panel springs open.
    ChooseAndOpenTheColoursAgain(book, {"Colour1", "Colour2", "Colour3"});
    book.rig.Screenshot("colouring-recent-colours");
    const auto apart = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    constexpr int kSame = 24, kStandsOut = 90;
    const engine::Bitmap screen = book.rig.Pixels();
    // The red chosen as the page opened comes last.
    const char* chosen[] = {"Colour3", "Colour2", "Colour1", "Colour0"};
    for (int i = 0; const char* colour : chosen) {
        const std::string dot = fmt::format("Recent{}", i++);
        const engine::Rect area = rig::InkedArea(book.rig.Find(dot));
        const Color32 shown = book.rig.PixelAt(dot),
                      around = screen.GetPixel(static_cast<int>(area.xMax() + 1), static_cast<int>(area.center().y));
        EXPECT_LT(apart(shown, book.rig.PixelAt(colour)), kSame) << dot << " does not show " << colour;
        EXPECT_GT(apart(shown, around), kStandsOut) << dot << " (" << colour << ") does not stand out from the button";
    }
}

// The recent colours' button turns the last colours chosen into the panel's palette, most recent first, and goes on
// with the most recent of them.
TEST(ColouringColours, TheRecentButtonTurnsTheColoursChosenIntoThePalette) {
    Book book;
    book.OpenPage("Page_abc2");
    book.rig.Tap("ColorButton");
    book.rig.RunFor(1);
    const Color32 orange = book.rig.PixelAt("Colour1"), green = book.rig.PixelAt("Colour3");
    const auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
    };
    ChooseAndOpenTheColoursAgain(book, {"Colour1", "Colour3"});
    book.rig.Tap("Recent");
    book.rig.RunUntilHidden("ColorUI");
    book.rig.Tap(book.OnPage(0.5f, 0.1f));  // The grass.
    book.rig.RunFor(0.5f);
    EXPECT_TRUE(near(book.PageAt(0.5f, 0.1f), green)) << "the page is not filled with the most recent colour";
    book.rig.Tap("ColorButton");
    book.rig.RunFor(1);
    book.rig.Screenshot("colouring-recent-palette");
    EXPECT_TRUE(near(book.rig.PixelAt("Colour0"), green)) << "the palette does not begin with the most recent colour";
    EXPECT_TRUE(near(book.rig.PixelAt("Colour1"), orange))
        << "the palette's second colour is not the one chosen before";
}

// The spread brush takes up the colour already on the page where it starts, not the colour chosen last.
TEST(ColouringTools, TheSpreadBrushSpreadsTheColourUnderItsStart) {
    Book book;
    book.OpenPage("Page_abc2");
    constexpr Color32 kBlue{66, 149, 232, 255};
    const auto stroke = [&](std::pair<float, float> from, std::pair<float, float> to) {
        book.rig.Press(book.OnPage(from.first, from.second));
        book.rig.RunFor(0.3f);  // A finger at rest begins a stroke.
        book.rig.MoveTo(book.OnPage(to.first, to.second), 0.5f);
        book.rig.Release();
        book.rig.RunFor(0.5f);
    };
    book.ChooseColour("Colour4");
    book.ChooseStyle("BrushTab", "Round");
    stroke({0.1f, 0.1f}, {0.45f, 0.1f});  // A blue line across the grass.
    ASSERT_EQ(book.PageAt(0.25f, 0.1f), kBlue);
    book.ChooseColour("Colour0");  // Red.
    book.ChooseStyle("BrushTab", "Spread");
    stroke({0.25f, 0.1f}, {0.25f, 0.25f});  // From the blue line up the white grass.
    EXPECT_EQ(book.PageAt(0.25f, 0.18f), kBlue);
    book.rig.Screenshot("colouring-spread");
}

TEST(ColouringTools, TheCrayonVariesItsBrightnessAtEveryPointAndKeepsItsHue) {
    Book book;
    book.OpenPage("Page_abc2");
    book.ChooseColour("Colour2");  // Yellow.
    book.ChooseStyle("BrushTab", "Crayon");
    // One move of the finger: the crayon's points between its two places are its own too.
    book.rig.Press(book.OnPage(0.05f, 0.75f));
    book.rig.RunFor(0.3f);
    book.rig.MoveTo(book.OnPage(0.25f, 0.75f), 1 / 60.f);
    book.rig.Release();
    book.rig.RunFor(0.5f);
    std::set<std::uint32_t> shades;
    for (float fx = 0.06f; fx <= 0.24f; fx += 0.002f) {
        const Color32 c = book.PageAt(fx, 0.75f);
        ASSERT_NE(c, kWhite) << "at " << fx;
        EXPECT_NEAR(c.g / float(c.r), 213 / 255.f, 0.02f) << "yellow's own hue at " << fx;
        EXPECT_GE(c.r, 127) << "no darker than half at " << fx;
        shades.insert(c.r << 16 | c.g << 8 | c.b);
    }
    EXPECT_GE(shades.size(), 10u);
}

TEST(ColouringTextures, FitFillAndCropKeepTheirSizesAndCentres) {
    Book book;  // The rescaling draws on the graphics driver.
    using Helper = Texture2DHelper;
    const struct {
        int width, height;
        void (*operation)(engine::Texture&, engine::Vec2);
        engine::Vec2 size;
        int madeWidth, madeHeight;
        const char* logged;
    } cases[] = {
        {100, 50, Helper::ScaleAndCropToFit, {66, 66}, 66, 66, "Crop start = 33,0"},
        {50, 100, Helper::ScaleAndCropToFit, {66, 66}, 66, 66, "Crop start = 0,33"},
        {400, 300, Helper::ScaleToFillAndCrop, {256, 256}, 256, 256, nullptr},
        {400, 300, Helper::ScaleToFill, {256, 256}, 341, 256, nullptr},
        {400, 300, Helper::ScaleToFit, {256, 256}, 256, 192, nullptr},
    };
    for (const auto& c : cases) {
        const engine::Owned<engine::Texture> texture = engine::MakeOwned<engine::Texture>();
        texture->SetBitmap(engine::Bitmap(c.width, c.height, {200, 40, 40, 255}));
        c.operation(*texture, c.size);
        EXPECT_EQ(texture->width(), c.madeWidth) << c.width << "x" << c.height;
        EXPECT_EQ(texture->height(), c.madeHeight) << c.width << "x" << c.height;
        if (c.logged) EXPECT_TRUE(book.rig.log.Has(c.logged)) << c.logged;
    }
    // The gallery's picture: 870 x 540 from x 77, y 101 of the 1024 x 645 drawing, whole.
    engine::Bitmap drawing(1024, 645, {255, 255, 255, 255});
    drawing.SetPixel(77, 101, {1, 2, 3, 255});
    drawing.SetPixel(946, 640, {4, 5, 6, 255});
    const engine::Owned<engine::Texture> picture = engine::MakeOwned<engine::Texture>();
    picture->SetBitmap(std::move(drawing));
    Helper::Crop(*picture, 77, 101, 870, 540);
    EXPECT_EQ(picture->size(), (engine::Vec2{870, 540}));
    EXPECT_EQ(picture->bitmap().GetPixel(0, 0), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(picture->bitmap().GetPixel(869, 539), (Color32{4, 5, 6, 255}));
    // A turn by nothing is a copy; by a quarter, what comes from outside a wide picture is clear.
    engine::Bitmap wide(8, 4, {9, 9, 9, 255});
    const engine::Owned<engine::Texture> source = engine::MakeOwned<engine::Texture>();
    source->SetBitmap(wide);
    EXPECT_TRUE(std::ranges::equal(Helper::Rotate(*source, 0)->bitmap().pixels(), wide.pixels()));
    EXPECT_EQ(Helper::Rotate(*source, 90)->bitmap().GetPixel(0, 0), (Color32{0, 0, 0, 0}));
}

TEST(ColouringTextures, TheFloodFillNumbersEachWhiteAreaAndWritesItsMapOnlyInsideTheDataFolder) {
    Book book;
    constexpr Color32 kBlack{0, 0, 0, 255};
    // Two white areas on either side of a black line one pixel wide.
    engine::Bitmap drawing(8, 3, kWhite);
    for (int y = 0; y < 3; ++y) drawing.SetPixel(3, y, kBlack);
    const engine::Owned<engine::Texture> texture = engine::MakeOwned<engine::Texture>();
    const struct {
        const char* folder;
        const char* name;
        bool isWritten;
    } cases[] = {
        {"Regions", "house", true},
        {"Regions", "../house", false},
        {"/tmp", "house", false},
        {"../Regions", "house", false},
    };
    for (const auto& c : cases) {
        texture->SetBitmap(drawing);
        auto& image = engine::SceneObject::Create("Drawing").AddComponent<engine::Image>();
        image.sprite = engine::Sprite::Create(*texture);
        auto& fill = engine::SceneObject::Create("FloodFill").AddComponent<FloodFill>();
        fill.image = &image;
        fill.FillButtonPressed();
        EXPECT_EQ(texture->bitmap().GetPixel(0, 0), (Color32{1, 1, 0, 255}));
        EXPECT_EQ(texture->bitmap().GetPixel(7, 2), (Color32{5, 1, 0, 255}));
        fill.regionsFolder = c.folder;
        fill.fileName = c.name;
        fill.CleanButtonPressed();
        // The line takes the colour of the nearest area beside it, the left one first.
        EXPECT_EQ(texture->bitmap().GetPixel(3, 1), (Color32{1, 1, 0, 255}));
        const std::string inside = book.rig.dataFolder() + "/Regions/house.png";
        EXPECT_EQ(engine::Files::Exists(inside), c.isWritten) << c.folder << " " << c.name;
        EXPECT_EQ(book.rig.log.Has("would be written outside the data folder"), !c.isWritten) << c.name;
        EXPECT_FALSE(engine::Files::Exists(book.rig.dataFolder() + "/house.png"));
        if (c.isWritten) engine::Files::Delete(inside);
        book.rig.log.entries.clear();
    }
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

// A pattern's swatch shows several of the pattern's repeats across its middle, in the cream disc of the swatch with
// no white square round it, before a colour and in the colour chosen after it.
TEST(ColouringTools, APatternsSwatchShowsThePatternInItsDisc) {
    constexpr int kApart = 60, kRepeatsAcross = 2;
    const auto expectPattern = [](Book& book, const std::string& pattern, bool across, const char* when) {
        const engine::Bitmap frame = book.rig.Pixels();
        const engine::Rect holder = rig::InkedArea(book.rig.Find("Swatch"));
        const engine::Rect shown = rig::InkedArea(book.rig.Find("Swatch/" + pattern));
        const auto at = [&](const engine::Rect& area, float fx, float fy) {
            return frame.GetPixel(static_cast<int>(area.x + fx * area.width),
                                  static_cast<int>(area.y + fy * area.height));
        };
        const auto brightness = [](Color32 c) { return c.r + c.g + c.b; };
        const Color32 rim = at(holder, 0.5f, 0.04f), corner = at(shown, 0.04f, 0.04f);
        EXPECT_LT(std::abs(brightness(corner) - brightness(rim)), 12) << pattern << " " << when << ": a square corner";
        int changes = 0;
        bool dark = false;
        const auto along = [&](float f) { return brightness(across ? at(shown, f, 0.5f) : at(shown, 0.5f, f)); };
        const int first = along(0.1f);
        for (float f = 0.1f; f < 0.9f; f += 0.01f) {
            if ((std::abs(along(f) - first) > kApart) != dark) {
                dark = !dark;
                ++changes;
            }
        }
        EXPECT_GE(changes, 2 * kRepeatsAcross) << pattern << " " << when << ": the swatch shows no repeats";
    };
    for (const auto& [pattern, across] : {std::pair{"pattern_dots", true}, {"pattern_stripes", false}}) {
        SCOPED_TRACE(pattern);
        Book book;
        book.OpenPage("Page_abc2");
        book.ChooseStyle("BucketTab", pattern);
        expectPattern(book, pattern, across, "alone");
        book.ChooseColour("Colour4");
        expectPattern(book, pattern, across, "in blue");
        book.rig.Screenshot(fmt::format("colouring-swatch-{}", pattern));
    }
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
    const CameraStampManager& panel = book.rig.Find<CameraStampManager>("CameraUI");
    const engine::Ref<engine::Texture> live = panel.liveImageTex;
    ASSERT_TRUE(live);
    book.rig.Tap("TakePhoto");
    book.rig.RunUntilHidden("CameraUI");
    EXPECT_FALSE(live) << "the live picture's texture is released with the panel";
    ASSERT_TRUE(panel.photo);
    EXPECT_NE(panel.photo.Get(), panel.deviceCamera.Get()) << "the photo is the camera's own, not its live picture";
    EXPECT_EQ(panel.photo->size(), (engine::Vec2{256, 256}));
    book.rig.RunUntilHidden("BrushUI");
    book.rig.Tap(book.OnPage(0.15f, 0.6f));
    EXPECT_NE(book.PageAt(0.15f, 0.6f), kWhite);
    EXPECT_EQ(book.PageAt(0.15f, 0.95f), kWhite);
    const SwatchManager& swatch = book.rig.Find<SwatchManager>("Swatch");
    ASSERT_TRUE(swatch.photoSwatch);
    EXPECT_TRUE(book.rig.IsShown(*swatch.photoSwatch)) << "the swatch shows the photo";
}

// How far two pictures are apart, both made 16 pixels square: the mean of every channel's difference, from 0 to 1.
float Unlikeness(const engine::Texture& first, const engine::Texture& second) {
    constexpr int kSide = 16;
    const engine::Ref<engine::Texture> a = TextureScaler::scaled(first, kSide, kSide, engine::TextureFilter::Bilinear);
    const engine::Ref<engine::Texture> b = TextureScaler::scaled(second, kSide, kSide, engine::TextureFilter::Bilinear);
    float apart = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const engine::Color p = a->GetPixel(x, y), q = b->GetPixel(x, y);
            apart += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                     std::abs(p.b * p.a - q.b * q.a) + std::abs(p.a - q.a);
        }
    }
    return apart / (4 * kSide * kSide);
}

// The tool button shows the kind of tool in use: with a stamp chosen, a picture that is none of the stamps. It was
// the star, so with the heart, the franchise's rocket or a photo as the stamp, the child saw the star on it.
TEST(ColouringTools, TheToolButtonShowsTheStampsApartFromEachStamp) {
    Book book;
    book.OpenPage("Page_abc2");
    book.ChooseStyle("StampTab", "stamp_heart");
    book.rig.Screenshot("colouring-stamp-tool");
    const engine::Ref<engine::Sprite> tool = book.rig.Find<engine::Image>("ToolButton").sprite;
    ASSERT_TRUE(tool && tool->texture);
    int stamps = 0;
    for (const engine::Ref<StyleButton>& stamp :
         book.rig.Find("StampStyles").GetComponentsInChildren<StyleButton>(engine::Inactive::Include)) {
        if (!stamp->texture) continue;
        ++stamps;
        EXPECT_GT(Unlikeness(*tool->texture, *stamp->texture), 0.1f)
            << "the tool button shows the stamp " << stamp->object().name();
    }
    EXPECT_GE(stamps, 3);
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
    // The sparkle in the ball's colour stands beside the puppy that the tap brought, not over its face.
    rig::ExpectWholeAndApart(book.rig, {"ball1/Anim", "ball1/Tint"});
}

TEST(ColouringTools, ColourByNumberHidesANumberOnceItsRegionIsColouredAndUndoShowsItAgain) {
    Book book;
    book.OpenPage("Page_abc4", 2);
    book.rig.RunUntilShown("Number1");
    book.rig.Screenshot("colouring-numbers");
    book.rig.Tap("ColorButton");
    book.rig.RunFor(0.6f);
    for (int n = 1; n <= 3; ++n) {
        const std::string label = fmt::format("Colour{}/Number", n - 1);
        EXPECT_TRUE(book.rig.IsShown(label)) << label;
        EXPECT_EQ(book.rig.TextOf(label), fmt::format("{}", n));
    }
    book.rig.Tap("CloseColours");
    book.rig.RunUntilHidden("ColorUI");
    // Taps off the page, on the colour button and beside the page, colour nothing, and so hide no number: the first
    // tap on the colour button hid the middle circle's.
    book.rig.Tap(book.rig.ScreenPoint(0.98f, 0.5f));
    book.rig.RunFor(0.5f);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(book.rig.IsShown(fmt::format("Number{}", n))) << n << ", untouched";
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

// The numbers' toggle stays in sight with the numbers off, and looks as it did at the start once they are on again.
TEST(ColouringTools, TheNumbersToggleShowsWhetherTheNumbersAreOnAndStaysInSight) {
    constexpr int kPlainlyApart = 60;  // Of the summed differences of red, green and blue.
    Book book;
    book.OpenPage("Page_abc4", 2);
    book.rig.RunUntilShown("Number1");
    const engine::Rect area = rig::InkedArea(book.rig.Find("NumbersToggle"));
    ASSERT_GT(area.width, 0);
    // The share of the toggle's square whose colour stands plainly apart from the cream behind the page's controls.
    const auto look = [&] {
        const engine::Bitmap frame = book.rig.Pixels();
        const Color32 ground = frame.GetPixel(static_cast<int>(area.x) - 4, static_cast<int>(area.center().y));
        std::vector<Color32> pixels;
        int apart = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const Color32 c = frame.GetPixel(x, y);
                pixels.push_back(c);
                apart += std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) > kPlainlyApart;
            }
        }
        return std::pair{static_cast<float>(apart) / static_cast<float>(pixels.size()), pixels};
    };
    const auto [onShare, on] = look();
    book.rig.Tap("NumbersToggle");
    book.rig.RunFor(0.5f);
    EXPECT_FALSE(book.rig.IsShown("Number1"));
    const auto [offShare, off] = look();
    EXPECT_GT(offShare, 0.5f) << "with the numbers off, the toggle that brings them back hardly shows";
    EXPECT_NE(off, on) << "the toggle looks the same with the numbers on and off";
    book.rig.Tap("NumbersToggle");
    book.rig.RunFor(0.5f);
    EXPECT_TRUE(book.rig.IsShown("Number1"));
    const auto [againShare, again] = look();
    ASSERT_EQ(again.size(), on.size());
    int changed = 0;
    for (std::size_t i = 0; i < on.size(); ++i) changed += again[i] != on[i];
    EXPECT_EQ(changed, 0) << "with the numbers on again, the toggle looks other than it did at the start";
    book.rig.Screenshot("colouring-numbers-toggle");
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

// Sideways, upright, where the controls under the page stand lower, and on a tablet, where they stand in the band
// under the page.
TEST(ColouringTutorial, TheHandShowsEachControlAndTheToolsItPresses) {
    for (const engine::Vec2 shape : {engine::Vec2{1280, 720}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Book book{rig::ScreenOf(shape)};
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
}

// A child who picks a colour, rather than the palette, leaves the colour panel open while filling the page: each
// control that the hand shows next still lies whole and clear of it, sideways, upright and on a tablet held either way.
TEST(ColouringTutorial, TheHandNeverShowsAControlThatTheOpenColourPanelCovers) {
    for (const engine::Vec2 shape :
         {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Book book{rig::ScreenOf(shape)};
        book.OpenPage("Page_abc2");
        book.rig.RunUntilShown("TapHand");
        book.rig.Tap("ColorButton");
        book.rig.RunFor(0.6f);
        book.rig.Tap("Colour2");
        book.rig.RunFor(0.5f);
        ASSERT_TRUE(book.rig.IsShown("ColorUI")) << "choosing a colour keeps the panel open";
        book.TapPage(0.5f, 0.85f);  // Clear of the panel, which covers the page's foot sideways.
        book.rig.RunFor(1.5f);      // The hand moves for a second.
        EXPECT_EQ(book.rig.Find<TutorialManager>("TutorialManager").CurrentStep(), "choosepaint");
        EXPECT_TRUE(HandOn(book, "ToolButton"));
        rig::ExpectWholeAndApart(book.rig, {"ToolButton", "ColorUI"});
        book.rig.Tap("ToolButton");
        book.rig.RunFor(1.1f);
        EXPECT_TRUE(HandOn(book, "BucketTab"));
        if (book.rig.IsShown("ColorUI")) rig::ExpectWholeAndApart(book.rig, {"BucketTab", "ColorUI"});
    }
}

/// The screens that the lesson is taken through: sideways and upright, phones and tablets.
constexpr engine::Vec2 kLessonShapes[] = {{1280, 720}, {2048, 1536}, {1080, 2340},
                                          {720, 1280}, {1536, 2048}, {2048, 2732}};

/// The first page opened on a fresh book, up to its lesson's hand.
void OpenTheFirstPageToItsLesson(Book& book) {
    book.OpenPage("Page_abc2");
    book.rig.RunUntilShown("TapHand");
}

/// Runs `check` at each of the lesson's shapes on a fresh book whose first page is open, its lesson's hand shown and
/// settled on the colour button, where it taps in place.
void ForEachLessonShape(const std::function<void(Book&, engine::Vec2)>& check) {
    for (const engine::Vec2 shape : kLessonShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Book book{rig::ScreenOf(shape)};
        OpenTheFirstPageToItsLesson(book);
        book.rig.RunFor(1.2f);
        check(book, shape);
    }
}

// The hand that shows the colour button first lies clear of the row of tools beside and under it, at every shape: a
// child sees the eraser and the wand whole while the hand taps. Held upright the hand's places grow with the screen's
// controls, and its picture keeps the size of a control's grown finger.
TEST(ColouringTutorial, TheHandOnTheColourButtonCoversNoOtherTool) {
    ForEachLessonShape([](Book& book, engine::Vec2) {
        const engine::Bitmap withHand = book.rig.Pixels();
        book.rig.Find("TapHand").SetActive(false);
        const engine::Bitmap without = book.rig.Pixels();
        for (const char* tool : {"UndoButton", "WandButton", "EraserButton", "RegionToggle", "ZoomToggle", "Swatch"}) {
            const engine::Rect area = rig::Sight::AreaOf(book.rig.Find(tool)).value_or(engine::Rect{});
            int covered = 0;
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
                for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                    covered += withHand.GetPixel(x, y) != without.GetPixel(x, y);
                }
            }
            EXPECT_EQ(covered, 0) << "the hand covers " << covered << " pixels of " << tool << " at " << area.x << ","
                                  << area.y << " " << area.width << "x" << area.height;
        }
    });
}

// The hand that shows the colour button first shows whole, its wrist too, however the screen is held, and large enough
// for a child to follow, about a twelfth of the screen's narrower side: sideways the button stands in the narrow band
// under the page, over the screen's foot, where a tablet's hand shrank to a twentieth of it to show whole. A phone held
// upright leaves a long stretch between the colour button and the tools at its foot, and there the hand, which stood
// at the twelfth that an upright tablet has room for, stands a tenth of the width.
TEST(ColouringTutorial, TheHandOnTheColourButtonShowsWholeAndLarge) {
    constexpr float kLeastShareOfTheNarrowSide = 0.08f, kLeastShareOfAnUprightPhonesWidth = 0.1f;
    constexpr float kPhoneUpright = 0.6f;  // Width over height.
    std::vector<engine::Vec2> shapes(std::begin(kLessonShapes), std::end(kLessonShapes));
    shapes.insert(shapes.end(), {{2340, 1080}, {2732, 2048}});
    for (const engine::Vec2 shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Book book{rig::ScreenOf(shape)};
        OpenTheFirstPageToItsLesson(book);
        book.rig.RunFor(0.2f);
        const engine::Rect hand = DrawnArea(book.rig, "TapHand");
        const engine::Vec2 screen = engine::Screen::Size(), fingertip = book.rig.PositionOf("TapHand");
        ASSERT_GT(hand.width, 0) << "the hand shows nowhere";
        EXPECT_TRUE(hand.x > 0 && hand.y > 0 && hand.xMax() < screen.x && hand.yMax() < screen.y)
            << "the hand is cut by the screen's edge: it shows from " << hand.x << "," << hand.y << " to "
            << hand.xMax() << "," << hand.yMax() << " of " << screen.x << "x" << screen.y << ", its fingertip at "
            << fingertip.x << "," << fingertip.y;
        const float least =
            screen.x < kPhoneUpright * screen.y ? kLeastShareOfAnUprightPhonesWidth : kLeastShareOfTheNarrowSide;
        EXPECT_GE(std::max(hand.width, hand.height), least * std::min(screen.x, screen.y))
            << "the hand is drawn " << hand.width << "x" << hand.height << " px on a screen of " << screen.x << "x"
            << screen.y;
    }
}

/// Whether the tap hand's fingertip stands well inside the control: at least `inset` of its size in from each edge.
testing::AssertionResult FingertipInside(Book& book, const std::string& control, float inset) {
    const engine::Vec2 hand = book.rig.PositionOf("TapHand");
    const engine::Rect area = rig::InkedArea(book.rig.Find(control));
    const engine::Vec2 margin{inset * area.width, inset * area.height};
    if (engine::Rect::MinMax(area.min() + margin, area.max() - margin).Contains(hand))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the hand is at " << hand.x << "," << hand.y << ", " << control << " from "
                                       << area.x << "," << area.y << " " << area.width << "x" << area.height;
}

/// A child's tap where the hand's finger points, and the step that the lesson stands at after it.
std::string TapWhereTheHandPoints(Book& book) {
    book.rig.Tap(book.rig.PositionOf("TapHand"));
    book.rig.RunFor(0.5f);
    const TutorialManager& tutorial = book.rig.Find<TutorialManager>("TutorialManager");
    return tutorial.IsTutorialComplete("FirstPage") ? "complete" : tutorial.CurrentStep();
}

// A child who taps where the hand points, each time, goes through the whole lesson at every shape: the hand stands on
// the colour button, then on the page well inside it (a tap there colours it), then on the tool button, and last on
// the open colour panel's palette. Held upright the controls under the page stand lower than sideways, and the palette
// lower still.
TEST(ColouringTutorial, TapsWhereTheHandPointsTakeTheLessonToItsEndHeldAnyWay) {
    ForEachLessonShape([](Book& book, engine::Vec2) {
        EXPECT_TRUE(FingertipInside(book, "ColorButton", 0.3f));
        ASSERT_EQ(TapWhereTheHandPoints(book), "fillshape");
        book.rig.RunFor(1.2f);  // The hand moves for a second.
        EXPECT_TRUE(FingertipInside(book, "Page/Outline", 0.2f));
        const std::vector<Color32> before(book.canvas().backLayer().pixels().begin(),
                                          book.canvas().backLayer().pixels().end());
        ASSERT_EQ(TapWhereTheHandPoints(book), "choosepaint") << "a tap on the page where the hand points";
        EXPECT_FALSE(std::ranges::equal(book.canvas().backLayer().pixels(), before)) << "the tap coloured nothing";
        book.rig.RunFor(1.2f);
        EXPECT_TRUE(FingertipInside(book, "ToolButton", 0.3f));
        ASSERT_EQ(TapWhereTheHandPoints(book), "closetools");
        book.rig.RunFor(5);  // The hand shows the bucket, the brush and the stamp.
        book.rig.Tap("CloseTools");
        book.rig.RunUntilHidden("BrushUI");
        ASSERT_EQ(book.rig.Find<TutorialManager>("TutorialManager").CurrentStep(), "zoomin");
        book.Pinch(0.8f, 0.05f, 0.15f, 0.3f);
        book.rig.RunFor(2);  // The hand comes back after half a second, and taps a second later.
        ASSERT_EQ(book.rig.Find<TutorialManager>("TutorialManager").CurrentStep(), "openpalette");
        ASSERT_TRUE(book.rig.IsShown("ColorUI")) << "the colour panel stays open from the lesson's first step";
        EXPECT_TRUE(FingertipInside(book, "Palette_abc1", 0.2f));
        EXPECT_EQ(TapWhereTheHandPoints(book), "complete");
    });
}

// The pinching hand and its words are large against the screen's narrower side however it is held: held upright, where
// the canvas keeps its sideways width, a hint that kept its sideways size stood small in the page's middle, its hand a
// twelfth of the width and its words a twenty-fifth, where sideways they are a ninth and a twentieth of the height at
// least.
TEST(ColouringTutorial, ThePinchHintIsLargeHeldAnyWay) {
    ForEachLessonShape([](Book& book, engine::Vec2 shape) {
        ASSERT_EQ(TapWhereTheHandPoints(book), "fillshape");
        book.rig.RunFor(1.2f);
        ASSERT_EQ(TapWhereTheHandPoints(book), "choosepaint");
        book.rig.RunFor(1.2f);
        ASSERT_EQ(TapWhereTheHandPoints(book), "closetools");
        book.rig.RunFor(5);  // The hand shows the bucket, the brush and the stamp.
        book.rig.Tap("CloseTools");
        book.rig.RunUntilHidden("BrushUI");
        book.rig.RunFor(1.2f);
        ASSERT_EQ(book.rig.Find<TutorialManager>("TutorialManager").CurrentStep(), "zoomin");
        const float narrowSide = std::min(shape.x, shape.y);
        const float hand = DrawnArea(book.rig, "PinchHand").height;
        const float words = rig::InkedArea(book.rig.Find("PinchText")).height;
        constexpr float kHandShare = 0.1f, kWordsShare = 0.05f;
        EXPECT_GT(hand, kHandShare * narrowSide) << "the pinching hand is " << hand << " pixels high";
        EXPECT_GT(words, kWordsShare * narrowSide) << "the pinch hint's words are " << words << " pixels high";
    });
}

}  // namespace
}  // namespace VelmoraColoring
