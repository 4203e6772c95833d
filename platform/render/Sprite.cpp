/*
 * Turns a cut of a texture into what drawing and physics need. rect() settles which pixels are
 * meant, an all-zero cut standing for the whole texture; localRect and uvRect map it to units and
 * to texture coordinates, and vertices and uvs list their corners in the same order. Two methods
 * read the pixels: PhysicsShape, which works out a hull at each call unless an outline is given,
 * and OpaqueMiddle, which keeps its answer in a mutable cache.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Cast.h"
#include "platform/core/Type.h"

namespace engine {
namespace {

// Goes bottom left, top left, top right, bottom right, the order that Sprite::kTriangles counts
// on.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min(), Vec2{rect.x, rect.yMax()}, rect.max(), Vec2{rect.xMax(), rect.y}};
}

/// Each row's run of opaque pixels through the middle column, as [left, right); empty where that column is clear.
struct Runs {
    std::vector<int> left, right;
};

// Index 0 is row y0. A row whose middle pixel is not fully opaque gets left equal to right, so no
// rectangle can pass through it.
Runs RunsThroughMiddle(const Bitmap& pixels, int x0, int y0, int x1, int y1) {
    const int middle = (x0 + x1) / 2;
    const std::span<const Color32> texels = pixels.pixels();
    const auto opaque = [&](int x, int y) { return texels[std::size_t(y) * std::size_t(pixels.width()) + x].a == 255; };
    Runs runs;
    for (int y = y0; y < y1; ++y) {
        int left = middle, right = middle;
        if (opaque(middle, y)) {
            while (left > x0 && opaque(left - 1, y)) --left;
            for (right = middle + 1; right < x1 && opaque(right, y);) ++right;
        }
        runs.left.push_back(left);
        runs.right.push_back(right);
    }
    return runs;
}

/// The largest rectangle of opaque pixels that holds the middle pixel of [x0, x1) by [y0, y1).
Rect LargestOpaqueAroundMiddle(const Bitmap& pixels, int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return {};
    const Runs runs = RunsThroughMiddle(pixels, x0, y0, x1, y1);
    const int middle = (y0 + y1) / 2 - y0;
    Rect best;
    // The rows from `low` up to the middle one narrow the run; then the rows above it, one by one.
    int lowLeft = x0, lowRight = x1;
    // Take the runs [2, 5), [1, 6) and [1, 5) from the bottom up. The middle row alone gives an
    // area of 5, with the row above it 4 by 2 = 8, with the row below it 3 by 2 = 6, and all three
    // give 3 by 3 = 9, which wins.
    for (int low = middle; low >= 0; --low) {
        lowLeft = std::max(lowLeft, runs.left[low]);
        lowRight = std::min(lowRight, runs.right[low]);
        int left = lowLeft, right = lowRight;
        for (int high = middle; high < y1 - y0 && left < right; ++high) {
            left = std::max(left, runs.left[high]);
            right = std::min(right, runs.right[high]);
            const float area = float(right - left) * float(high + 1 - low);
            if (right > left && area > best.width * best.height) {
                best = Rect::MinMax({float(left), float(y0 + low)}, {float(right), float(y0 + high + 1)});
            }
        }
        // Further rows can only narrow the run, so an empty one ends the search.
        if (lowLeft >= lowRight) break;
    }
    return best;
}

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::cut)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border)
        .Field("physicsShape", &Sprite::physicsShape);
}

Ref<Sprite> Sprite::Create(Texture& texture) { return Create(texture, {}); }

Ref<Sprite> Sprite::Create(Texture& texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    Sprite& sprite = MakeAsset<Sprite>();
    sprite.texture = texture;
    sprite.cut = rect;
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Rect Sprite::OpaqueMiddle() const {
    if (!texture || CastObject<const RenderTarget>(texture.Get())) return {};
    const Rect pixels = rect();
    OpaqueMiddleFound& found = opaqueMiddle;
    // Pictures that change as they are shown, such as a video's frames, are never looked through.
    if (found.texture != texture->handle().id() || found.changeCount != texture->changeCount() || found.cut != pixels) {
        // Naming three members resets the other two, so the next call with the same state does the
        // search and later ones reuse it.
        found = {texture->handle().id(), texture->changeCount(), pixels};
        return {};
    }
    if (!found.isWorkedOut) {
        const Bitmap& picture = texture->bitmap();
        // Only whole pixels inside both the cut and the picture count: a cut from 1.5 to 6.5 is
        // rounded inwards to 2 and 6.
        const Vec2 low = Max(pixels.min(), Vec2{}),
                   high = Min(pixels.max(), Vec2{float(picture.width()), float(picture.height())});
        found.area = LargestOpaqueAroundMiddle(picture, int(std::ceil(low.x)), int(std::ceil(low.y)),
                                               int(std::floor(high.x)), int(std::floor(high.y)));
        found.isWorkedOut = true;
    }
    return found.area;
}

Rect Sprite::rect() const { return cut == Rect{} && texture ? Rect::MinMax({}, texture->size()) : cut; }

Rect Sprite::uvRect() const {
    if (cut == Rect{} || !texture) return {0, 0, 1, 1};
    const Vec2 size = texture->size();
    return {cut.x / size.x, cut.y / size.y, cut.width / size.x, cut.height / size.y};
}

Rect Sprite::localRect() const {
    // 200 by 100 pixels at 100 a unit, with the pivot at (0.5, 0.5), give 2 by 1 units starting at
    // (-1, -0.5).
    const Vec2 size = rect().size() / pixelsPerUnit;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::vector<Vec2> Sprite::PhysicsShape() const {
    if (!physicsShape.empty() || !texture) return physicsShape;
    constexpr float kOpaque = 0.5f;
    // The corners of every opaque pixel, each row's outermost two, are enough for the hull.
    const Rect cut = rect();
    std::vector<Vec2> corners;
    for (int y = int(cut.y); y < int(cut.yMax()); ++y) {
        std::optional<int> first, last;
        for (int x = int(cut.x); x < int(cut.xMax()); ++x) {
            if (texture->GetPixel(x, y).a < kOpaque) continue;
            if (!first) first = x;
            last = x;
        }
        if (!first) continue;
        // A row that is opaque from pixel 3 to pixel 5 spans x = 3 to 6, since the right edge of a
        // pixel lies one further than its index.
        for (const float x : {float(*first), float(*last + 1)}) {
            for (const float edge : {float(y), float(y + 1)}) corners.push_back({x, edge});
        }
    }
    // The hull loop takes a point off after each pass, so it needs at least one corner.
    if (corners.empty()) return {};
    std::ranges::sort(corners, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    std::vector<Vec2> hull;
    // The first pass builds the lower chain from left to right, the second the upper one back over
    // the reversed corners, so the outline runs counterclockwise. Points in line and duplicates
    // make no left turn and are dropped. Each pass ends on the corner where the other starts,
    // hence the pop_back.
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t floor = hull.size();
        for (const Vec2& corner : corners) {
            while (hull.size() >= floor + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), corner)) hull.pop_back();
            hull.push_back(corner);
        }
        hull.pop_back();
        std::ranges::reverse(corners);
    }
    const Vec2 origin = cut.min() + cut.size() * pivot;
    for (Vec2& corner : hull) corner = (corner - origin) / pixelsPerUnit;
    return hull;
}

Bounds Sprite::bounds() const {
    const Rect covered = localRect();
    return {covered.center().WithZ(), covered.size().WithZ()};
}

std::array<Vec2, 4> Sprite::vertices() const { return CornersOf(localRect()); }

std::array<Vec2, 4> Sprite::uvs() const { return CornersOf(uvRect()); }

}  // namespace engine
