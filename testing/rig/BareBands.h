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

namespace bands {

/// Two pixels that the eye takes for one colour.
inline bool Alike(engine::Color32 a, engine::Color32 b) {
    constexpr int kSameColour = 6;  // of 255, in every channel
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kSameColour;
}

/// The tallest run of rows of `picture`, from the row `first` up, for which `plain(row)` holds.
template <typename Plain>
BareBand TallestRun(const engine::Bitmap& picture, int first, Plain plain) {
    BareBand tallest, run{first, first};
    for (int row = first; row < picture.height(); ++row) {
        if (!plain(row)) {
            run = {row + 1, row + 1};
            continue;
        }
        run.to = row + 1;
        if (run.height() > tallest.height()) tallest = run;
    }
    return tallest;
}

}  // namespace bands

/// The tallest band of rows across `picture` each of which is one colour from end to end: the bare backdrop that a
/// screen whose parts stand in a small panel across the middle leaves above it or below it. With `fromX` and `toX`,
/// the rows are read only between those columns, as across a sheet that stands over the screen with the backdrop at
/// its sides.
inline BareBand TallestBareBand(const engine::Bitmap& picture, int fromX = 0, int toX = -1) {
    const int from = std::clamp(fromX, 0, picture.width() - 1);
    const int to = toX < 0 ? picture.width() : std::clamp(toX, from + 1, picture.width());
    return bands::TallestRun(picture, 0, [&](int row) {
        const engine::Color32 first = picture.GetPixel(from, row);
        for (int x = from + 1; x < to; ++x)
            if (!bands::Alike(picture.GetPixel(x, row), first)) return false;
        return true;
    });
}

/// The tallest band of rows across `picture` each of which repeats the row beneath it, pixel by pixel: plain posts or
/// pillars standing over a bare backdrop break every row into a few runs of one colour, so that no row is bare, and
/// yet nothing is drawn down them. A bare band is still too, where its colour changes slowly down the screen.
inline BareBand TallestStillBand(const engine::Bitmap& picture) {
    return bands::TallestRun(picture, 1, [&](int row) {
        for (int x = 0; x < picture.width(); ++x)
            if (!bands::Alike(picture.GetPixel(x, row), picture.GetPixel(x, row - 1))) return false;
        return true;
    });
}

/// The tallest band of rows across `picture` in each of which the backdrop shows from end to end: every pixel of the
/// row differs from the same row of `withoutBackdrop`, the same screen drawn with its backdrop hidden. A backdrop
/// painted in a pattern, planks or tiles, breaks every row into runs of a few colours, so that no row is one colour,
/// and yet nothing stands on it there.
inline BareBand TallestBandOfBackdrop(const engine::Bitmap& picture, const engine::Bitmap& withoutBackdrop) {
    EXPECT_TRUE(picture.width() == withoutBackdrop.width() && picture.height() == withoutBackdrop.height())
        << "the two pictures differ in size";
    return bands::TallestRun(picture, 0, [&](int row) {
        for (int x = 0; x < picture.width(); ++x)
            if (bands::Alike(picture.GetPixel(x, row), withoutBackdrop.GetPixel(x, row))) return false;
        return true;
    });
}

namespace bands {

inline void ExpectShort(const BareBand& bare, int height, std::string_view screen) {
    constexpr int kMostBareShare = 8;  // an eighth of the height
    EXPECT_LT(bare.height() * kMostBareShare, height)
        << screen << " is bare from " << bare.from << " to " << bare.to << " pixels above the foot, "
        << 100 * bare.height() / height << "% of its height";
}

}  // namespace bands

/// Fails when `picture` holds a bare band taller than an eighth of its height: a screen whose parts stand apart in a
/// column down a tall screen draws something between them. `screen` names it in the failure ("the launcher"). With
/// `fromX` and `toX`, only those columns are read, as the sky beside a row of parts across the middle.
inline void ExpectNoTallBareBand(const engine::Bitmap& picture, std::string_view screen, int fromX = 0, int toX = -1) {
    bands::ExpectShort(TallestBareBand(picture, fromX, toX), picture.height(), screen);
}

/// The same, where the screen's backdrop is a pattern: `withoutBackdrop` is the screen drawn again with its backdrop
/// hidden, and a bare row is one where the backdrop shows from end to end.
inline void ExpectNoTallBareBand(const engine::Bitmap& picture, const engine::Bitmap& withoutBackdrop,
                                 std::string_view screen) {
    bands::ExpectShort(TallestBandOfBackdrop(picture, withoutBackdrop), picture.height(), screen);
}

}  // namespace rig
