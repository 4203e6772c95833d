#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/render/Bitmap.h"
#include "platform/render/PngClaiming.h"

namespace engine {
namespace {

/// Red below, blue above, with a fine noise that a lower quality smooths away.
Bitmap TwoBands() {
    Bitmap picture(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const auto grain = static_cast<std::uint8_t>((x * 37 + y * 91) % 23);
            picture.SetPixel(x, y, y < 32 ? Color32{240, grain, grain, 255} : Color32{grain, grain, 240, 255});
        }
    }
    return picture;
}

bool Near(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60; }

TEST(Bitmap, WritesJpegAtTheQualityAskedRightWayUp) {
    const Bitmap picture = TwoBands();
    const std::vector<std::uint8_t> rough = picture.EncodeJpeg(50), fine = picture.EncodeJpeg(95);
    EXPECT_LT(rough.size(), fine.size());
    for (const auto& file : {rough, fine}) {
        const Bitmap back = Bitmap::Decode(file);
        ASSERT_EQ(back.width(), 64);
        ASSERT_EQ(back.height(), 64);
        EXPECT_TRUE(Near(back.GetPixel(10, 10), {240, 11, 11, 255}));
        EXPECT_TRUE(Near(back.GetPixel(10, 54), {11, 11, 240, 255}));
    }
    EXPECT_EQ(picture.EncodeJpeg(500), picture.EncodeJpeg(100));
}

/// Every pixel differs from its neighbours, and the sides are odd, so that a row copied from the wrong place, a stride
/// of the wrong length or a lost last row shows.
Bitmap OddSized(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, {std::uint8_t(x * 7), std::uint8_t(y * 11), std::uint8_t((x + y) * 4), 255});
        }
    }
    return picture;
}

TEST(Bitmap, EncodesPicturesOfOddSizesRowForRow) {
    for (const auto [width, height] : {std::pair{37, 23}, {1, 5}, {5, 1}, {33, 1}}) {
        const Bitmap picture = OddSized(width, height);
        const Bitmap png = Bitmap::Decode(picture.EncodePng());
        ASSERT_EQ(png.width(), width);
        ASSERT_EQ(png.height(), height);
        EXPECT_TRUE(std::ranges::equal(png.pixels(), picture.pixels())) << width << "x" << height;

        const Bitmap jpeg = Bitmap::Decode(picture.EncodeJpeg(100));
        ASSERT_EQ(jpeg.width(), width);
        ASSERT_EQ(jpeg.height(), height);
        for (const auto [x, y] : {std::pair{0, 0}, {width - 1, height - 1}, {width / 2, 0}, {0, height - 1}}) {
            EXPECT_TRUE(Near(jpeg.GetPixel(x, y), picture.GetPixel(x, y))) << width << "x" << height << " at " << x;
        }
    }
}

TEST(Bitmap, ScalesDownAndUpKeepingItsBands) {
    const Bitmap picture = TwoBands();
    const struct {
        int width, height;
    } sizes[] = {{16, 16}, {270, 480}, {1, 1}};
    for (const auto& [width, height] : sizes) {
        const Bitmap scaled = picture.Resized(width, height);
        ASSERT_EQ(scaled.width(), width);
        ASSERT_EQ(scaled.height(), height);
        if (height < 4) continue;
        EXPECT_GT(scaled.GetPixel(0, 0).r, 200) << width;
        EXPECT_GT(scaled.GetPixel(0, height - 1).b, 200) << width;
    }
    EXPECT_EQ(Bitmap().Resized(3, 2).width(), 3);
}

// A clear pixel beside or below or above a coloured one takes its colour, still clear, so that filtering at an edge
// blends towards the colour rather than towards black; diagonals and pixels further away keep theirs.
TEST(Bitmap, SpreadsEdgeColoursIntoTheClearPixelsAroundThem) {
    constexpr int kWidth = 9, kHeight = 4;
    constexpr Color32 kRed{220, 20, 30, 255}, kClearRed{220, 20, 30, 0}, kClear{};
    for (const auto [x, y] : {std::pair{0, 0}, {1, 1}, {4, 2}, {5, 1}, {8, 3}, {7, 0}}) {
        Bitmap picture(kWidth, kHeight);
        picture.SetPixel(x, y, kRed);
        picture.SpreadEdgeColors();
        for (int row = 0; row < kHeight; ++row) {
            for (int column = 0; column < kWidth; ++column) {
                const int away = std::abs(column - x) + std::abs(row - y);
                const Color32 expected = away == 0 ? kRed : away == 1 ? kClearRed : kClear;
                const Color32 got = picture.GetPixel(column, row);
                EXPECT_TRUE(got.r == expected.r && got.g == expected.g && got.b == expected.b && got.a == expected.a)
                    << "red at " << x << ", " << y << ": pixel " << column << ", " << row;
            }
        }
    }
}

