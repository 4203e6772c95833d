#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "games/colouring/tests/Book.h"
#include "platform/core/Screen.h"
#include "platform/core/ScreenShape.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace VelmoraColoring {
namespace {

struct ColouringScreens : testing::TestWithParam<engine::Vec2> {
    Book book{rig::ScreenOf(GetParam())};
};

/// The tablets, held either way: screens less long for their width than a phone's.
struct ColouringTabletScreens : ColouringScreens {};

/// The button's words keep in from its ends: they take no more than four fifths of its width.
void ExpectWordsInFromTheEnds(rig::Rig& rig, const std::string& button) {
    constexpr float kWordsOfTheButton = 0.8f;
    const float width = rig::InkedArea(rig.Find(button)).width;
    const float words = rig::InkedArea(rig.Find(button + "/Label")).width;
    EXPECT_LT(words, kWordsOfTheButton * width) << button << "'s words take " << words << " of its " << width << " px";
}

// The first screen's and the pages' tile, rainbow and buttons lie whole and apart. Held upright, where the canvas
// keeps its sideways width, the tile, the rainbow, the title and the corners' buttons are grown, not left small.
TEST_P(ColouringScreens, TheFirstScreensRainbowAndButtonsLieWholeAndApart) {
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    book.rig.RunFor(1);
    book.rig.Screenshot(fmt::format("colouring-title-{}x{}", GetParam().x, GetParam().y));
    // The rainbow's feet stand behind the tile's upper half.
    rig::ExpectWholeAndApart(book.rig, {"Rainbow", "Title", "GalleryButton", "ResetButton", "MuteButton", "Version"});
    rig::ExpectWholeAndApart(book.rig, {"Content/abc1", "Title", "GalleryButton", "ResetButton", "MuteButton"});
    const bool upright = engine::Screen::Height() > engine::Screen::Width();
    // Held upright the sun hangs with the clouds, clear of the corners' buttons, not behind the gallery's.
    if (upright) rig::ExpectWholeAndApart(book.rig, {"Sun", "GalleryButton", "ResetButton", "MuteButton"});
    const auto expectShareOfWidth = [&](const std::string& name, float share) {
        if (!upright) return;
        EXPECT_GT(rig::InkedArea(book.rig.Find(name)).width, share * engine::Screen::Width()) << name << " is small";
    };
    expectShareOfWidth("Content/abc1", 0.33f);
    expectShareOfWidth("Rainbow", 0.5f);
    expectShareOfWidth("Title", 0.45f);
    rig::ExpectNoTallBareBand(book.rig.Pixels(), "the first screen");

    book.rig.Tap("Content/abc1");
    book.rig.RunUntilShown("Page_abc2");
    book.rig.RunFor(1);
    rig::ExpectWholeAndApart(book.rig, {"Page_abc2", "Title", "Home Button", "GalleryButton", "ResetButton"});
    expectShareOfWidth("Page_abc2/Picture", 0.33f);
    // Held upright on a phone's long screen the tile, the rainbow and the title spread down it, rather than leave a
    // third of it bare under the tile.
    if (upright) rig::ExpectSpreadDownTheScreen(book.rig, "the pages screen");
    // Held upright the corners' buttons keep a finger's size.
    constexpr float kFinger = 0.085f;  // Of the screen's width.
    const float least = upright ? kFinger * engine::Screen::Width() : 0;
    for (const char* button : {"Home Button", "GalleryButton", "ResetButton", "MuteButton"}) {
        const engine::Rect area = rig::InkedArea(book.rig.Find(button));
        EXPECT_GT(std::min(area.width, area.height), least) << button << " is too small for a finger";
    }
}

// Each page's tile shows its picture clearly against the tile's own colour: a fair share of the tile's middle differs
// plainly from the colour round it.
TEST_P(ColouringScreens, EachPagesPictureStandsOutFromItsTile) {
    constexpr float kMiddle = 0.7f, kPlainlyApart = 80, kShareThatStandsOut = 0.2f;
    book.ToThePages();
    for (const char* tile : {"Page_abc2", "Page_abc3", "Page_abc4"}) {
        if (std::string(tile) != "Page_abc2") {
            book.rig.Drag(book.rig.ScreenPoint(0.75f, 0.5f), book.rig.ScreenPoint(0.25f, 0.5f), 1.5f);
            book.rig.RunFor(1.5f);
        }
        const engine::Rect area = rig::InkedArea(book.rig.Find(std::string(tile) + "/Picture"));
        const engine::Bitmap frame = book.rig.Pixels();
        const auto at = [&](float fx, float fy) {
            return frame.GetPixel(static_cast<int>(area.x + fx * area.width),
                                  static_cast<int>(area.y + fy * area.height));
        };
        const engine::Color32 ground = at(0.5f, 0.04f);  // Under the picture, inside the tile's rounded edge.
        int standsOut = 0, all = 0;
        for (float fy = (1 - kMiddle) / 2; fy < (1 + kMiddle) / 2; fy += 0.01f) {
            for (float fx = (1 - kMiddle) / 2; fx < (1 + kMiddle) / 2; fx += 0.01f) {
                const engine::Color32 c = at(fx, fy);
                const float dr = c.r - ground.r, dg = c.g - ground.g, db = c.b - ground.b;
                standsOut += std::sqrt(dr * dr + dg * dg + db * db) > kPlainlyApart;
                ++all;
            }
        }
        EXPECT_GT(standsOut, kShareThatStandsOut * all) << tile << "'s picture hardly shows on its tile";
    }
}

TEST_P(ColouringScreens, ThePaintingsControlsAndAPaintingShownWholeLieApart) {
    book.OpenPage("Page_abc2");
    book.rig.Screenshot(fmt::format("colouring-painting-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(book.rig, {"BackButton", "DoneButton", "ToolButton", "UndoButton", "WandButton",
                                        "EraserButton", "RegionToggle", "ZoomToggle", "ColorButton", "Swatch"});
    // The whole page shows, with the tools beside it.
    rig::ExpectWholeAndApart(book.rig, {"Page/Outline", "BackButton", "DoneButton", "ToolButton", "UndoButton",
                                        "WandButton", "EraserButton", "RegionToggle", "ZoomToggle"});

    book.TapPage(0.5f, 0.1f);
    book.rig.Tap("DoneButton");
    book.rig.RunUntilShown("DoneConfirmation");
    book.rig.RunFor(0.5f);
    for (const char* answer : {"DoneYes", "SaveToPhotos", "DoneNo"}) ExpectWordsInFromTheEnds(book.rig, answer);
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
    book.rig.RunUntilShown("Slot1");
    book.rig.RunFor(0.5f);
    // The grid of slots stands on no wide bare band of sky either, as an upright phone's did above and below it.
    rig::ExpectNoTallBareBand(book.rig.Pixels(), "the gallery's grid");
    const engine::Rect listed = rig::InkedArea(book.rig.Find("Slot1"));
    book.rig.Tap("Slot1");
    book.rig.RunUntilShown("EditButton");
    book.rig.Screenshot(fmt::format("colouring-zoomed-{}x{}", GetParam().x, GetParam().y));
    // Shown whole, the painting keeps clear of the gallery's title, and held upright it takes most of the width.
    rig::ExpectWholeAndApart(
        book.rig, {"Slot1", "Title", "EditButton", "DeleteButton", "SaveToPhotosButton", "GalleryBack", "CloseItem"});
    // The backdrop round it is no wide bare band of sky, as an upright phone's was above it and under its buttons.
    rig::ExpectNoTallBareBand(book.rig.Pixels(), "the painting shown whole");
    // What acts on it keeps in from the screen's sides, where a tablet's narrower canvas stood Edit and Delete against
    // its right edge, and from its top and foot, where a phone held sideways stood Save to photos under the painting
    // against the foot.
    constexpr float kFromTheEdge = 0.03f;  // Of the screen's width, or of its height.
    for (const char* control : {"EditButton", "DeleteButton", "SaveToPhotosButton", "CloseItem"}) {
        const engine::Rect area = rig::InkedArea(book.rig.Find(control));
        EXPECT_GT(std::min(area.x, engine::Screen::Width() - area.xMax()), kFromTheEdge * engine::Screen::Width())
            << control << " stands " << std::min(area.x, engine::Screen::Width() - area.xMax())
            << " px from the screen's side";
        EXPECT_GT(std::min(area.y, engine::Screen::Height() - area.yMax()), kFromTheEdge * engine::Screen::Height())
            << control << " stands " << std::min(area.y, engine::Screen::Height() - area.yMax())
            << " px from the screen's top or foot";
    }
    // Those in a row under it stand a little way down from it, where on a tablet they all but touched its frame, and
    // each button's words keep in from its ends.
    constexpr float kUnderThePainting = 0.015f;  // Of the screen's height.
    const engine::Rect painting = rig::InkedArea(book.rig.Find("Slot1"));
    for (const char* control : {"EditButton", "DeleteButton", "SaveToPhotosButton"}) {
        const engine::Rect area = rig::InkedArea(book.rig.Find(control));
        if (area.yMax() <= painting.y)
            EXPECT_GT(painting.y - area.yMax(), kUnderThePainting * engine::Screen::Height())
                << control << " stands " << painting.y - area.yMax() << " px under the painting shown whole";
        ExpectWordsInFromTheEnds(book.rig, control);
    }
    constexpr float kUprightShareOfWidth = 0.85f;
    if (engine::Screen::Height() > engine::Screen::Width())
        EXPECT_GT(rig::InkedArea(book.rig.Find("Slot1")).width, kUprightShareOfWidth * engine::Screen::Width())
            << "the painting shown whole is small";
    // Closed, the painting goes back to its place among the others.
    book.rig.Tap("CloseItem");
    book.rig.RunFor(0.5f);
    const engine::Rect back = rig::InkedArea(book.rig.Find("Slot1"));
    EXPECT_NEAR(back.x, listed.x, 1);
    EXPECT_NEAR(back.y, listed.y, 1);
    EXPECT_NEAR(back.width, listed.width, 1);
    EXPECT_NEAR(back.height, listed.height, 1);
}

// The gallery's slots lie whole and apart under its title, and so does the prompt of a full gallery. Held upright,
// where the canvas keeps its sideways width, they stand in columns down the screen, not in a band across its middle;
// so they do on a tablet held sideways, whose screen is taller for its width than a phone's.
TEST_P(ColouringScreens, TheGallerysSlotsLieWholeAndApartAndOffAWidePhoneSpreadDownTheScreen) {
    StoreGallery(book, 7);
    book.OpenGallery();
    book.rig.Screenshot(fmt::format("colouring-gallery-{}x{}", GetParam().x, GetParam().y));
    std::vector<std::string> slots;
    for (int slot = 1; slot <= 7; ++slot) slots.push_back(fmt::format("Slot{}", slot));
    std::vector<std::string> screen = slots;
    screen.insert(screen.end(), {"Title", "GalleryBack", "SpacePrompt"});
    rig::ExpectWholeAndApart(book.rig, screen);
    // The clouds hang clear of the slots, none half hidden behind a frame, however the screen is held.
    for (const engine::Ref<engine::SceneObject>& cloud : book.rig.FindAll("Cloud")) {
        if (!rig::Sight::IsShown(*cloud)) continue;
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(*cloud);
        if (!area || area->width * area->height <= 0) continue;
        for (const std::string& slot : slots) {
            const engine::Rect frame = rig::InkedArea(book.rig.Find(slot));
            EXPECT_FALSE(area->Overlaps(frame)) << "a cloud from " << area->x << "," << area->y << " to "
                                                << area->xMax() << "," << area->yMax() << " stands behind " << slot;
        }
    }
    const engine::ScreenShape shape = engine::ShapeOfScreen(16.f / 9);
    if (shape != engine::ScreenShape::Sideways) {
        // Sideways a tablet's rows fill more of its height than an upright screen's, which is twice as tall.
        const float shareOfHeight = shape == engine::ScreenShape::Upright ? 0.4f : 0.6f;
        constexpr float kShareOfWidth = 0.75f;
        const engine::Rect spread = rig::InkedArea(book.rig, slots);
        EXPECT_GT(spread.height, shareOfHeight * engine::Screen::Height())
            << "the slots are a band across the screen, " << spread.height << " px high";
        EXPECT_GT(spread.width, kShareOfWidth * engine::Screen::Width());
    }
    // A painting shown whole, to be deleted, covers the prompt, which its backdrop hides with the other slots.
    book.rig.Tap("Slot1");
    book.rig.RunUntilShown("EditButton");
    const engine::Rect prompt = DrawnArea(book.rig, "SpacePrompt"), painting = rig::InkedArea(book.rig.Find("Slot1"));
    EXPECT_FALSE(prompt.Overlaps(painting)) << "the prompt shows over the painting shown whole, from " << prompt.x
                                            << "," << prompt.y << " to " << prompt.xMax() << "," << prompt.yMax();
}

// A painting shown whole stands alone with what acts on it: no other slot shows round it, where their dimmed frames
// stood behind Save to photos, Edit and Delete.
TEST_P(ColouringScreens, APaintingShownWholeStandsAloneWithItsButtons) {
    StoreGallery(book, 7);
    book.OpenGallery();
    book.rig.Tap("Slot1");
    book.rig.RunUntilShown("EditButton");
    book.rig.RunFor(0.5f);
    const engine::Bitmap shown = book.rig.Pixels();
    for (int slot = 2; slot <= 7; ++slot) book.rig.Find(fmt::format("Slot{}", slot)).transform().SetLocalScale({});
    const engine::Bitmap alone = book.rig.Pixels();
    int showing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) showing += shown.GetPixel(x, y) != alone.GetPixel(x, y);
    }
    EXPECT_EQ(showing, 0) << "the other slots show round the painting shown whole, in " << showing << " pixels";
}

