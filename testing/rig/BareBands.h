#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/render/Bitmap.h"

namespace rig {

/// A band of rows across a picture, in pixels from its foot.
struct BareBand {
    int from = 0, to = 0;
    [[nodiscard]] int height() const { return to - from; }
};

/// The tallest band of rows across `picture` each of which is one colour from end to end: the bare backdrop that a
/// screen whose parts stand in a small panel across the middle leaves above it or below it. With `fromX` and `toX`,
/// the rows are read only between those columns, as across a sheet that stands over the screen with the backdrop at
/// its sides.
inline BareBand TallestBareBand(const engine::Bitmap& picture, int fromX = 0, int toX = -1) {
    constexpr int kSameColour = 6;  // of 255, in every channel
    const int from = std::clamp(fromX, 0, picture.width() - 1);
    const int to = toX < 0 ? picture.width() : std::clamp(toX, from + 1, picture.width());
    const auto bare = [&](int row) {
        const engine::Color32 first = picture.GetPixel(from, row);
        for (int x = from + 1; x < to; ++x) {
            const engine::Color32 pixel = picture.GetPixel(x, row);
            if (std::max({std::abs(pixel.r - first.r), std::abs(pixel.g - first.g), std::abs(pixel.b - first.b)}) >
                kSameColour)
                return false;
        }
        return true;
    };
    BareBand tallest, run;
    for (int row = 0; row < picture.height(); ++row) {
        if (!bare(row)) {
            run = {row + 1, row + 1};
            continue;
        }
        run.to = row + 1;
        if (run.height() > tallest.height()) tallest = run;
    }
    return tallest;
}

/// Fails when `picture` holds a bare band taller than an eighth of its height: a screen whose parts stand apart in a
/// column down a tall screen draws something between them. `screen` names it in the failure ("the launcher"). With
/// `fromX` and `toX`, only those columns are read, as the sky beside a row of parts across the middle.
inline void ExpectNoTallBareBand(const engine::Bitmap& picture, std::string_view screen, int fromX = 0, int toX = -1) {
    constexpr int kMostBareShare = 8;  // an eighth of the height
    const BareBand bare = TallestBareBand(picture, fromX, toX);
    EXPECT_LT(bare.height() * kMostBareShare, picture.height())
        << screen << " is bare from " << bare.from << " to " << bare.to << " pixels above the foot, "
        << 100 * bare.height() / picture.height() << "% of its height";
}

}  // namespace rig
