#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/colouring/Register.h"
#include "games/colouring/data/AssetBundleColoringPageConfig.h"
#include "games/colouring/paint/PaintCanvas.h"
#include "games/colouring/sample/Pages.h"
#include "platform/core/Strings.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "testing/rig/Rig.h"

namespace VelmoraColoring {

inline constexpr engine::Color32 kGreen{92, 184, 96, 255};  // The fourth colour of the sample's palette.

/// Drives the sample by touches, and reads the page where the fingers go.
struct Book {
    Book() = default;
    /// A screen of that shape, held upright when it is taller than wide.
    explicit Book(rig::RigOptions options) : rig(Register, options) {
        rig.host.landscape = options.width > options.height;
    }

    rig::Rig rig{Register};

    /// From the launch to the first franchise's pages, slid on by `along` pages.
    void ToThePages(int along = 0) {
        rig.Launch("colouring");
        rig.RunUntilScene("PropertySelection");
        rig.Tap("Content/abc1");
        rig.RunUntilShown("Page_abc2");
        rig.RunFor(1);
        for (int step = 0; step < along; ++step) {
            rig.Drag(rig.ScreenPoint(0.75f, 0.5f), rig.ScreenPoint(0.25f, 0.5f), 1.5f);
            rig.RunFor(1.5f);
            rig.Screenshot(fmt::format("colouring-pages-{}", step));
        }
    }

    /// `along` is the tile's place in the franchise's carousel: the finger slides it to the middle first.
    void OpenPage(const std::string& tile, int along = 0) {
        ToThePages(along);
        rig.RunUntilShown(tile);
        rig.RunFor(1);  // The pages spring into place.
        rig.Tap(tile);
        rig.RunUntilScene("Painting");
        rig.RunUntilHidden("Curtain");
        rig.RunFor(0.5f);  // The palette settles.
    }

    /// From the franchises' screen to the gallery, its slots settled.
    void ToTheGallery() {
        rig.Tap("GalleryButton");
        rig.RunUntilScene("Gallery");
        rig.RunFor(0.5f);
    }

    /// From the launch to the gallery.
    void OpenGallery() {
        rig.Launch("colouring");
        rig.RunUntilScene("PropertySelection");
        ToTheGallery();
    }

    /// A tap, and the pause of a child before the next: taps in quick succession start a stroke.
    void TapPage(float fx, float fy) {
        rig.Tap(OnPage(fx, fy));
        rig.RunFor(0.5f);
    }

    PaintCanvas& canvas() { return rig.Find<PaintCanvas>("Page"); }

    /// The screen point of a place on the page, given in fractions of the page.
    engine::Vec2 OnPage(float fx, float fy) {
        const engine::Vec2 page = content::colouring::PagePoint(fx, fy);
        const engine::Vec3 screen = rig.Find<engine::Camera>("CanvasCamera").WorldToScreenPoint({page.x, page.y, 0});
        return {screen.x, screen.y};
    }

    /// Two fingers on the page at the height `fy`, `from` of its width either side of its middle, spread apart to `to`
    /// in `seconds`, and lift: a pinch that zooms in.
    void Pinch(float fy, float from, float to, float seconds) {
        rig.Press(OnPage(0.5f - from, fy), 0);
        rig.Press(OnPage(0.5f + from, fy), 1);
        rig.MoveTo(OnPage(0.5f - to, fy), seconds, 0);
        rig.MoveTo(OnPage(0.5f + to, fy), seconds, 1);
        rig.Release(1);
        rig.Release(0);
    }

    engine::Color32 PageAt(float fx, float fy) {
        const engine::Vec2 pixel = canvas().ToPixel(content::colouring::PagePoint(fx, fy));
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
    testing::AssertionResult PaintedExactlyOver(float fx, float fy, engine::Color32 color) {
        const engine::Bitmap& regions = AppData::SelectedPageConfig()->regionTexture->bitmap();
        const engine::Vec2 seed = canvas().ToPixel(content::colouring::PagePoint(fx, fy));
        const engine::Color32 key = regions.GetPixel(static_cast<int>(seed.x), static_cast<int>(seed.y));
        const auto painting = canvas().backLayer().pixels();
        int inside = 0;
        for (std::size_t i = 0; i < painting.size(); ++i) {
            const engine::Color32 region = regions.pixels()[i];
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

/// The stored gallery entries, each split into its three names.
inline std::vector<std::vector<std::string>> GalleryEntries() {
    std::vector<std::vector<std::string>> entries;
    const std::string record = engine::StoredSettings::GetString("SavedGalleryItems");
    if (record.empty()) return entries;
    for (const std::string& entry : engine::Strings::Split(record, ','))
        entries.push_back(engine::Strings::Split(entry, '#'));
    return entries;
}

/// A gallery of `count` paintings on the disk, oldest first, with `extra` entries put in front of them.
inline std::vector<std::string> StoreGallery(Book& book, int count, std::vector<std::string> extra = {}) {
    const std::string folder = book.rig.dataFolder() + "/Gallery/";
    std::vector<std::string> record = std::move(extra);
    for (int i = 0; i < count; ++i) {
        const std::string png = fmt::format("2024-03-15_10-00-0{}.png", i), jpg = fmt::format("abc2_{}.jpg", i);
        engine::Files::WriteBytes(folder + png, engine::Bitmap(8, 5, {10, 20, 30, 255}).EncodePng());
        engine::Files::WriteBytes(folder + jpg, engine::Bitmap(8, 5).EncodePng());
        record.push_back(png + "#" + jpg + "#abc2");
    }
    engine::StoredSettings::SetString("SavedGalleryItems", engine::Strings::Join(record, ","));
    return record;
}

}  // namespace VelmoraColoring