// A slot keeps its dark frame with a painting in it, as an empty one does: a white painting shows the frame at the
// middle of the slot's left and top edges and in its corners, at the slot's own list size and shown whole, where a
// square painting would poke out past rounded corners.
TEST_P(ColouringScreens, APaintedSlotKeepsTheFrameOfAnEmptyOne) {
    StoreGallery(book, 1);
    engine::Files::WriteBytes(book.rig.dataFolder() + "/Gallery/2024-03-15_10-00-00.png",
                              engine::Bitmap(8, 5, {255, 255, 255, 255}).EncodePng());
    book.OpenGallery();
    const auto expectFramed = [&](const std::string& slot) {
        const engine::Rect area = rig::Sight::AreaOf(book.rig.Find(slot)).value_or(engine::Rect{});
        constexpr float kInside = 2;
        const engine::Vec2 middle = area.center();
        const engine::Vec2 edges[] = {{area.x + kInside, middle.y},
                                      {middle.x, area.y + kInside},
                                      {area.x + kInside, area.y + kInside},
                                      {area.xMax() - kInside, area.yMax() - kInside}};
        for (const engine::Vec2 edge : edges) {
            const engine::Color32 pixel = book.rig.PixelAt(edge);
            EXPECT_LT(pixel.r + pixel.g + pixel.b, 3 * 128)
                << slot << " has no frame at " << edge.x << "," << edge.y << ": " << int{pixel.r} << "," << int{pixel.g}
                << "," << int{pixel.b};
        }
    };
    expectFramed("Slot2");
    expectFramed("Slot1");
    book.rig.Tap("Slot1");
    book.rig.RunUntilShown("EditButton");
    book.rig.RunFor(0.5f);
    expectFramed("Slot1");
}

