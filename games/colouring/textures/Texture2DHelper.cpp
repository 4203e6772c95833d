/*
 * Resizes, crops, flips, blends and rotates textures, and turns line art into a map in which each
 * white region has its own colour. The scaling helpers work out a size and end in GpuScale, which
 * draws into a shared render target and reads the pixels back; the other helpers work on bitmaps
 * directly. FloodFill runs in two steps: FillButtonPressed colours the white regions, then
 * CleanButtonPressed gives black line pixels the colour of a nearby region and saves the picture
 * as PNG. The second step relies on the texture, size and fill marks that the first one leaves
 * behind.
 */
#include "games/colouring/textures/Texture2DHelper.h"

#include <fmt/format.h>
#include <cmath>
#include <numbers>

#include "container/Debug.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredRecords.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

// Scratch objects kept between calls, so that repeated work at one size needs no new allocation.
// GpuScale draws into rtt, and Rotate hands out retTex.
struct Buffers {
    Ref<RenderTarget> rtt;
    Ref<Texture> retTex;
};
PerLaunch<Buffers> buffers;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
// How many pixels FillWithNeighborColor looks in each direction; a black pixel further than this
// from a region colour stays black.
constexpr int kNeighbourReach = 5;

// Draws src over the whole of the shared target and returns the pixels read back. The target is
// rebuilt only when the size differs from that of the last call.
Bitmap GpuScale(const Texture& src, int width, int height, TextureFilter mode) {
    Ref<RenderTarget>& rtt = buffers->rtt;
    if (!rtt || rtt->width() != width || rtt->height() != height) rtt = RenderTarget::Create(width, height);
    Texture& source = const_cast<Texture&>(src);
    // The blit samples with the texture's own filter, so the wanted mode is lent to it and put
    // back afterwards. This touches src for a moment, although it is passed as const.
    const TextureFilter before = std::exchange(source.filter, mode);
    // The target may still hold the previous picture, which would show through transparent parts
    // of this one.
    Graphics::Clear(*rtt, Color::Clear);
    Graphics::Blit(src, *rtt);
    source.filter = before;
    return Graphics::Read(*rtt);
}

// Moves each channel from under towards over by the share a. keepAlpha matters only for a strictly
// between 0 and 1, since the two early returns hand back a whole pixel, alpha included.
Color32 Mix(Color32 under, Color32 over, float a, bool keepAlpha) {
    if (a >= 1) return over;
    if (a <= 0) return under;
    const auto mix = [a](std::uint8_t from, std::uint8_t to) {
        // Bytes are blended on the 0 to 255 scale, and the division brings the result to the 0 to
        // 1 range given to ToByte.
        return Color32::ToByte((from + (to - from) * a) / 255.f);
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
            keepAlpha ? under.a : mix(under.a, over.a)};
}

// Greys, black and white have three equal channels and do not count; a region colour such as (5,
// 1, 0) does.
bool IsFillColor(Color32 c) { return !(c.r == c.g && c.g == c.b); }
// The second half lets nearly black region colours such as (1, 1, 0) pass although their red is
// below 33.
bool IsNotTooDark(Color32 c) { return c.r > 32 || !(c.r == c.g && c.g == c.b); }

}  // namespace

void TextureScaler::scale(Texture& tex, int width, int height, TextureFilter mode) {
    tex.SetBitmap(GpuScale(tex, width, height, mode));
}

// Leaves the pixels of src as they are and returns a new texture. mode affects only the sampling
// while scaling; the result itself is set to Mipmapped.
Ref<Texture> TextureScaler::scaled(const Texture& src, int width, int height, TextureFilter mode) {
    Ref<Texture> made = Texture::Create(GpuScale(src, width, height, mode));
    made->filter = TextureFilter::Mipmapped;
    return made;
}

void Texture2DHelper::Scale(Texture& texture, int width, int height) {
    TextureScaler::scale(texture, width, height, TextureFilter::Mipmapped);
}

