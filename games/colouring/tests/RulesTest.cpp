#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "games/colouring/data/RegionTable.h"
#include "games/colouring/files/GalleryEntry.h"
#include "games/colouring/paint/BrushFilters.h"
#include "games/colouring/paint/PageGeometry.h"
#include "games/colouring/paint/PaintHistory.h"
#include "games/colouring/paint/Painting.h"
#include "games/colouring/painting/Colors.h"
#include "platform/render/Texture.h"

namespace VelmoraColoring {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Color32;
using engine::Ref;
using engine::Texture;

TEST(RegionTable, CountsEachRegionOnceAndAGroupForTheFirstThatListsIt) {
    FileData page = FileData::Parse("horn#153,1,0*89,1,0!ball1#57,1,0!ball2#57,1,0*5,1,0");
    const struct {
        Color32 tapped;
        bool complete;
        const char* key;
    } taps[] = {{{153, 1, 0, 255}, false, "horn"}, {{153, 1, 0, 255}, false, "horn"},  // a repeated tap counts once
                {{89, 1, 0, 0}, true, "horn"},                                         // alpha is not part of a region
                {{153, 1, 0, 255}, true, "horn"},                                      // complete stays complete
                {{57, 1, 0, 255}, true, "ball1"},                                      // listed twice: the first group
                {{5, 1, 0, 255}, false, "ball2"},  {{9, 9, 9, 255}, false, ""}};
    for (const auto& tap : taps) {
        const ColorResult result = page.Check(tap.tapped);
        EXPECT_EQ(result.complete, tap.complete) << RegionColorText(tap.tapped);
        EXPECT_EQ(result.key, tap.key) << RegionColorText(tap.tapped);
    }
    EXPECT_TRUE(FileData::Parse("").regions.empty());
}

TEST(GalleryEntry, TakesThreePlainNamesOnly) {
    const auto entry = GalleryEntry::Parse("2021-03-04_15-06-07.png#abc1_2021-03-04_15-06-07.jpg#abc1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->jpg, "abc1_2021-03-04_15-06-07.jpg");
    for (const char* bad : {"a.png#b.jpg", "a.png#b.jpg#c#d", "../a.png#b.jpg#c", "a.png#x/b.jpg#c", "a.png#b.jpg#",
                            "a.png#..#c", "a.png#b\\c.jpg#d", ""}) {
        EXPECT_FALSE(GalleryEntry::Parse(bad)) << bad;
    }
    const auto moment = std::chrono::sys_days{std::chrono::year{2021} / 3 / 4} + std::chrono::hours{17} +
                        std::chrono::minutes{5} + std::chrono::milliseconds{9900};
    EXPECT_EQ(TimeStamp(moment), "2021-03-04_17-05-09");
}

TEST(PageGeometry, TestsEachAxisOnItsOwn) {
    // A 4 x 2 picture: x runs from -2 to 2 and y from -1 to 1.
    const struct {
        engine::Vec2 point;
        std::optional<int> index;
    } cases[] = {{{-2, -1}, 0},
                 {{1.9f, 0.9f}, 7},
                 {{-2.5f, 0}, 4},
                 {{2, 0}, std::nullopt},
                 {{0, 1}, std::nullopt},
                 {{2, -1}, std::nullopt},
                 {{-3, 0}, std::nullopt},
                 {{0, -2}, std::nullopt},
                 // Far off the page, or no place at all: refused before any conversion to a whole number.
                 {{1e30f, 0}, std::nullopt},
                 {{0, -1e30f}, std::nullopt},
                 {{std::nanf(""), 0}, std::nullopt}};
    for (const auto& [point, index] : cases) EXPECT_EQ(PixelIndex(point, 4, 2), index) << point.x << "," << point.y;
}

TEST(Painting, AFillCoversItsRegionWhereverItLiesAndNothingElse) {
    Bitmap regions(6, 2, {1, 1, 0, 255});
    for (int x : {2, 3}) regions.SetPixel(x, 0, {5, 1, 0, 255});  // a second region between the two halves
    regions.SetPixel(5, 1, {1, 1, 0, 17});                        // alpha does not part regions
    Bitmap page(6, 2, {255, 255, 255, 255});
    const Color32 red{255, 0, 0, 255};
    EXPECT_EQ(FillRegion(page, &regions, 0, 1, [&](int, int, Color32) { return red; }), 10);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(page.GetPixel(x, y) == red, !(y == 0 && (x == 2 || x == 3))) << x << "," << y;
    }
}

TEST(Painting, ALongFastSegmentLeavesNoGapAndStaysInItsRegion) {
    Bitmap regions(200, 20, {1, 1, 0, 255});
    for (int x = 0; x < 200; ++x) regions.SetPixel(x, 15, {5, 1, 0, 255});
    Bitmap page(200, 20, {0, 0, 0, 255});
    const Clip clip = Clip::At(&regions, 5, 10);
    Segment(page, clip, {5, 10}, {195, 10}, 3, [](int, int, Color32) { return Color32{9, 9, 9, 255}; });
    for (int x = 5; x <= 195; ++x) EXPECT_EQ(page.GetPixel(x, 10), (Color32{9, 9, 9, 255})) << x;
    Segment(page, clip, {5, 13}, {195, 13}, 4, [](int, int, Color32) { return Color32{7, 7, 7, 255}; });
    for (int x = 0; x < 200; ++x) ASSERT_NE(page.GetPixel(x, 15), (Color32{7, 7, 7, 255})) << x;
}

TEST(BrushFilters, VaryBrightnessKeepingHueAndClearNoPaintGrey) {
    const engine::Color red = RandomBrightness({1, 0, 0, 1}, 0.7f);
    EXPECT_FLOAT_EQ(red.r, 0.7f);
    EXPECT_FLOAT_EQ(red.g, 0);
    const engine::Color orange = RandomBrightness({1, 0.5f, 0, 1}, 0.5f);
    EXPECT_FLOAT_EQ(orange.r, 0.5f);
    EXPECT_FLOAT_EQ(orange.g, 0.25f);
    const engine::Color grey = RandomBrightness({0.5f, 0.5f, 0.5f, 1}, 0.8f);
    EXPECT_FLOAT_EQ(grey.r, 0.4f);
    EXPECT_FLOAT_EQ(grey.b, 0.4f);
    EXPECT_EQ(FixedAlphaIgnoreZero({0.933f, 0.933f, 0.933f, 1}, 0.8f), 0);
    EXPECT_EQ(FixedAlphaIgnoreZero({0.935f, 0.933f, 0.933f, 1}, 0.8f), 0.8f);
    EXPECT_FALSE(IsSizeZero(1e-6f));
}

TEST(Colors, PaletteTextsReadBackToTheSameColour) {
    const engine::Color colour{0.1f, 0.333333f, 1, 1};
    EXPECT_EQ(ParsePaletteColor(PaletteColorText(colour)), colour);
    EXPECT_FALSE(ParsePaletteColor("1,2"));
    EXPECT_FALSE(ParsePaletteColor("a,b,c"));
}

// Each stroke keeps the page as it was, so packing it is a frame's work: it reads a pixel's value only where the bytes
// change, a handful of times for a page of one colour with a line across it.
TEST(PaintHistory, ReadsAPixelsValueOnlyWhereTheBytesChange) {
    static int reads = 0;
    constexpr int kSide = 256;
    Bitmap page(kSide, kSide, {255, 255, 255, 255});
    for (int x = 0; x < kSide; ++x) page.SetPixel(x, 100, {10, 20, 30, 255});
    const PaintHistory::Packed packed = PaintHistory::Packed::Of(
        page.pixels(), +[](Color32 c) {
            ++reads;
            return c;
        });
    EXPECT_LT(reads, 16);
    Bitmap back(kSide, kSide, {0, 0, 0, 0});
    packed.Unpack(back.pixels());
    EXPECT_TRUE(std::ranges::equal(back.pixels(), page.pixels()));
}

// Long runs are compared many pixels at a time: a pixel that changes anywhere along them, at a block's first or last
// pixel or at the page's end, is kept as it is.
TEST(PaintHistory, KeepsAPixelThatChangesAnywhereAlongALongRun) {
    constexpr int kWidth = 300, kHeight = 2;
    const Color32 paper{255, 255, 255, 255}, dot{10, 20, 30, 255};
    for (int at = 0; at < kWidth * kHeight; ++at) {
        Bitmap page(kWidth, kHeight, paper);
        page.pixels()[at] = dot;
        for (const auto kept : {+[](Color32 c) { return c; }, +[](Color32 c) { return Color32{0, 0, 0, c.a}; }}) {
            const PaintHistory::Packed packed = PaintHistory::Packed::Of(page.pixels(), kept);
            Bitmap back(kWidth, kHeight, {0, 0, 0, 0});
            packed.Unpack(back.pixels());
            std::vector<Color32> expected(page.pixels().size());
            std::ranges::transform(page.pixels(), expected.begin(), kept);
            ASSERT_TRUE(std::ranges::equal(back.pixels(), expected)) << "the pixel changed at " << at;
        }
    }
}

// Each undo gives back the layers exactly as they were before a stroke, and the oldest beyond the depth are
// forgotten. Areas of one colour take a few bytes; a page of noise no more than its pixels; a layer that did not change
// since it was last kept, or that was said to be of one colour, nothing more.
TEST(PaintHistory, GivesBackEachStateExactlyAndKeepsAreasOfOneColourSmall) {
    constexpr int kSide = 256;
    constexpr Color32 kOn{255, 255, 255, 255}, kOff{0, 0, 0, 0};
    const Ref<Texture> painting = Texture::Create(Bitmap(kSide, kSide, {255, 255, 255, 255}));
    const Ref<Texture> mask = Texture::Create(kSide, kSide, Color::Clear);
    const std::size_t page = painting->bitmap().pixels().size_bytes();
    const auto noise = [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(x ^ y), 3, 255};
    };
    EXPECT_LT(PaintHistory::Packed::Of(painting->bitmap().pixels(), +[](Color32 c) { return c; }).heldBytes(), 64u);

