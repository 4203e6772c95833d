#pragma once

#include <optional>

#include "platform/core/math/Vec.h"

namespace VelmoraColoring {

/// The pixel of a picture under a page point, whose origin is the page's centre (halves in whole pixels), or absent
/// outside the picture. Each axis is tested on its own: a point past the right edge is not the next row's first
/// pixel.
std::optional<int> PixelIndex(engine::Vec2 point, int width, int height);

/// Whether a page point lies outside a picture of that size.
inline bool IsOutside(engine::Vec2 point, int width, int height) { return !PixelIndex(point, width, height); }

}  // namespace VelmoraColoring