// The larger ratio wins, so both sides fit inside size: 400x200 into 100x100 gives ratios 4 and 2,
// and the result is 100x50. Fractions are cut off, not rounded.
void Texture2DHelper::ScaleToFit(Texture& tex, Vec2 size) {
    const float r = std::max(tex.width() / size.x, tex.height() / size.y);
    Scale(tex, static_cast<int>(tex.width() / r), static_cast<int>(tex.height() / r));
}

// The smaller ratio wins, so size is covered and one side may stick out: 400x200 into 100x100
// divides by 2 and gives 200x100.
void Texture2DHelper::ScaleToFill(Texture& tex, Vec2 size) {
    const float r = std::min(tex.width() / size.x, tex.height() / size.y);
    Scale(tex, static_cast<int>(tex.width() / r), static_cast<int>(tex.height() / r));
}

void Texture2DHelper::ScaleToFitWidth(Texture& tex, float width) {
    const float f = tex.width() / width;
    Scale(tex, static_cast<int>(tex.width() / f), static_cast<int>(tex.height() / f));
}

void Texture2DHelper::ScaleToFitHeight(Texture& tex, float height) {
    const float f = tex.height() / height;
    Scale(tex, static_cast<int>(tex.width() / f), static_cast<int>(tex.height() / f));
}

// percentage is a factor, not a number out of 100: 0.5 halves both sides.
void Texture2DHelper::ScaleByPercentage(Texture& texture, float percentage) {
    Scale(texture, static_cast<int>(texture.width() * percentage), static_cast<int>(texture.height() * percentage));
}

void Texture2DHelper::Crop(Texture& texture, int startX, int startY, int width, int height) {
    // A block that reaches past the edge is shortened: with a texture 100 wide, a start of 80 and
    // a width of 40 leave 20.
    if (startX + width >= texture.width()) width = texture.width() - startX;
    if (startY + height >= texture.height()) height = texture.height() - startY;
    // Pixels are gathered in a separate bitmap because the texture is still being read until the
    // loop ends.
    Bitmap block(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) block.SetPixel(x, y, texture.bitmap().GetPixel(startX + x, startY + y));
    }
    texture.SetBitmap(std::move(block));
}

void Texture2DHelper::ScaleToFillAndCrop(Texture& tex, Vec2 size) {
    ScaleToFill(tex, size);
    const float w = static_cast<float>(tex.width()), h = static_cast<float>(tex.height());
    // After filling, at most one side is noticeably too long, so one centred crop is enough. For
    // 400x200 into 100x100 the scaled width is 200, and the crop starts at x 50.
    if (size.x < w) {
        Crop(tex, static_cast<int>((w - size.x) * 0.5f), 0, static_cast<int>(std::min(size.x, w)), static_cast<int>(h));
    } else {
        Crop(tex, 0, static_cast<int>((h - size.y) * 0.5f), static_cast<int>(w), static_cast<int>(std::min(size.y, h)));
    }
}

void Texture2DHelper::ScaleAndCropToFit(Texture& tex, Vec2 size) {
    const float rx = tex.width() / size.x, ry = tex.height() / size.y;
    const float r = std::min(rx, ry);
    Scale(tex, static_cast<int>(tex.width() / r), static_cast<int>(tex.height() / r));
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // The side with the larger ratio is the one that sticks out, so it is centred and the other
    // starts at 0. Crop shortens the block if rounding down left a side a pixel short.
    const int x = ry < rx ? (tex.width() - w) / 2 : 0;
    const int y = ry < rx ? 0 : (tex.height() - h) / 2;
    Debug::Log(fmt::format("Crop start = {},{}", x, y));
    Crop(tex, x, y, w, h);
}

