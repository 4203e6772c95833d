/*
 * Builds the mesh of a sprite or a plain coloured box. BuildMesh picks one of four shapes: nine
 * slices, a radial sweep, a quad or a rounded box. All but the slices first shrink the rectangle
 * to the sprite's proportions if asked, and a straight fill then cuts the box and its texture by
 * the same share. The vertical colour blend comes last, since it recolours the finished vertices
 * whatever their shape.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CanvasScaler.h"

namespace engine {
namespace {

constexpr float kUsualPixelsPerUnit = 100;
constexpr int kCornerSteps = 10;

Vec2 Direction(float degrees) { return {std::cos(degrees * Math::kDegToRad), std::sin(degrees * Math::kDegToRad)}; }

Rect PartOf(const Rect& whole, const Rect& share) {
    return Rect::MinMax(whole.PointAt(share.min()), whole.PointAt(share.max()));
}

/// A fan around the centre, with a rim one pixel wide that fades out.
void AddRoundedBox(UiMesh& mesh, const Rect& box, float radius, Color color, const Rect& uv) {
    // A radius beyond half the shorter side would turn the inner box inside out: a box of 100 by
    // 40 with a radius of 30 gets 20.
    radius = std::min({radius, box.width / 2, box.height / 2});
    const float halfPixel = std::min(mesh.pixelSize / 2, radius);
    const Rect inner = Rect::Around(box.center(), box.size() - Vec2::One * (2 * radius));
    const auto add = [&](Vec2 point, Color shade) {
        const Vec2 share = (point - box.min()) * Vec2{1 / box.width, 1 / box.height};
        return mesh.AddVertex(point, shade, uv.PointAt(share));
    };

    const int center = add(box.center(), color);
    float quarter = 0;
    // The corners run anticlockwise from the top right, a quarter turn each, so the rim is one
    // unbroken loop. Each step adds a solid point and, next to it, a transparent one further out.
    for (const Vec2 corner : {Vec2::One, Vec2::Up, Vec2::Zero, Vec2::Right}) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const Vec2 outward = Direction(90 * (quarter + static_cast<float>(step) / kCornerSteps));
            add(inner.PointAt(corner) + outward * (radius - halfPixel), color);
            add(inner.PointAt(corner) + outward * (radius + halfPixel), color.WithAlpha(0));
        }
        ++quarter;
    }
    constexpr int kPoints = 4 * (kCornerSteps + 1);
    for (int point = 0; point < kPoints; ++point) {
        const int here = center + 1 + 2 * point;
        // Solid points sit at every second index after the centre, each followed by its
        // transparent partner. The remainder joins the last of the 44 points to the first and
        // closes the loop.
        const int next = center + 1 + 2 * ((point + 1) % kPoints);
        mesh.AddTriangle(center, next, here);
        mesh.AddTriangle(here, next, next + 1);
        mesh.AddTriangle(here, next + 1, here + 1);
    }
}

/// Where a nine-slice is cut along one axis, as shares. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float before, float after, float length) {
    // Borders of 10 and 10 on a length of 100 cut at 0, 0.1, 0.9 and 1. Borders of 10 and 30 on a
    // length of 20 count as if it were 40, so both inner cuts fall at 0.25 and the middle
    // vanishes.
    length = std::max(length, before + after);
    return {0, before / length, 1 - after / length, 1};
}

void AddSlices(UiMesh& mesh, const Rect& box, const Sprite& sprite, float pixelsPerUnit, Color color) {
    const Vec4 border = sprite.border;
    // The box is measured in sprite pixels here, the unit of the borders, so the corners keep
    // their size while the box grows.
    const auto xs = Cuts(border.x, border.z, box.width * pixelsPerUnit);
    const auto ys = Cuts(border.y, border.w, box.height * pixelsPerUnit);
    const auto us = Cuts(border.x, border.z, sprite.rect().width);
    const auto vs = Cuts(border.y, border.w, sprite.rect().height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            mesh.AddQuad(PartOf(box, Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]})), color,
                         PartOf(sprite.uvRect(), Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]})));
        }
    }
}

/// A fan with a spoke every eighth of a turn, so that one meets each corner.
void AddSweep(UiMesh& mesh, const Rect& box, float startDegrees, float turns, Color color, const Rect& uv) {
    const auto addSpoke = [&](float eighths) {
        const Vec2 direction = Direction(startDegrees + 45 * std::copysign(eighths, turns));
        // Dividing by the larger component pushes the spoke out to the edge of the unit square: at
        // 45 degrees both shares become 1, which is the corner.
        const Vec2 share = Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        return mesh.AddVertex(box.PointAt(share), color, uv.PointAt(share));
    };
    const int center = mesh.AddVertex(box.center(), color, uv.center());
    const float end = std::abs(turns) * 8;
    int last = addSpoke(0);
    for (float eighths = 0; eighths < end; ++eighths) {
        // The last spoke stops at the exact end: a fill of 0.3 is 2.4 eighths, with spokes at 0,
        // 1, 2 and 2.4. A fill of 0 adds no triangle.
        const int next = addSpoke(std::min(eighths + 1, end));
        mesh.AddTriangle(center, std::exchange(last, next), next);
    }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("overrideSprite", &Image::overrideSprite)
        .Field("imageType", &Image::imageType)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("bottomColor", &Image::bottomColor)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

float Image::pixelsPerUnit() const {
    const Ref<Sprite> shown = activeSprite();
    const Ref<CanvasScaler> scaler = object().GetComponentInParent<CanvasScaler>(Inactive::Include);
    const float reference = scaler ? scaler->referencePixelsPerUnit : kUsualPixelsPerUnit;
    // A sprite of 200 pixels a unit under a reference of 100 gives 2, so 200 of its pixels prefer
    // 100 canvas units. Without a sprite, or with a value that is not positive, the answer is 1.
    return shown && shown->pixelsPerUnit > 0 && reference > 0 ? shown->pixelsPerUnit / reference : 1;
}

Vec2 Image::PreferredSize() const {
    const Ref<Sprite> shown = activeSprite();
    return shown ? shown->rect().size() / pixelsPerUnit() : Vec2::Zero;
}

void Image::SetNativeSize() {
    if (!activeSprite()) return;
    // With the anchors together the size delta is the whole size; apart, it would be added to the
    // span between them.
    rect().SetAnchorMax(rect().anchorMin());
    rect().SetSizeDelta(PreferredSize());
}

Ref<Texture> Image::mainTexture() const {
    const Ref<Sprite> shown = activeSprite();
    return shown ? shown->texture : nullptr;
}

Rect Image::FittedArea() const {
    const Rect box = area();
    const Vec2 native = PreferredSize();
    if (!preserveAspect || native.x <= 0 || native.y <= 0) return box;
    // Scaled about the origin, it keeps its pivot.
    const Vec2 size = native * std::min(box.width / native.x, box.height / native.y);
    // BuildMesh has already turned away a box without width or height, which keeps these divisions
    // from zero. A sprite of 200 by 100 in a box of 100 by 100 becomes 100 by 50.
    const Vec2 shrink{size.x / box.width, size.y / box.height};
    return Rect::MinMax(box.min() * shrink, box.max() * shrink);
}

Rect Image::FilledShare() const {
    // Other image types get the whole unit square, so BuildMesh can apply the share without
    // asking. A quarter filled from the right is {0.75, 0, 0.25, 1}.
    const float amount = imageType == ImageType::Filled ? Math::Clamp01(fillAmount) : 1;
    switch (fillOrigin) {
        case FillOrigin::Bottom: return {0, 0, 1, amount};
        case FillOrigin::Right: return {1 - amount, 0, amount, 1};
        case FillOrigin::Top: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

void Image::BuildMesh(UiMesh& mesh) const {
    if (color.a <= 0 || area().width == 0 || area().height == 0) return;
    const Ref<Sprite> shown = activeSprite();
    const Rect uv = shown ? shown->uvRect() : Rect{0, 0, 1, 1};

    if (imageType == ImageType::Sliced && shown) {
        AddSlices(mesh, area(), *shown, pixelsPerUnit(), color);
    } else if (imageType == ImageType::FilledRadially) {
        // The origins are numbered anticlockwise from the left, so each adds a quarter turn to 180
        // degrees: the bottom starts at 270 and the top at 450, the same as 90.
        const float start = 180 + 90 * static_cast<float>(fillOrigin);
        AddSweep(mesh, FittedArea(), start, Math::Clamp01(fillAmount) * (fillClockwise ? -1.f : 1.f), color, uv);
    } else if (const Rect box = PartOf(FittedArea(), FilledShare()); cornerRadius <= 0) {
        mesh.AddQuad(box, color, PartOf(uv, FilledShare()));
    } else if (box.width > 0 && box.height > 0) {
        AddRoundedBox(mesh, box, cornerRadius, color, PartOf(uv, FilledShare()));
    }
    if (bottomColor) ShadeDownwards(mesh);
}

void Image::ShadeDownwards(UiMesh& mesh) const {
    const Rect box = area();
    for (Vertex& vertex : mesh.vertices) {
        const Color shade =
            Lerp(*bottomColor, color.WithAlpha(1), Math::InverseLerp(box.y, box.yMax(), vertex.position.y));
        vertex.color = Color32::From(shade.WithAlpha(shade.a * vertex.color.ToColor().a));
    }
}

}  // namespace engine