    std::vector<std::pair<std::vector<Color32>, std::vector<Color32>>> states;
    PaintHistory history(4);
    history.KnowOneColour(PaintHistory::Layer::Mask, *mask, kOff);
    const auto remember = [&] {
        const std::span<const Color32> paintingNow = painting->bitmap().pixels(), maskNow = mask->bitmap().pixels();
        states.emplace_back(std::vector(paintingNow.begin(), paintingNow.end()),
                            std::vector(maskNow.begin(), maskNow.end()));
        history.Remember(*painting, *mask);
    };
    remember();
    const std::size_t first = history.heldBytes();
    remember();
    EXPECT_EQ(history.heldBytes(), first) << "nothing changed, and the second state was kept again";
    std::ranges::fill(painting->EditBitmap().pixels(), Color32{200, 10, 10, 255});  // a fill over the whole page
    remember();
    for (int y = 0; y < kSide; ++y) {
        for (int x = kSide / 2; x < kSide; ++x) painting->EditBitmap().SetPixel(x, y, noise(x, y));  // a photo
    }
    remember();
    for (int x = 0; x < kSide; ++x) painting->EditBitmap().SetPixel(x, x, {static_cast<std::uint8_t>(x), 0, 9, 255});
    for (int x = 0; x < kSide; x += 2) mask->EditBitmap().SetPixel(x, 7, {0, 0, 0, 40});  // any alpha counts as on
    remember();
    EXPECT_LT(history.heldBytes(), 3 * page / 2 + page / 8);
    std::ranges::fill(painting->EditBitmap().pixels(), Color32{1, 2, 3, 255});
    EXPECT_EQ(history.size(), 4);
    for (int undo = 0; undo < 4; ++undo) {
        ASSERT_TRUE(history.Restore(painting->EditBitmap().pixels(), mask->EditBitmap().pixels()));
        const auto& [paintingThen, maskThen] = states[states.size() - 1 - undo];
        EXPECT_TRUE(std::ranges::equal(painting->bitmap().pixels(), paintingThen)) << undo;
        for (std::size_t i = 0; i < maskThen.size(); ++i)
            ASSERT_EQ(mask->bitmap().pixels()[i], maskThen[i].a ? kOn : kOff) << undo;
    }
    EXPECT_FALSE(history.Restore(painting->EditBitmap().pixels(), mask->EditBitmap().pixels()));
    EXPECT_EQ(history.size(), 0);
}

}  // namespace
}  // namespace VelmoraColoring