void Texture2DHelper::Flip(Texture& texture, bool x, bool y) {
    Bitmap& picture = texture.EditBitmap();
    std::span<Color32> pixels = picture.pixels();
    const int w = picture.width(), h = picture.height();
    if (x && y) {
        // Mirroring both ways is a half turn, which in row order is the whole pixel list reversed.
        std::ranges::reverse(pixels);
    } else if (x) {
        for (int j = 0; j < h; ++j) {
            // Stopping at half the width keeps pairs from being swapped back; in a row of 5 the
            // middle pixel stays where it is.
            for (int i = 0; i < w / 2; ++i) std::swap(pixels[i + j * w], pixels[(w - 1 - i) + j * w]);
        }
    } else if (y) {
        for (int j = 0; j < h / 2; ++j) {
            for (int i = 0; i < w; ++i) std::swap(pixels[i + j * w], pixels[i + (h - 1 - j) * w]);
        }
    }
}

void Texture2DHelper::Overlay(const Texture& src, Texture& dest) {
    Bitmap& target = dest.EditBitmap();
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            // Lines up the last rows of both pictures: a source 10 high on a target 30 high starts
            // at row 20. A taller source gives negative rows, which are skipped.
            const int ty = dest.height() - src.height() + y;
            if (!target.Contains(x, ty)) continue;
            const Color32 over = src.bitmap().GetPixel(x, y);
            target.SetPixel(x, ty, Mix(target.GetPixel(x, ty), over, over.a / 255.f, false));
        }
    }
}

// Blends src at the placement's corner pixel for pixel, without scaling it to the placement's
// size. Fractions in the placement are dropped.
void Texture2DHelper::OverlayByPos(const Texture& src, Texture& dest, Rect placement, bool keepAlpha) {
    const int x = static_cast<int>(placement.x), y = static_cast<int>(placement.y);
    const int w = static_cast<int>(placement.width), h = static_cast<int>(placement.height);
    // A negative position skips the part of the source that lies before the edge: x -5 with width
    // 20 starts at source column 5 and copies 15.
    const int sourceX = x < 0 ? -x : 0, sourceY = y < 0 ? -y : 0;
    // Past the far edge the block shrinks to what is left: x 90 with width 20 on a target 100 wide
    // copies 10.
    const int blockW = x + w > dest.width() ? w + (dest.width() - (x + w)) : w + std::min(x, 0);
    const int blockH = y + h > dest.height() ? h + (dest.height() - (y + h)) : h + std::min(y, 0);
    const int targetX = std::max(x, 0), targetY = std::max(y, 0);
    Bitmap& target = dest.EditBitmap();
    for (int j = 0; j < blockH; ++j) {
        for (int i = 0; i < blockW; ++i) {
            const Color32 over = src.bitmap().GetPixel(sourceX + i, sourceY + j);
            const Color32 under = target.GetPixel(targetX + i, targetY + j);
            target.SetPixel(targetX + i, targetY + j, Mix(under, over, over.a / 255.f, keepAlpha));
        }
    }
}

void Texture2DHelper::Add(const Texture& src, Texture& dest) {
    std::span<Color32> target = dest.EditBitmap().pixels();
    const std::span<const Color32> source = src.bitmap().pixels();
    // Sums wrap as bytes do; a float picture would carry them past 1.
    for (std::size_t i = 0; i < target.size() && i < source.size(); ++i) {
        target[i] = {
            static_cast<std::uint8_t>(target[i].r + source[i].r), static_cast<std::uint8_t>(target[i].g + source[i].g),
            static_cast<std::uint8_t>(target[i].b + source[i].b), static_cast<std::uint8_t>(target[i].a + source[i].a)};
    }
}

// Returns the shared retTex, so a later call with the same size overwrites the picture an earlier
// caller received. The size stays that of tex, and corners turned outside it are lost.
Ref<Texture> Texture2DHelper::Rotate(const Texture& tex, float angle) {
    const double radians = angle * std::numbers::pi / 180;
    const double s = std::sin(radians), c = std::cos(radians);
    const int w = tex.width(), h = tex.height(), cx = w / 2, cy = h / 2;
    Bitmap turned(w, h, {0, 0, 0, 0});
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Works backwards, from each result pixel to its source, so no holes appear between
            // turned pixels. At 90 degrees in a 5x5 picture, result column 4, row 2 reads source
            // column 2, row 0.
            const int row = cy + static_cast<int>(c * (j - cy) - s * (i - cx));
            const int column = cx + static_cast<int>(c * (i - cx) + s * (j - cy));
            if (tex.bitmap().Contains(column, row)) turned.SetPixel(i, j, tex.bitmap().GetPixel(column, row));
        }
    }
    Ref<Texture>& ret = buffers->retTex;
    if (ret && ret->width() == w && ret->height() == h)
        ret->SetBitmap(std::move(turned));
    else
        ret = Texture::Create(std::move(turned));
    return ret;
}

