/*
 * Paints three sample pages pixel by pixel and adds their pictures and configuration to a bundle.
 * Each page supplies a function that numbers the shape at a point, and a list of colours indexed
 * by that number. Draw turns the two into bitmaps and AddPage stores them under the page's id. The
 * same numbers pass through RegionColour into both the region map and the text table, so a page's
 * shape function, colour list and table must change together.
 */
#include "games/colouring/sample/Pages.h"

#include <fmt/format.h>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/Bitmap.h"

namespace content::colouring {

using engine::Bitmap;
using engine::Color32;

namespace {

constexpr int kLineHalf = 5;
constexpr Color32 kLine{30, 30, 40, 255};
constexpr Color32 kClearPixel{0, 0, 0, 0};

/// Which shape a pixel lies in; shapes are numbered from 0.
using Shapes = std::function<int(float x, float y)>;

struct Drawn {
    Bitmap outline, regions, colour;
};

// `colours` needs an entry for each number `shapeAt` can return: a missing one makes at() throw.
Drawn Draw(const Shapes& shapeAt, const std::vector<Color32>& colours) {
    std::vector<int> shape(static_cast<std::size_t>(kPageWidth) * kPageHeight);
    // Shapes are worked out once, at pixel centres, because the edge search below looks up as many
    // as 20 neighbours for a pixel.
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) shape[x + y * kPageWidth] = shapeAt(x + 0.5f, y + 0.5f);
    }
    Drawn drawn{Bitmap(kPageWidth, kPageHeight, kClearPixel), Bitmap(kPageWidth, kPageHeight),
                Bitmap(kPageWidth, kPageHeight)};
    const auto at = [&](int x, int y) {
        return shape[std::clamp(x, 0, kPageWidth - 1) + std::clamp(y, 0, kPageHeight - 1) * kPageWidth];
    };
    for (int y = 0; y < kPageHeight; ++y) {
        for (int x = 0; x < kPageWidth; ++x) {
            const int own = at(x, y);
            drawn.regions.SetPixel(x, y, RegionColour(own));
            drawn.colour.SetPixel(x, y, colours.at(own));
            // The page's rim is line outright, so the search below starts at least 5 pixels
            // inside.
            bool edge = x < kLineHalf || y < kLineHalf || x >= kPageWidth - kLineHalf || y >= kPageHeight - kLineHalf;
            for (int d = 1; d <= kLineHalf && !edge; ++d) {
                edge = at(x - d, y) != own || at(x + d, y) != own || at(x, y - d) != own || at(x, y + d) != own;
            }
            if (edge) drawn.outline.SetPixel(x, y, kLine);
        }
    }
    return drawn;
}

// For the house page this gives "house#9,1,0*13,1,0*17,1,0*25,1,0!sun#21,1,0".
std::string Table(const std::vector<std::pair<std::string, std::vector<int>>>& groups) {
    std::string table;
    for (const auto& [key, shapes] : groups) {
        if (!table.empty()) table += "!";
        table += key + "#";
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Color32 c = RegionColour(shapes[i]);
            table += fmt::format("{}{},{},{}", i ? "*" : "", c.r, c.g, c.b);
        }
    }
    return table;
}

void AddPage(Bundle& bundle, const std::string& id, const Drawn& drawn) {
    bundle.AddFile({id + "_outline.png", drawn.outline.EncodePng()});
    // Only the region map sets a filter: its colours are keys, and a blend of two would match
    // neither region.
    bundle.AddFile({id + "_regions.png", drawn.regions.EncodePng(), {{"filter", 0}}});
    bundle.AddFile({id + "_colour.png", drawn.colour.EncodePng()});
    bundle.AddData(id, "AssetBundleColoringPageConfig",
                   {{"uniqueId", id},
                    {"outlineTexture", "@" + id + "_outline"},
                    {"regionTexture", "@" + id + "_regions"},
                    {"colorTexture", "@" + id + "_colour"}});
}

bool InDisc(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }
// The right and top sides are left out, so boxes that share a side never claim the same point.
bool InBox(float x, float y, float left, float bottom, float right, float top) {
    return x >= left && x < right && y >= bottom && y < top;
}

}  // namespace

Color32 RegionColour(int n) {
    // Red steps by 4 and carries into green after 64 shapes: 63 gives (253, 1, 0) and 64 gives (1,
    // 5, 0).
    return {static_cast<std::uint8_t>(1 + 4 * (n % 64)), static_cast<std::uint8_t>(1 + 4 * (n / 64 % 64)),
            static_cast<std::uint8_t>(n / 4096), 255};
}

// For example, (0.25, 0.6) gives (-512, 127.2).
engine::Vec2 PagePoint(float fx, float fy) { return {(fx - 0.5f) * kPageWidth, (fy - 0.5f) * kPageHeight}; }