// The reference library's header reader takes the claim, checksum and all, as a decoder would.
TEST(Bitmap, MakesAPictureThatClaimsASizeWithASoundHeader) {
    for (const auto [width, height] : {std::pair{Bitmap::kMaxSide, Bitmap::kMaxSide}, {3, 2}}) {
        const std::vector<std::uint8_t> file = PngClaiming(width, height);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size())) << image.message;
        EXPECT_EQ(image.width, png_uint_32(width));
        EXPECT_EQ(image.height, png_uint_32(height));
        png_image_free(&image);
        EXPECT_EQ(Bitmap::CostOf(file).pixels, std::size_t(width) * std::size_t(height) * sizeof(Color32));
    }
    EXPECT_THROW(Bitmap::Decode(PngClaiming(3, 2)), std::runtime_error) << "its rows are missing";
    EXPECT_THROW(PngClaiming(Bitmap::kMaxSide + 1, 1), std::invalid_argument);
}

/// A file of one of the PNG kinds that the decoder turns into RGBA, made by the reference library itself.
std::vector<std::uint8_t> PngOfKind(const Bitmap& picture, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width());
    image.height = png_uint_32(picture.height());
    image.format = format;
    // One byte a pixel names an entry of the colour map, a picture's pixels in order, which the writer keeps.
    std::vector<std::uint8_t> bytes, indices(picture.pixels().size());
    std::vector<std::uint8_t> pixels;
    const bool isMapped = format & PNG_FORMAT_FLAG_COLORMAP;
    const int channels = int(PNG_IMAGE_SAMPLE_CHANNELS(format));
    for (std::size_t i = 0; i < picture.pixels().size(); ++i) {
        const Color32 pixel = picture.pixels()[i];
        const std::uint8_t all[] = {pixel.r, pixel.g, pixel.b, pixel.a};
        if (isMapped) indices[i] = std::uint8_t(i);
        if (channels == 2) pixels.insert(pixels.end(), {pixel.r, pixel.a});
        if (channels == 4) pixels.insert(pixels.end(), all, all + 4);
    }
    image.colormap_entries = isMapped ? png_uint_32(picture.pixels().size()) : 0;
    png_alloc_size_t size = 0;
    const void* rows = isMapped ? indices.data() : pixels.data();
    const void* map = isMapped ? pixels.data() : nullptr;
    // The picture's rows go bottom first; the file's top first.
    const auto stride = -png_int_32(PNG_IMAGE_ROW_STRIDE(image));
    png_image_write_to_memory(&image, nullptr, &size, 0, rows, stride, map);
    bytes.resize(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, rows, stride, map)) << image.message;
    return bytes;
}

// The decoder makes no picture before it writes, so it must write every pixel of every kind of file: a pixel missed
// would show whatever the memory held, which the sanitizers' allocator fills with a pattern.
TEST(Bitmap, DecodesEveryPixelOfEachKindOfFile) {
    constexpr int kWidth = 16, kHeight = 15;  // Fewer pixels than a colour map holds.
    Bitmap grey(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto level = std::uint8_t(x * 16 + y);
            grey.SetPixel(x, y, {level, level, level, std::uint8_t(255 - y * 9)});
        }
    }
    const struct {
        const char* kind;
        png_uint_32 format;
    } kinds[] = {
        {"RGBA", PNG_FORMAT_RGBA}, {"grey and alpha", PNG_FORMAT_GA}, {"a colour map", PNG_FORMAT_RGBA_COLORMAP}};
    for (const auto& [kind, format] : kinds) {
        const Bitmap back = Bitmap::Decode(PngOfKind(grey, format));
        ASSERT_EQ(back.width(), kWidth) << kind;
        ASSERT_EQ(back.height(), kHeight) << kind;
        EXPECT_TRUE(std::ranges::equal(back.pixels(), grey.pixels())) << kind;
    }

    // A JPEG cut short within its scan still decodes to its full size, the rows after the cut made up by the decoder,
    // all opaque.
    const Bitmap photo = OddSized(97, 61);
    const std::vector<std::uint8_t> whole = photo.EncodeJpeg(90);
    constexpr std::uint8_t kScanStart[] = {0xFF, 0xDA};
    const std::size_t scan = std::ranges::search(whole, kScanStart).begin() - whole.begin();
    ASSERT_LT(scan, whole.size());
    for (const std::size_t kept : {whole.size(), scan + (whole.size() - scan) / 2}) {
        const Bitmap back = Bitmap::Decode(std::span(whole).first(kept));
        ASSERT_EQ(back.width(), 97);
        ASSERT_EQ(back.height(), 61);
        EXPECT_TRUE(std::ranges::all_of(back.pixels(), [](Color32 pixel) { return pixel.a == 255; }))
            << kept << " of " << whole.size() << " bytes";
        EXPECT_TRUE(Near(back.GetPixel(0, 60), photo.GetPixel(0, 60))) << "the top row, before any cut";
    }
}

}  // namespace
}  // namespace engine