// However the screen is held, the page is large enough to colour: its height (its shorter side) at least 0.55 of the
// screen's narrower side, where a page as wide as an upright screen is 0.62 of it tall; and the controls keep off it.
// Sideways the colour button stands where the lesson's hand points, just under the centred page, its rectangle a
// pixel or two over the page's border: the button's picture itself stays clear of it.
TEST_P(ColouringScreens, ThePageIsLargeAndTheControlsKeepOffIt) {
    book.OpenPage("Page_abc2");
    constexpr float kShareOfNarrowSide = 0.55f;
    const engine::Rect page = rig::InkedArea(book.rig.Find("Page/Outline"));
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_GT(std::min(page.width, page.height), std::min(screen.x, screen.y) * kShareOfNarrowSide)
        << "the page is " << page.width << " x " << page.height;
    // Held sideways it is laid across the screen one way, rather than in a band: a phone's whole height, and a
    // tablet's width but for the tools' column.
    constexpr float kAcrossTheScreen = 0.8f;
    if (screen.x > screen.y)
        EXPECT_TRUE(page.width > kAcrossTheScreen * screen.x || page.height > kAcrossTheScreen * screen.y)
            << "the page stands in a band: " << page.width << " x " << page.height;
    std::vector<std::string> apart = {"Page/Outline", "Swatch", "BackButton", "DoneButton", "ToolButton", "ZoomToggle"};
    if (screen.y > screen.x) apart.push_back("ColorButton");
    rig::ExpectWholeAndApart(book.rig, apart);
    // Held upright the page takes the width and leaves room above and below it: Back, the tool button and Done stand
    // near the top and the other tools along the foot, rather than in a band round the page, and the room between them
    // is no wide bare band of the desk, as a phone's was above the page.
    if (screen.y > screen.x) {
        rig::ExpectMenuFillsTheScreen(book.rig,
                                      {"UndoButton", "WandButton", "EraserButton", "RegionToggle", "ZoomToggle"},
                                      {"BackButton", "ToolButton", "DoneButton", "ColorButton", "Swatch"});
        rig::ExpectNoTallBareBand(book.rig.Pixels(), "the painting screen");
    }
    if (screen.y > screen.x) return;
    // Sideways, Back and Done stand in the margins beside the page, in from the screen's sides; where the screen leaves
    // room above the page, as a tablet's does, Back stands up in it, well clear of the tools' column.
    const engine::Rect back = rig::InkedArea(book.rig.Find("BackButton")),
                       done = rig::InkedArea(book.rig.Find("DoneButton"));
    const engine::Rect tool = rig::InkedArea(book.rig.Find("ToolButton"));
    constexpr float kFromTheSide = 0.015f, kOverTheTools = 0.06f;
    EXPECT_GT(back.x, kFromTheSide * screen.x) << "Back stands against the left side";
    EXPECT_GT(screen.x - done.xMax(), kFromTheSide * screen.x) << "Done stands against the right side";
    if (page.yMax() < 0.9f * screen.y)
        EXPECT_GT(back.y - tool.yMax(), kOverTheTools * screen.y) << "Back stands against the tools";
}

