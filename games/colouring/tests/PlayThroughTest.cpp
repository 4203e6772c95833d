#include <gmock/gmock.h>

#include "games/colouring/Register.h"
#include "games/colouring/data/AssetBundleColoringPageConfig.h"
#include "games/colouring/paint/PaintCanvas.h"
#include "games/colouring/sample/Pages.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/Rig.h"

namespace VelmoraColoring {
namespace {

using engine::Color32;
using engine::Vec2;
using testing::Contains;

constexpr Color32 kGreen{92, 184, 96, 255};  // The fourth colour of the sample's palette.

/// Drives the sample by touches, and reads the page where the fingers go.
struct Book {
    rig::Rig rig{Register};

    void OpenPage(const std::string& tile) {
        rig.Launch("colouring");
        rig.RunUntilScene("PropertySelection");
        rig.Tap("Content/abc1");
        rig.RunUntilShown(tile);
        rig.RunFor(1);  // The pages spring into place.
        rig.Tap(tile);
        rig.RunUntilScene("Painting");
        rig.RunUntilHidden("Curtain");
        rig.RunFor(0.5f);  // The palette settles.
    }

    PaintCanvas& canvas() { return rig.Find<PaintCanvas>("Page"); }

    /// The screen point of a place on the page, given in fractions of the page.
    Vec2 OnPage(float fx, float fy) {
        const engine::Vec2 page = content::colouring::PagePoint(fx, fy);
        const engine::Vec3 screen = rig.Find<engine::Camera>("CanvasCamera").WorldToScreenPoint({page.x, page.y, 0});
        return {screen.x, screen.y};
    }

    Color32 PageAt(float fx, float fy) {
        const Vec2 pixel = canvas().ToPixel(content::colouring::PagePoint(fx, fy));
        return canvas().backLayer().GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    void ChooseColour(const std::string& swatch) {
        rig.Tap("ColorButton");
        rig.RunFor(0.6f);  // The panel springs open.
        rig.Tap(swatch);
        rig.Tap("CloseColours");
        rig.RunUntilHidden("ColorUI");
    }

    void ChooseStyle(const std::string& tab, const std::string& style) {
        rig.Tap("ToolButton");
        rig.RunFor(0.6f);
        rig.Tap(tab);
        rig.Tap(style);
        rig.RunUntilHidden("BrushUI");
    }

    /// Where the region map has the colour under `seed`, the painting has `color`, and nowhere else.
    testing::AssertionResult PaintedExactlyOver(float fx, float fy, Color32 color) {
        const engine::Bitmap& regions = AppData::SelectedPageConfig()->regionTexture->bitmap();
        const Vec2 seed = canvas().ToPixel(content::colouring::PagePoint(fx, fy));
        const Color32 key = regions.GetPixel(static_cast<int>(seed.x), static_cast<int>(seed.y));
        const auto painting = canvas().backLayer().pixels();
        int inside = 0;
        for (std::size_t i = 0; i < painting.size(); ++i) {
            const Color32 region = regions.pixels()[i];
            const bool ours = region.r == key.r && region.g == key.g && region.b == key.b;
            if (ours != (painting[i] == color)) {
                return testing::AssertionFailure() << "pixel " << i % regions.width() << "," << i / regions.width()
                                                   << (ours ? " of the region is not painted" : " outside is painted");
            }
            inside += ours;
        }
        return testing::AssertionSuccess() << inside << " pixels";
    }
};

TEST(Colouring, FillsARegionToItsEdgesDrawsAStrokeAndSavesItToTheGallery) {
    Book book;
    book.OpenPage("Page_abc2");
    EXPECT_THAT(book.rig.host.events, Contains("HueBurst_Property_abc1"));

    book.ChooseColour("Colour3");
    book.rig.Tap(book.OnPage(0.58f, 0.58f));  // The wall of the house.
    EXPECT_TRUE(book.PaintedExactlyOver(0.58f, 0.58f, kGreen));
    EXPECT_EQ(book.rig.PixelAt(book.OnPage(0.58f, 0.58f)), kGreen);
    book.rig.Screenshot("colouring-filled");

    // A finger that rests, then crosses the sky in two frames, leaves a line without gaps.
    book.ChooseStyle("BrushTab", "Round");
    book.rig.Press(book.OnPage(0.05f, 0.75f));
    book.rig.RunFor(0.3f);
    book.rig.MoveTo(book.OnPage(0.2f, 0.75f), 1 / 30.f);
    book.rig.Release();
    book.rig.RunFor(0.5f);
    for (float fx = 0.05f; fx <= 0.2f; fx += 0.002f) {
        EXPECT_EQ(book.PageAt(fx, 0.75f), kGreen) << "at " << fx;
    }
    EXPECT_NE(book.PageAt(0.05f, 0.82f), kGreen) << "the line is as thick as the brush";
    book.rig.Screenshot("colouring-stroke");

    book.rig.Tap("DoneButton");
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
    book.rig.RunFor(0.5f);
    book.rig.Screenshot("colouring-gallery");

    const std::vector<std::string> entries =
        engine::Strings::Split(engine::StoredSettings::GetString("SavedGalleryItems"), ',');
    ASSERT_EQ(entries.size(), 1u);
    const std::vector<std::string> names = engine::Strings::Split(entries[0], '#');
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[2], "abc2");
    const std::string gallery = book.rig.dataFolder() + "/Gallery/";
    const engine::Bitmap picture = engine::Bitmap::Decode(engine::Files::ReadBytes(gallery + names[0]));
    EXPECT_EQ(picture.width(), 870);
    EXPECT_EQ(picture.height(), 540);
    EXPECT_THAT(std::vector(picture.pixels().begin(), picture.pixels().end()), Contains(kGreen));
    EXPECT_TRUE(engine::Files::Exists(gallery + names[1]));
    EXPECT_FALSE(engine::Files::Exists(book.rig.dataFolder() + "/Saves/abc2.jpg"));
    EXPECT_EQ(book.rig.Find<engine::Image>("Slot1").sprite->texture->width(), 870);

    // Edited from the gallery, the painting opens as it was saved, and saves over its own entry.
    book.rig.Tap("Slot1");
    book.rig.Tap("EditButton");
    book.rig.RunUntilScene("Painting");
    book.rig.RunUntilHidden("Curtain");
    EXPECT_EQ(book.PageAt(0.58f, 0.58f), kGreen);
    book.rig.Tap("DoneButton");
    book.rig.Tap("DoneYes");
    book.rig.RunUntilScene("Gallery");
    EXPECT_EQ(engine::StoredSettings::GetString("SavedGalleryItems"), entries[0]);
}

TEST(Colouring, UndoRestoresThePagePixelForPixel) {
    Book book;
    book.OpenPage("Page_abc2");
    const std::vector<Color32> before(book.canvas().backLayer().pixels().begin(), book.canvas().backLayer().pixels().end());
    book.ChooseColour("Colour4");
    book.rig.Tap(book.OnPage(0.5f, 0.1f));  // The grass.
    book.rig.Tap(book.OnPage(0.82f, 0.8f));  // The sun.
    ASSERT_NE(book.PageAt(0.5f, 0.1f), before.front());
    book.rig.Tap("UndoButton");
    book.rig.Tap("UndoButton");
    EXPECT_TRUE(std::ranges::equal(book.canvas().backLayer().pixels(), before));
}

}  // namespace
}  // namespace VelmoraColoring