void FloodFill::Describe(Type<FloodFill>& type) {
    type.Field("image", &FloodFill::image)
        .Field("regionsFolder", &FloodFill::regionsFolder)
        .Method("FillButtonPressed", &FloodFill::FillButtonPressed)
        .Method("CleanButtonPressed", &FloodFill::CleanButtonPressed);
}

void FloodFill::OnStart() {
    if (!KeepIfFirst()) return;
    // The sprite's name later becomes the file name of the saved region map.
    if (image && image->sprite) fileName = image->sprite->name();
    Debug::Log(Strings::Excerpt(fileName));
}

void FloodFill::FillButtonPressed() {
    std::uint8_t colorR = 1, colorG = 1, colorB = 0;
    fillCount = filledColorTotal = 0;
    if (!image || !image->sprite || !image->sprite->texture) return;
    tex = image->sprite->texture;
    width = tex->width();
    height = tex->height();
    // The fill works on this copy, and the texture is replaced once, after the last region.
    colors.assign(tex->bitmap().pixels().begin(), tex->bitmap().pixels().end());
    filledColors.assign(colors.size(), false);
    for (int xMaster = 0; xMaster < static_cast<int>(colors.size()); ++xMaster) {
        if (filledColors[xMaster] || colors[xMaster] != kWhite) continue;
        const Color32 currentColor{colorR, colorG, colorB, 255};
        // Red climbs by 4 and wraps from 253 to 1 after 64 regions, which moves green on: the
        // first colours are (1, 1, 0) and (5, 1, 0), and the 65th is (1, 5, 0). Red never reaches
        // 255, so a region colour is never mistaken for white.
        colorR = static_cast<std::uint8_t>(colorR + 4);
        if (colorR == 1) {
            colorG = static_cast<std::uint8_t>(colorG + 4);
            if (colorG == 1) ++colorB;
        }
        // Index to position goes row by row, and ReverseColorLookup has to follow the same order.
        Fill({static_cast<float>(xMaster % width), static_cast<float>(xMaster / width)}, currentColor);
        ++fillCount;
        Debug::Log(fmt::format("{},{},{}", currentColor.r, currentColor.g, currentColor.b));
    }
    tex->SetBitmap([&] {
        Bitmap result(width, height);
        std::ranges::copy(colors, result.pixels().begin());
        return result;
    }());
}

// Fills the white area around clickPoint one horizontal run at a time. Areas touching only at a
// corner stay separate. newColor must not be white, because losing its white is what marks a pixel
// as done.
void FloodFill::Fill(Vec2 clickPoint, Color32 newColor) {
    std::vector<std::pair<int, int>> queue{{static_cast<int>(clickPoint.x), static_cast<int>(clickPoint.y)}};
    const auto white = [&](int x, int y) { return colors[ReverseColorLookup(x, y)] == kWhite; };
    bool first = true;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // x and y are copies, as adding to the queue below may move its storage.
        auto [x, y] = queue[next];
        while (x >= 0 && white(x, y)) --x;
        ++x;
        if (std::exchange(first, false)) {
            Debug::Log(fmt::format("xValue start = {}", x));
            Debug::Log(fmt::format("yValue start = {}", y));
        }
        // These flags queue one seed per white run in the neighbouring rows instead of one per
        // pixel. Above white, white, black, white, seeds go in at the first and fourth pixels
        // only.
        bool spanPrev = false, spanNext = false;
        for (; x < width && white(x, y); ++x) {
            colors[ReverseColorLookup(x, y)] = newColor;
            filledColors[ReverseColorLookup(x, y)] = true;
            ++filledColorTotal;
            if (y >= 1) {
                if (!spanPrev && white(x, y - 1)) {
                    queue.emplace_back(x, y - 1);
                    spanPrev = true;
                } else if (spanPrev) {
                    spanPrev = white(x, y - 1);
                }
            }
            if (y < height - 1) {
                if (!spanNext && white(x, y + 1)) {
                    queue.emplace_back(x, y + 1);
                    spanNext = true;
                } else if (spanNext) {
                    spanNext = white(x, y + 1);
                }
            }
        }
    }
    Debug::Log(fmt::format("xMax end = {}", width));
}