// Each panel that opens over the page is large on any screen, measured against the screen's narrower side, which an
// upright screen's width is: the canvas keeps its sideways width there, and a panel that kept its sideways size would
// stand in its middle, small. Each is whole on the screen with its close button, and the page's Back and Done stay
// clear of the two that leave them to be pressed. Held upright, the colour panel's colours and its palette buttons
// are each a finger's size (100 pixels: about 8 mm on the smallest of these phones, and more on the larger ones, whose
// canvas is as wide), whole and apart from each other and the close button, and the panel opens under the page,
// which stays whole.
TEST_P(ColouringScreens, ThePanelsOverThePageAreLargeAndWhole) {
    book.OpenPage("Page_abc2");
    constexpr float kFingerPixels = 100;
    const std::vector<std::string> colours = {"Colour0", "Colour1", "Colour2", "Colour3",    "Colour4",
                                              "Colour5", "Colour6", "Colour7", "WaterButton"};
    std::vector<std::string> colourPanel = colours;
    colourPanel.insert(colourPanel.end(), {"Palette_abc1", "Recent", "CloseColours"});
    std::vector<std::string> colourButtons = colours;
    colourButtons.insert(colourButtons.end(), {"Palette_abc1", "Recent"});
    const struct {
        const char* opener;
        const char* panel;
        float shareOfNarrowSide;
        const char* closer;
        bool keepsBackAndDone, keepsThePageUpright;
        std::vector<std::string> fingerSizedUpright, wholeAndApart;
    } kPanels[] = {
        {"ToolButton", "BrushUI", 0.9f, "CloseTools", true, false, {}, {"CloseTools"}},
        {"ColorButton", "ColorUI", 0.9f, "CloseColours", true, true, colourButtons, colourPanel},
        {"DoneButton", "DoneConfirmation/Panel", 0.4f, "DoneNo", false, false, {}, {"DoneNo"}},
    };
    const float narrow = std::min(engine::Screen::Width(), engine::Screen::Height());
    const bool upright = engine::Screen::Height() > engine::Screen::Width();
    const auto expectFingerSized = [&](const std::vector<std::string>& controls) {
        for (const std::string& control : controls) {
            const engine::Rect area = rig::InkedArea(book.rig.Find(control));
            EXPECT_GT(std::min(area.width, area.height), kFingerPixels) << control << " is smaller than a finger";
        }
    };
    for (const auto& [opener, panel, share, closer, keepsBackAndDone, keepsThePage, fingerSized, apart] : kPanels) {
        SCOPED_TRACE(panel);
        book.rig.Tap(opener);
        book.rig.RunFor(1);  // The panel springs open.
        EXPECT_GT(rig::InkedArea(book.rig.Find(panel)).width, narrow * share);
        if (keepsBackAndDone) {
            rig::ExpectWholeAndApart(book.rig, {panel, "BackButton", "DoneButton"});
        } else {
            rig::ExpectWholeAndApart(book.rig, {panel});
        }
        rig::ExpectWholeAndApart(book.rig, apart);
        if (upright && keepsThePage) rig::ExpectWholeAndApart(book.rig, {panel, "Page/Outline"});
        if (upright) expectFingerSized(fingerSized);
        book.rig.Tap(closer);
        book.rig.RunFor(0.5f);
    }
}

