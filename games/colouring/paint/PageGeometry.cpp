#include "games/colouring/paint/PageGeometry.h"

namespace VelmoraColoring {

std::optional<int> PixelIndex(engine::Vec2 point, int width, int height) {
    const float x = point.x + static_cast<float>(width / 2);
    const float y = point.y + static_cast<float>(height / 2);
    // Truncation goes towards zero, so the column just left of the page still counts as its first. The range is
    // tested before the conversion, which a point far off the page (or not a number) would not survive.
    if (!(x > -1 && y > -1 && x < static_cast<float>(width) && y < static_cast<float>(height))) return std::nullopt;
    return static_cast<int>(x) + width * static_cast<int>(y);
}

}  // namespace VelmoraColoring
