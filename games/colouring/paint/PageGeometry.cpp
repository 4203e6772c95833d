#include "games/colouring/paint/PageGeometry.h"

namespace VelmoraColoring {

std::optional<int> PixelIndex(engine::Vec2 point, int width, int height) {
    const float x = point.x + static_cast<float>(width / 2);
    const float y = point.y + static_cast<float>(height / 2);
    // Truncation goes towards zero, so the column just left of the page still counts as its first.
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    if (x <= -1 || y <= -1 || column < 0 || row < 0 || column >= width || row >= height) return std::nullopt;
    return column + width * row;
}

}  // namespace VelmoraColoring