// On a colour-by-number page its numbered palette comes below the last palette button, inside the colour panel, whole
// and clear of the others, however the screen is held.
TEST_P(ColouringScreens, TheNumberedPaletteLiesInsideTheColourPanel) {
    book.OpenPage("Page_abc4", 2);
    book.rig.Tap("ColorButton");
    book.rig.RunFor(1);  // The panel springs open.
    book.rig.Screenshot(fmt::format("colouring-numbered-palette-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(book.rig,
                             {"PaletteCBN_abc4", "Palette_abc1", "Recent", "CloseColours", "Colour0", "WaterButton"});
    const engine::Rect panel = rig::InkedArea(book.rig.Find("ColorUI"));
    const engine::Rect palette = rig::InkedArea(book.rig.Find("PaletteCBN_abc4"));
    EXPECT_TRUE(panel.Contains(palette.min()) && panel.Contains(palette.max() - engine::Vec2{1, 1}))
        << "the numbered palette hangs out of the colour panel";
    // Sideways the numbers' toggle stays whole beside the open panel, to turn the numbers off and on while choosing;
    // upright the panel covers the whole row it stands in, with the colour button.
    if (GetParam().x > GetParam().y) rig::ExpectWholeAndApart(book.rig, {"ColorUI", "NumbersToggle"});
    // The recent colours' button, its lip too, stands clear over the numbered palette, with the panel between them.
    constexpr float kApartPixels = 4;
    const engine::Rect recentShown = DrawnArea(book.rig, "Recent"), numbered = DrawnArea(book.rig, "PaletteCBN_abc4");
    EXPECT_GE(recentShown.y - numbered.yMax(), kApartPixels)
        << "the recent colours' button shows down to " << recentShown.y << ", the numbered palette up to "
        << numbered.yMax() << ", across " << recentShown.x << " to " << recentShown.xMax() << " and " << numbered.x
        << " to " << numbered.xMax();
    // The recent colours' word stands above their row of dots on its button, held upright too.
    std::vector<std::string> recent = {"Recent/Label"};
    for (int i = 0; i < 8; ++i) recent.push_back(fmt::format("Recent{}", i));
    rig::ExpectWholeAndApart(book.rig, recent);
}

// On a tablet the open colour panel, with a colour-by-number page's numbered palette in it, leaves the whole page to
// colour however the tablet is held. Sideways it stands in the band under the page, clear of the tools' column, Back,
// Done and the numbers' toggle; upright it opens under the page, over the row of tools along the foot, as on a phone.
TEST_P(ColouringTabletScreens, OnATabletTheOpenColourPanelLeavesThePageAndItsControls) {
    const engine::Vec2 screen = GetParam();
    book.OpenPage("Page_abc4", 2);
    book.rig.Tap("ColorButton");
    book.rig.RunFor(1);  // The panel springs open.
    book.rig.Screenshot(fmt::format("colouring-tablet-colour-panel-{}x{}", screen.x, screen.y));
    std::vector<std::string> apart = {"ColorUI", "Page/Outline", "BackButton", "DoneButton", "ToolButton"};
    if (screen.x > screen.y)
        apart.insert(apart.end(),
                     {"UndoButton", "WandButton", "EraserButton", "RegionToggle", "ZoomToggle", "NumbersToggle"});
    rig::ExpectWholeAndApart(book.rig, apart);
    // Sideways the numbers' toggle and Done stand side by side: a finger that reaches for one keeps off the other.
    if (screen.x > screen.y) {
        constexpr float kFingersRoom = 0.03f;  ///< Of the screen's height.
        const engine::Rect toggle = DrawnArea(book.rig, "NumbersToggle"), done = DrawnArea(book.rig, "DoneButton");
        EXPECT_GE(done.x - toggle.xMax(), kFingersRoom * screen.y)
            << "the numbers' toggle ends " << done.x - toggle.xMax() << " px from Done";
    }
    // The page's three numbered colours, in the colours' first row, and the water button under them.
    rig::ExpectWholeAndApart(book.rig, {"PaletteCBN_abc4", "Palette_abc1", "Recent", "CloseColours", "Colour0",
                                        "Colour1", "Colour2", "WaterButton"});
}

// The tool panel opened while the colour panel is open, as a child who has chosen a colour may open it next, shows
// whole over it: its tabs, its styles and its close button look as they do when it opens alone.
TEST_P(ColouringScreens, TheToolPanelOpensWholeOverTheOpenColourPanel) {
    book.OpenPage("Page_abc2");
    constexpr float kMostDifferingShare = 0.02f;  ///< Of the panel's pixels: room for the opening sparkle.
    const auto toolPanelAfter = [&](bool coloursOpen) {
        if (coloursOpen) {
            book.rig.Tap("ColorButton");
            book.rig.RunFor(1);  // The panel springs open.
        }
        book.rig.Tap("ToolButton");
        book.rig.RunFor(1);
        return book.rig.Pixels();
    };
    const engine::Bitmap alone = toolPanelAfter(false);
    const engine::Rect panel = rig::InkedArea(book.rig.Find("BrushUI"));
    book.rig.Tap("CloseTools");
    book.rig.RunFor(1);
    const engine::Bitmap overColours = toolPanelAfter(true);
    book.rig.Screenshot(fmt::format("colouring-tools-over-colours-{}x{}", GetParam().x, GetParam().y));
    int differing = 0, all = 0;
    for (int y = static_cast<int>(panel.y); y < static_cast<int>(panel.yMax()); ++y) {
        for (int x = static_cast<int>(panel.x); x < static_cast<int>(panel.xMax()); ++x, ++all)
            differing += alone.GetPixel(x, y) != overColours.GetPixel(x, y);
    }
    EXPECT_LT(differing, kMostDifferingShare * static_cast<float>(all))
        << differing << " of the tool panel's " << all << " pixels change when the colour panel is open under it";
}

// The camera panel opens from the tool panel and covers it whole, so that one close button shows; it lies whole on the
// screen, in from its sides, with its controls, clear of the page's Back and Done.
TEST_P(ColouringScreens, TheCameraPanelCoversTheToolsClearOfBackAndDone) {
    book.OpenPage("Page_abc2");
    book.rig.Tap("ToolButton");
    book.rig.RunFor(1);  // The panel springs open.
    const engine::Rect tools = rig::InkedArea(book.rig.Find("BrushUI"));
    book.rig.Tap("PhotoButton");
    book.rig.RunUntilShown("CameraUI");
    book.rig.RunFor(0.5f);
    book.rig.Screenshot(fmt::format("colouring-camera-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(book.rig, {"CameraUI", "BackButton", "DoneButton"});
    std::vector<std::string> controls = {"LiveImage", "TakePhoto", "FlipCamera", "CloseCamera"};
    if (book.rig.IsShown("SwitchCamera")) controls.push_back("SwitchCamera");
    rig::ExpectWholeAndApart(book.rig, controls);
    const engine::Rect camera = rig::InkedArea(book.rig.Find("CameraUI"));
    // It keeps in from either side, by a fortieth of the width (27 pixels on a phone 1080 wide): it covers the tool
    // panel, which takes nine tenths of the width upright, and that panel's close button.
    constexpr float kSideShareOfWidth = 0.025f, kHalfAPixel = 0.5f;
    const float margin = kSideShareOfWidth * engine::Screen::Width();
    EXPECT_GE(camera.x + kHalfAPixel, margin) << "the camera panel stands " << camera.x << " px from the left side";
    EXPECT_LE(camera.xMax(), engine::Screen::Width() - margin + kHalfAPixel)
        << "the camera panel stands " << engine::Screen::Width() - camera.xMax() << " px from the right side";
    EXPECT_TRUE(camera.Contains(tools.min()) && camera.Contains(tools.max() - engine::Vec2{1, 1}))
        << "the tool panel shows round the camera panel";
    // Its corner's close button, which stands a little out of its panel, hides under the camera panel too.
    const engine::Bitmap withClose = book.rig.Pixels();
    book.rig.Find("CloseTools").SetActive(false);
    const engine::Bitmap without = book.rig.Pixels();
    int peeking = 0;
    for (int y = 0; y < withClose.height(); ++y) {
        for (int x = 0; x < withClose.width(); ++x) peeking += withClose.GetPixel(x, y) != without.GetPixel(x, y);
    }
    EXPECT_EQ(peeking, 0) << "the tool panel's close button shows in " << peeking << " pixels by the camera panel";
}

// Done stands apart from a page zoomed in under it, whatever colours the child gave the page there: with the sky, the
// sun and the grass in Done's own green and the page pinched larger than the screen, what shows round Done's top and
// sides is not its green.
TEST_P(ColouringScreens, DoneStandsApartFromAPageZoomedInUnderIt) {
    book.OpenPage("Page_abc2");
    book.ChooseColour("Colour3");
    for (const engine::Vec2 region : {engine::Vec2{0.1f, 0.9f}, engine::Vec2{0.82f, 0.8f}, engine::Vec2{0.5f, 0.1f}}) {
        book.TapPage(region.x, region.y);
        ASSERT_EQ(book.rig.PixelAt(book.OnPage(region.x, region.y)), kGreen);
    }
    book.Pinch(0.5f, 0.1f, 0.2f, 0.5f);  // Twice as large about the page's middle.
    book.rig.RunFor(0.5f);
    book.rig.Screenshot(fmt::format("colouring-zoomed-done-{}x{}", GetParam().x, GetParam().y));
    const engine::Bitmap screen = book.rig.Pixels();
    const engine::Rect done = rig::InkedArea(book.rig.Find("DoneButton"));
    const auto at = [&](float x, float y) { return screen.GetPixel(static_cast<int>(x), static_cast<int>(y)); };
    constexpr float kBesideTheLabel = 0.08f, kAboveTheLip = 0.65f;  // Of Done's width and height.
    const engine::Color32 face = at(done.x + kBesideTheLabel * done.width, done.y + kAboveTheLip * done.height);
    // Along its top and its sides, a few pixels out, between its rounded corners and above the lip under it.
    constexpr float kOut = 6, kStep = 0.05f, kCorner = 0.2f;
    std::vector<engine::Color32> round;
    for (float f = kCorner; f <= 1 - kCorner; f += kStep) {
        round.push_back(at(done.x + f * done.width, done.yMax() + kOut));
        if (f < kAboveTheLip / 2) continue;
        round.push_back(at(done.x - kOut, done.y + f * done.height));
        round.push_back(at(done.xMax() + kOut, done.y + f * done.height));
    }
    constexpr int kLikeTheFace = 40;  // Of 255, over red, green and blue together.
    const auto likeTheFace = std::ranges::count_if(round, [&](engine::Color32 c) {
        return std::abs(c.r - face.r) + std::abs(c.g - face.g) + std::abs(c.b - face.b) <= kLikeTheFace;
    });
    constexpr float kFewAtMost = 0.1f;
    EXPECT_LE(likeTheFace, kFewAtMost * static_cast<float>(round.size()))
        << likeTheFace << " of " << round.size() << " points round Done show its own green " << +face.r << ","
        << +face.g << "," << +face.b;
}

// The desk's pale things lie behind the page: zoomed in, the page spreads over the bands where they lie, and the
// rainbow above it and the crayons below the colours show through none of what it covers.
TEST_P(ColouringScreens, TheDeskLiesBehindAPageZoomedInOverIt) {
    book.OpenPage("Page_abc2");
    book.Pinch(0.5f, 0.1f, 0.2f, 0.5f);  // Twice as large about the page's middle.
    book.rig.RunFor(0.5f);
    const engine::Vec2 corner = book.OnPage(0, 0), opposite = book.OnPage(1, 1);
    const engine::Rect page = engine::Rect::MinMax(engine::Min(corner, opposite), engine::Max(corner, opposite))
                                  .Intersection(engine::Rect::MinMax({}, engine::Screen::Size()));
    const engine::Bitmap withDesk = book.rig.Pixels();
    for (const char* desk : {"DeskAbove", "DeskBelow"}) book.rig.Find(desk).SetActive(false);
    const engine::Bitmap without = book.rig.Pixels();
    int showing = 0;
    for (int y = static_cast<int>(page.y); y < static_cast<int>(page.yMax()); ++y) {
        for (int x = static_cast<int>(page.x); x < static_cast<int>(page.xMax()); ++x)
            showing += withDesk.GetPixel(x, y) != without.GetPixel(x, y);
    }
    EXPECT_EQ(showing, 0) << "the desk shows over the zoomed page in " << showing << " pixels";
}

// The two questions, whether to show the lessons again and whether to delete a painting, lie whole and in from the
// screen's sides with their answers apart, and held upright each answer is a finger's height, 0.09 of the screen's
// width (97 pixels on a phone 1080 wide): they kept their sideways size there, 67 pixels tall on such a phone.
TEST_P(ColouringScreens, TheQuestionsAnswersAreAFingersSize) {
    constexpr float kFingerShareOfWidth = 0.09f, kSideShareOfWidth = 0.05f;
    const bool upright = engine::Screen::Height() > engine::Screen::Width();
    const auto expectAnswers = [&](const std::string& question, const std::vector<std::string>& answers) {
        SCOPED_TRACE(question);
        book.rig.RunUntilShown(question);
        book.rig.RunFor(0.5f);
        rig::ExpectWholeAndApart(book.rig, {question + "/Panel"});
        // The question's card keeps a twentieth of the width from either side, as the screens' other cards do.
        const engine::Rect card = rig::InkedArea(book.rig.Find(question + "/Panel"));
        const float margin = kSideShareOfWidth * engine::Screen::Width();
        constexpr float kHalfAPixel = 0.5f;
        EXPECT_GE(card.x + kHalfAPixel, margin) << "the question stands against the left side";
        EXPECT_LE(card.x + card.width, engine::Screen::Width() - margin + kHalfAPixel)
            << "the question stands against the right side";
        rig::ExpectWholeAndApart(book.rig, answers);
        for (const std::string& answer : answers) {
            if (upright) {
                EXPECT_GE(rig::InkedArea(book.rig.Find(answer)).height, kFingerShareOfWidth * engine::Screen::Width())
                    << answer;
            }
        }
    };
    StoreGallery(book, 1);
    book.rig.Launch("colouring");
    book.rig.RunUntilScene("PropertySelection");
    book.rig.RunFor(1);
    book.rig.Tap("ResetButton");
    expectAnswers("ResetConfirmation", {"ResetYes", "ResetNo"});
    book.rig.Tap("ResetNo");
    book.ToTheGallery();
    book.rig.Tap("Slot1");
    book.rig.RunUntilShown("DeleteButton");
    book.rig.RunFor(0.5f);
    book.rig.Tap("DeleteButton");
    expectAnswers("DeleteConfirmation", {"DeleteYes", "DeleteNo"});
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, ColouringScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(HeldUpright, ColouringScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Tablets, ColouringTabletScreens,
                         testing::Values(engine::Vec2{2048, 1536}, engine::Vec2{2732, 2048}, engine::Vec2{1536, 2048},
                                         engine::Vec2{2048, 2732}),
                         rig::SizeName);

}  // namespace
}  // namespace VelmoraColoring
