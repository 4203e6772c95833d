/*
 * Writes ink into a bitmap as region fills, round dabs, lines of dabs and stamps. Each changed
 * pixel gets its colour from an `Ink`, or from the stamp's own picture, and work is cut to the
 * page's edges before pixels are touched. Dabs and stamps ask a `Clip` at each pixel, while
 * `FillRegion` reads the region map itself. Nothing is kept between calls; the caller carries the
 * clip through a stroke.
 */
#include "games/colouring/paint/Painting.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VelmoraColoring {

using namespace engine;

namespace {

// Alpha is left out, so map pixels that differ only there are one region.
bool SameRegion(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// The pixels connected to (x, y) through four neighbours that `inside` accepts, by spans of rows.
template <class Inside, class Visit>
int FloodSpans(int width, int height, int x, int y, Inside inside, Visit visit) {
    // Marks what has been visited; without it neighbouring rows would seed each other for ever.
    std::vector<bool> seen(static_cast<std::size_t>(width) * height);
    const auto open = [&](int px, int py) { return !seen[px + py * width] && inside(px, py); };
    std::vector<std::pair<int, int>> seeds{{x, y}};
    int count = 0;
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        // A row can be seeded many times before it is reached: five open pixels above a span push
        // five seeds. The first one popped fills their whole span, and the others are dropped
        // here.
        if (!open(sx, sy)) continue;
        int left = sx;
        while (left > 0 && open(left - 1, sy)) --left;
        int right = sx;
        while (right + 1 < width && open(right + 1, sy)) ++right;
        for (int px = left; px <= right; ++px) {
            seen[px + sy * width] = true;
            visit(px, sy);
            ++count;
            if (sy > 0 && open(px, sy - 1)) seeds.emplace_back(px, sy - 1);
            if (sy + 1 < height && open(px, sy + 1)) seeds.emplace_back(px, sy + 1);
        }
    }
    return count;
}

}  // namespace

// With no map, or a point outside it, the clip is empty, and an empty clip allows every pixel.
Clip Clip::At(const Bitmap* regions, int x, int y) {
    if (!regions || !regions->Contains(x, y)) return {};
    return {regions, regions->GetPixel(x, y)};
}

// Where there is a map, places beyond its edges are refused, and the bounds are tested before the
// index is used.
bool Clip::Allows(int x, int y) const {
    return !regions || (regions->Contains(x, y) && SameRegion(regions->pixels()[x + y * regions->width()], key));
}

Color32 Blend(Color32 under, Color32 over) {
    if (over.a == 255) return over;
    if (over.a == 0) return under;
    // Adding 127 rounds the division to the nearest value: 100 under 200 at alpha 128 is (12700 +
    // 25600 + 127) / 255 = 150. The result's alpha is the larger of the two, so translucent ink
    // never thins an opaque page.
    const auto mix = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * (255 - over.a) + b * over.a + 127) / 255);
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
            static_cast<std::uint8_t>(std::max(under.a, over.a))};
}

int FillRegion(Bitmap& page, const Bitmap* regions, int x, int y, const Ink& ink) {
    if (!page.Contains(x, y)) return 0;
    std::span<Color32> pixels = page.pixels();
    const int width = page.width();
    // A map of another size cannot share the page's indices, so it is passed over and the fill
    // goes by the page's present colour.
    if (regions && regions->width() == width && regions->height() == page.height()) {
        // A region may lie in several pieces: every pixel of its colour belongs to it.
        const Color32 key = regions->GetPixel(x, y);
        const std::span<const Color32> map = regions->pixels();
        int count = 0;
        for (int i = 0; i < static_cast<int>(map.size()); ++i) {
            if (!SameRegion(map[i], key)) continue;
            // Turns the index back into a place: with a width of 800, 1605 is x = 5, y = 2.
            pixels[i] = ink(i % width, i / width, pixels[i]);
            ++count;
        }
        return count;
    }
    const Color32 start = page.GetPixel(x, y);
    // Places are gathered first and painted afterwards, so the whole search compares with the page
    // as it was.
    std::vector<std::pair<int, int>> painted;
    const int count = FloodSpans(
        width, page.height(), x, y, [&](int px, int py) { return pixels[px + py * width] == start; },
        [&](int px, int py) { painted.emplace_back(px, py); });
    for (auto [px, py] : painted) pixels[px + py * width] = ink(px, py, pixels[px + py * width]);
    return count;
}

