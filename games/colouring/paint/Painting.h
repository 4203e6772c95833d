#pragma once

#include <functional>
#include <optional>

#include "platform/core/math/Vec.h"
#include "platform/render/Bitmap.h"

namespace VelmoraColoring {

/// The colour that a brush leaves on a pixel, given the pixel's place and what is there now.
using Ink = std::function<engine::Color32(int x, int y, engine::Color32 under)>;

/// Where painting may go: everywhere, or only where the region map has the colour under the stroke's first point.
/// The map is compared byte for byte, red, green and blue.
struct Clip {
    const engine::Bitmap* regions = nullptr;
    engine::Color32 key;

    static Clip At(const engine::Bitmap* regions, int x, int y);
    bool Allows(int x, int y) const;
};

/// Paints every pixel of the region under (x, y), wherever it lies on the page. Without a region map it paints the
/// area around (x, y) that has one colour now, through its four neighbours. Returns the pixels painted.
int FillRegion(engine::Bitmap& page, const engine::Bitmap* regions, int x, int y, const Ink& ink);

/// A round dab of `radius` pixels.
void Dab(engine::Bitmap& page, const Clip& clip, engine::Vec2 centre, float radius, const Ink& ink);

/// Dabs from `from` to `to` no further apart than a third of the radius, so that a fast finger leaves no gap.
void Segment(engine::Bitmap& page, const Clip& clip, engine::Vec2 from, engine::Vec2 to, float radius, const Ink& ink);
/// The same with an ink of its own for each dab: a brush that varies at every point of its line.
void Segment(engine::Bitmap& page, const Clip& clip, engine::Vec2 from, engine::Vec2 to, float radius,
             const std::function<Ink()>& inkOfEachDab);

/// Lays `picture` over the page, its middle on `centre`, scaled to `width` pixels across; clear pixels stay out.
/// With `through`, the pixels that the picture covers take that ink instead: a stamp's shape cut from another layer.
void Stamp(engine::Bitmap& page, const Clip& clip, const engine::Bitmap& picture, engine::Vec2 centre, float width,
           const Ink& through = {});

/// `over` on `under` by `over`'s alpha.
engine::Color32 Blend(engine::Color32 under, engine::Color32 over);

}  // namespace VelmoraColoring