void FloodFill::CleanButtonPressed() {
    // The texture is set by FillButtonPressed, so nothing happens until that has run.
    if (!tex) return;
    colors.assign(tex->bitmap().pixels().begin(), tex->bitmap().pixels().end());
    // Neighbours are looked up in this untouched copy; reading from colors would let freshly
    // coloured line pixels pass their colour on beyond the reach.
    sampleColors = colors;
    Debug::Log(fmt::format("unfilled = {}", static_cast<int>(colors.size()) - filledColorTotal));
    unchanged = 0;
    for (int i = 0; i + 1 < static_cast<int>(colors.size()); ++i) {
        if (!filledColors.at(i) && colors[i] == kBlack) FillWithNeighborColor(i);
    }
    Bitmap result(width, height);
    std::ranges::copy(colors, result.pixels().begin());
    tex->SetBitmap(std::move(result));
    Debug::Log(fmt::format("unchanged = {}", unchanged));
    // The picture's name and the folder come from content: the map is written only where it stays inside the data
    // folder.
    const std::string regionMap = Files::Join(regionsFolder, fileName + ".png");
    if (!Files::StaysInside(regionMap)) {
        Log::Warning("The region map {} would be written outside the data folder, and is not written",
                     Strings::Excerpt(regionMap));
        // The texture already has its cleaned pixels here, so returning skips only the file.
        return;
    }
    SaveTexture2DToFile(*tex, Files::Join(Application::Settings().dataFolder.string(), regionMap));
}

void FloodFill::DeclareStoredRecords() {
    // Written for the book's authors, and never read by the game.
    StoredRecords::Declare({.name = std::string(kRegionsFolder) + "/", .isPrefix = true, .isNeverRead = true});
}

// Gives pixel i the colour of the nearest region pixel straight left, right, or along the column.
// If none is in reach it keeps its own colour and is counted as unchanged.
void FloodFill::FillWithNeighborColor(int i) {
    const int x = i % width, y = i / width;
    const auto qualifies = [&](int px, int py) {
        const Color32 c = sampleColors[ReverseColorLookup(px, py)];
        return IsFillColor(c) && IsNotTooDark(c);
    };
    int best = i, bestDistance = kNeighbourReach + 1;
    const std::pair<int, int> directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (auto [dx, dy] : directions) {
        // Looking only closer than the best so far lets the nearest win, and on a tie the earlier
        // direction. With a match 3 to the left and 2 to the right, the right one is taken, and
        // the column is then searched 1 pixel deep.
        for (int d = 1; d <= kNeighbourReach && d < bestDistance; ++d) {
            const int px = x + dx * d, py = y + dy * d;
            if (px < 0 || py < 0 || px >= width || py >= height) break;
            if (!qualifies(px, py)) continue;
            best = ReverseColorLookup(px, py);
            bestDistance = d;
            break;
        }
    }
    if (best == i) ++unchanged;
    colors[i] = colors[best];
}

void FloodFill::SaveTexture2DToFile(const Texture& texture, const std::string& filename) {
    // An earlier map of the same name is removed first, so each save replaces the last.
    if (Files::Exists(filename)) Files::Delete(filename);
    Files::WriteBytes(filename, texture.EncodePng());
}

}  // namespace VelmoraColoring