void Dab(Bitmap& page, const Clip& clip, Vec2 centre, float radius, const Ink& ink) {
    // At least half a pixel, so that a radius of 0 can still mark: centred on (10.5, 10.5) it
    // paints pixel (10, 10) alone.
    const float reach = std::max(radius, 0.5f);
    // The box is cut to the page; a dab wholly outside leaves an empty range and the loops do not
    // run.
    const int bottom = std::max(0, static_cast<int>(std::floor(centre.y - reach)));
    const int top = std::min(page.height() - 1, static_cast<int>(std::ceil(centre.y + reach)));
    const int left = std::max(0, static_cast<int>(std::floor(centre.x - reach)));
    const int right = std::min(page.width() - 1, static_cast<int>(std::ceil(centre.x + reach)));
    std::span<Color32> pixels = page.pixels();
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            // Measured from the pixel's middle, hence the half.
            const Vec2 offset{x + 0.5f - centre.x, y + 0.5f - centre.y};
            if (offset.SqrLength() > reach * reach || !clip.Allows(x, y)) continue;
            Color32& pixel = pixels[x + y * page.width()];
            pixel = ink(x, y, pixel);
        }
    }
}

namespace {

// Radius 30 gives a spacing of 10, so 95 pixels take 10 dabs. Below a radius of 1.5 the spacing
// stays at half a pixel, and a line of no length still takes one dab.
int DabsAlong(Vec2 from, Vec2 to, float radius) {
    const float spacing = std::max(radius / 3, 0.5f);
    return std::max(1, static_cast<int>(std::ceil((to - from).Length() / spacing)));
}

}  // namespace

void Segment(Bitmap& page, const Clip& clip, Vec2 from, Vec2 to, float radius, const Ink& ink) {
    const int steps = DabsAlong(from, to, radius);
    // Starts at 1 because the previous dab already covered `from`; the last step lands on `to`,
    // where the next segment begins.
    for (int i = 1; i <= steps; ++i) Dab(page, clip, from + (to - from) * (static_cast<float>(i) / steps), radius, ink);
}

void Segment(Bitmap& page, const Clip& clip, Vec2 from, Vec2 to, float radius,
             const std::function<Ink()>& inkOfEachDab) {
    const int steps = DabsAlong(from, to, radius);
    for (int i = 1; i <= steps; ++i) {
        // The ink is asked for anew at each step, so a random brightness changes from dab to dab
        // but not within one.
        Dab(page, clip, from + (to - from) * (static_cast<float>(i) / steps), radius, inkOfEachDab());
    }
}

void Stamp(Bitmap& page, const Clip& clip, const Bitmap& picture, Vec2 centre, float width, const Ink& through) {
    // Also keeps the scale below from being zero or dividing by zero.
    if (picture.width() == 0 || picture.height() == 0 || width <= 0) return;
    const float scale = width / static_cast<float>(picture.width());
    const float height = picture.height() * scale;
    const int left = static_cast<int>(std::floor(centre.x - width / 2));
    const int bottom = static_cast<int>(std::floor(centre.y - height / 2));
    const int firstX = std::max(0, left), endX = std::min(page.width(), left + static_cast<int>(width));
    const int firstY = std::max(0, bottom), endY = std::min(page.height(), bottom + static_cast<int>(height));
    // Needed before the column table is made: a negative count would turn into a huge size. An
    // empty range of rows merely skips its loop.
    if (firstX >= endX) return;
    // The picture's pixel under each of the page's columns and rows, found once rather than at every pixel.
    const auto sourceOf = [scale](int offset, int side) {
        // Takes the nearest source pixel without smoothing: a picture 160 wide stamped at 320 has
        // scale 2, so offset 5 reads column 2. The clamp keeps rounding from stepping past the
        // last one.
        return std::clamp(static_cast<int>(offset / scale), 0, side - 1);
    };
    std::vector<int> columns(static_cast<std::size_t>(endX - firstX));
    for (int x = firstX; x < endX; ++x) columns[x - firstX] = sourceOf(x - left, picture.width());
    const std::span<const Color32> source = picture.pixels();
    const std::span<Color32> pixels = page.pixels();
    for (int y = firstY; y < endY; ++y) {
        const std::span<const Color32> line =
            source.subspan(static_cast<std::size_t>(sourceOf(y - bottom, picture.height()) * picture.width()));
        for (int x = firstX; x < endX; ++x) {
            if (!clip.Allows(x, y)) continue;
            const Color32 over = line[columns[x - firstX]];
            Color32& pixel = pixels[x + y * page.width()];
            // With an ink the picture's alpha is a yes or no: alpha 1 lets the ink through as
            // fully as 255.
            if (!through) {
                pixel = Blend(pixel, over);
            } else if (over.a > 0) {
                pixel = through(x, y, pixel);
            }
        }
    }
}

}  // namespace VelmoraColoring
