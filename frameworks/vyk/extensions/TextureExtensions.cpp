/*
 * Rescales a texture by copying its pixels into a plain array, sampling that array on several
 * threads, and writing the result back as one bitmap. Both public functions go through
 * `ThreadedScale`, which picks the sampler and the matching ratios. The texture itself is touched
 * only on the calling thread; the workers share one `Scale`, reading its source and writing
 * separate rows of its target.
 */
#include "frameworks/vyk/extensions/TextureExtensions.h"

#include <cmath>
#include <stdexcept>
#include <thread>

namespace VYK::Extensions {
namespace {

struct Scale {
    std::vector<engine::Color> source, target;
    int sourceWidth = 0, targetWidth = 0;
    float ratioX = 0, ratioY = 0;
};

void SampleRowsPoint(Scale& scale, int start, int end) {
    for (int y = start; y < end; ++y) {
        // The source row is truncated, then turned into the index of its first pixel. Scaling 6
        // rows to 4 gives a ratio of 1.5, so rows 0 to 3 read source rows 0, 1, 3 and 4.
        const int row = static_cast<int>(scale.ratioY * static_cast<float>(y)) * scale.sourceWidth;
        for (int x = 0; x < scale.targetWidth; ++x) {
            scale.target[y * scale.targetWidth + x] =
                scale.source[static_cast<int>(static_cast<float>(row) + scale.ratioX * static_cast<float>(x))];
        }
    }
}

void SampleRowsBilinear(Scale& scale, int start, int end) {
    const auto at = [&](int index) { return scale.source.at(index); };
    for (int y = start; y < end; ++y) {
        const float fy = static_cast<float>(y) * scale.ratioY;
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - static_cast<float>(y0);
        // Row `y0 + 1` must exist, as must column `x0 + 1` below; the ratios set in
        // `ThreadedScale` see to that.
        const int a = y0 * scale.sourceWidth, b = (y0 + 1) * scale.sourceWidth;
        for (int x = 0; x < scale.targetWidth; ++x) {
            const float fx = static_cast<float>(x) * scale.ratioX;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - static_cast<float>(x0);
            const engine::Color top = engine::LerpUnclamped(at(a + x0), at(a + x0 + 1), tx);
            const engine::Color bottom = engine::LerpUnclamped(at(b + x0), at(b + x0 + 1), tx);
            scale.target[y * scale.targetWidth + x] = engine::LerpUnclamped(top, bottom, ty);
        }
    }
}

void ThreadedScale(engine::Texture& texture, int newWidth, int newHeight, bool useBilinear) {
    if (newWidth <= 0 || newHeight <= 0) throw std::invalid_argument("a texture scaled to no pixels");
    const int width = texture.width(), height = texture.height();
    // With a side of one pixel there is no second row or column to blend with.
    if (useBilinear && (width < 2 || height < 2)) throw std::invalid_argument("bilinear scaling of a thin texture");
    Scale scale;
    scale.source.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) scale.source.push_back(texture.GetPixel(x, y));
    }
    // Sized before any thread starts, because the workers write by index and the storage must not
    // move under them.
    scale.target.resize(static_cast<std::size_t>(newWidth) * newHeight);
    if (useBilinear) {
        // Counting `width - 1` steps keeps the right-hand neighbour inside the row. From 5 pixels
        // to 8 the ratio is 0.5, so the last x, 7, samples at 3.5 and blends columns 3 and 4
        // equally.
        scale.ratioX = 1.0f / (static_cast<float>(newWidth) / static_cast<float>(width - 1));
        scale.ratioY = 1.0f / (static_cast<float>(newHeight) / static_cast<float>(height - 1));
    } else {
        scale.ratioX = static_cast<float>(width) / static_cast<float>(newWidth);
        scale.ratioY = static_cast<float>(height) / static_cast<float>(newHeight);
    }
    scale.sourceWidth = width;
    scale.targetWidth = newWidth;

    const auto sample = useBilinear ? SampleRowsBilinear : SampleRowsPoint;
    // `hardware_concurrency` may return 0 when the count is unknown.
    const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // Capping the workers at the row count gives each one at least one row.
    const std::vector<std::pair<int, int>> ranges = RowRanges(newHeight, std::min(processors, newHeight));
    {
        // Each thread writes its own rows only; the caller takes the last range and then waits for the others.
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
            // The range is copied into the lambda, while `scale` and `sample` are held by
            // reference; both outlive the workers, which join when this block ends.
            workers.emplace_back([&, range = ranges[i]] { sample(scale, range.first, range.second); });
        }
        sample(scale, ranges.back().first, ranges.back().second);
    }
    // By this point the workers have joined, so the whole target is filled.
    engine::Bitmap picture(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x)
            picture.SetPixel(x, y, engine::Color32::From(scale.target[y * newWidth + x]));
    }
    texture.SetBitmap(std::move(picture));
}

}  // namespace

std::vector<std::pair<int, int>> RowRanges(int rows, int workers) {
    // The result always has at least one range, which the `ranges.back()` in `ThreadedScale`
    // relies on.
    if (workers <= 1) return {{0, rows}};
    const int slice = rows / workers;
    std::vector<std::pair<int, int>> ranges;
    for (int i = 0; i + 1 < workers; ++i) ranges.emplace_back(slice * i, slice * (i + 1));
    // Ten rows for 4 workers give slices of 2: 0-2, 2-4, 4-6, and 6-10 for the last.
    ranges.emplace_back(slice * (workers - 1), rows);
    return ranges;
}

void ScalePoint(engine::Texture& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, false);
}

void ScaleBilinear(engine::Texture& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, true);
}

}  // namespace VYK::Extensions