std::string AddHousePage(Bundle& bundle, const std::string& id) {
    // 0 sky, 1 grass, 2 wall, 3 roof, 4 door, 5 sun, 6 window.
    const Shapes shapes = [](float x, float y) {
        const float w = kPageWidth, h = kPageHeight;
        if (InDisc(x, y, w * 0.82f, h * 0.8f, h * 0.11f)) return 5;
        // Door and window lie inside the wall's box, so they are tested before it.
        if (InBox(x, y, w * 0.47f, h * 0.3f, w * 0.55f, h * 0.5f)) return 4;
        if (InBox(x, y, w * 0.33f, h * 0.42f, w * 0.42f, h * 0.55f)) return 6;
        if (InBox(x, y, w * 0.3f, h * 0.3f, w * 0.62f, h * 0.62f)) return 2;
        // The rise is 0.26 of the height at the ridge and falls to zero 0.2 of the width to either
        // side; farther out it is negative, and the test below fails.
        const float roofRise = (h * 0.88f - h * 0.62f) * (1 - std::abs(x - w * 0.46f) / (w * 0.2f));
        if (y >= h * 0.62f && y < h * 0.62f + roofRise) return 3;
        return y < h * 0.3f ? 1 : 0;
    };
    const Color32 sky{150, 210, 250, 255}, grass{110, 190, 90, 255}, wall{250, 220, 160, 255}, roof{210, 80, 70, 255},
        door{140, 90, 50, 255}, sun{255, 210, 60, 255}, window{120, 180, 230, 255};
    const Drawn drawn = Draw(shapes, {sky, grass, wall, roof, door, sun, window});
    AddPage(bundle, id, drawn);
    // A prefilled start of the same page: its own colours.
    bundle.AddFile({id + "_prefill.png", drawn.colour.EncodePng()});
    return Table({{"house", {2, 3, 4, 6}}, {"sun", {5}}});
}

std::string AddGardenPage(Bundle& bundle, const std::string& id) {
    // 0 background, 1 to 5 petals, 6 flower heart, 7 stem, 8 ball.
    const Shapes shapes = [](float x, float y) {
        const float w = kPageWidth, h = kPageHeight, cx = w * 0.4f, cy = h * 0.6f;
        // The heart comes before the petals, which reach slightly into it, and both come before
        // the stem, which runs up to the heart's centre.
        if (InDisc(x, y, cx, cy, h * 0.08f)) return 6;
        for (int petal = 0; petal < 5; ++petal) {
            const float turn = petal * 2 * 3.14159265f / 5;
            if (InDisc(x, y, cx + std::cos(turn) * h * 0.16f, cy + std::sin(turn) * h * 0.16f, h * 0.09f))
                return 1 + petal;
        }
        if (InBox(x, y, cx - w * 0.01f, h * 0.1f, cx + w * 0.01f, cy)) return 7;
        if (InDisc(x, y, w * 0.75f, h * 0.3f, h * 0.13f)) return 8;
        return 0;
    };
    const Color32 back{240, 240, 250, 255}, pink{245, 130, 176, 255}, heart{255, 213, 79, 255}, stem{92, 184, 96, 255},
        ball{66, 149, 232, 255};
    AddPage(bundle, id, Draw(shapes, {back, pink, pink, pink, pink, pink, heart, stem, ball}));
    return GardenTable();
}

// The keys are also the names of the hidden objects in AddWandPage; background and stem belong to
// no group.
std::string GardenTable() { return Table({{"flower", {1, 2, 3, 4, 5, 6}}, {"ball1", {8}}}); }

std::string AddNumbersPage(Bundle& bundle, const std::string& id) {
    // 0 background; 1 to 3 the left, middle and right balloons; 4 to 6 their strings' ground.
    const Shapes shapes = [](float x, float y) {
        const float w = kPageWidth, h = kPageHeight;
        for (int b = 0; b < 3; ++b) {
            if (InDisc(x, y, w * (0.25f + 0.25f * b), h * 0.6f, h * 0.16f)) return 1 + b;
        }
        if (y < h * 0.18f) return x < w / 2 ? 4 : 5;
        return 0;
    };
    // Red, blue and green equal the numbered palette's #EF5350, #4295E8 and #5CB860 in AddNumbers.
    const Color32 back{250, 250, 250, 255}, red{239, 83, 80, 255}, blue{66, 149, 232, 255}, green{92, 184, 96, 255};
    AddPage(bundle, id, Draw(shapes, {back, red, blue, red, green, green}));
    // Shapes sharing a number share a colour: both outer balloons are 1, and both halves of the
    // ground are 3.
    return Table({{"1", {1, 3}}, {"2", {2}}, {"3", {4, 5}}});
}

}  // namespace content::colouring
