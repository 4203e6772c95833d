/*
 * Draws a sprite as one textured rectangle and reports its local bounds. Both start from
 * UprightRect, the unflipped rectangle around the pivot: Draw flips it through the matrix,
 * localBounds by mirroring its corners.
 */
#include "platform/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("mask", &SpriteRenderer::mask)
        .Field("size", &SpriteRenderer::fixedSize);
}

Vec2 SpriteRenderer::size() const { return fixedSize.value_or(sprite ? sprite->localRect().size() : Vec2::Zero); }

Bounds SpriteRenderer::localBounds() const {
    return sprite ? Bounds{FlippedRect().center().WithZ(), size().WithZ()} : Bounds{};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite || !sprite->texture) return;
    Brush brush = BrushFor(0);
    brush.texture = sprite->texture.Get();
    brush.tint = color;
    // Push decides whether PopMask follows, so the two stay paired when there is no mask or it
    // declines.
    const bool isMasked = mask && mask->Push(painter);
    // Flipped by the matrix, so that a flipped sprite keeps its front face.
    Mat4 toWorld = transform().localToWorld();
    if (flipX) toWorld.columns[0] = -toWorld.columns[0];
    if (flipY) toWorld.columns[1] = -toWorld.columns[1];
    painter.DrawRect(UprightRect(), sprite->uvRect(), toWorld, brush);
    if (isMasked) painter.PopMask();
}

Rect SpriteRenderer::UprightRect() const {
    // Pivot (0.5, 0) and size (2, 4) give corners (-1, 0) and (1, 4), which keeps the pivot at the
    // origin.
    return fixedSize ? Rect::MinMax(-sprite->pivot * *fixedSize, (Vec2::One - sprite->pivot) * *fixedSize)
                     : sprite->localRect();
}

Vec3 SpriteRenderer::Mirror() const { return {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f, 1}; }

Rect SpriteRenderer::FlippedRect() const {
    const Rect upright = UprightRect();
    const Vec2 mirror = Mirror().xy();
    // A flip swaps the corners' order; localBounds reads only the center, which that does not
    // move.
    return Rect::MinMax(upright.min() * mirror, upright.max() * mirror);
}

}  // namespace engine
