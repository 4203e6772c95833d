/*
 * Finds the bounding box of the pixels whose alpha is not zero, by scanning the whole picture.
 */
#include "testing/pictures/Pictures.h"

#include <algorithm>

namespace rig {

engine::Rect OpaquePart(const engine::Bitmap& picture) {
    // The bounds start inside out, so the first pixel found sets all four, and a wholly clear
    // picture leaves them so. A lone pixel at (3, 5) gives 3 to 4 across and 5 to 6 up.
    int left = picture.width(), bottom = picture.height(), right = 0, top = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.GetPixel(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            bottom = std::min(bottom, y), top = std::max(top, y + 1);
        }
    }
    return engine::Rect::MinMax({float(left), float(bottom)}, {float(right), float(top)});
}

}  // namespace rig
