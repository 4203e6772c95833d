#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/math/Color.h"

namespace engine {

/// A picture in memory: straight (not premultiplied) RGBA, rows from the bottom up.
class Bitmap {
public:
    static constexpr int kMaxSide = 8192;

    Bitmap() = default;
    /// Throws std::invalid_argument for a side that is negative or above kMaxSide.
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});
    /// A picture whose pixels are left as the memory held them, for a maker that writes every one before any is read,
    /// as a decoder does: filling them first would cost as much again. Throws as the constructor does.
    static Bitmap Unwritten(int width, int height);

    /// Reads a PNG or JPEG file. Throws std::runtime_error for anything else, and for a damaged or oversized one.
    static Bitmap Decode(std::span<const std::uint8_t> file);
    /// What decoding takes besides the file, judged from its header by the decoder's own reader: the pixels that
    /// `Decode` gives, and the decoder's working memory, given back once it returns.
    struct DecodingCost {
        std::size_t pixels = 0;
        std::size_t working = 0;
    };
    /// Throws as `Decode` does.
    static DecodingCost CostOf(std::span<const std::uint8_t> file);
    std::vector<std::uint8_t> EncodePng() const;
    /// `quality` from 1 (smallest) to 100 (best); values outside are clamped. Transparency is dropped.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;

    int width() const { return columns; }
    int height() const { return rows; }
    /// Pixel (x, y) is element x + y * width().
    std::span<Color32> pixels() { return data; }
    std::span<const Color32> pixels() const { return data; }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < columns && y < rows; }
    /// A place outside the picture reads as the nearest pixel inside.
    Color32 GetPixel(int x, int y) const;
    /// A place outside the picture is ignored.
    void SetPixel(int x, int y, Color32 color);
    /// Copies `source` so that its bottom-left pixel lands on (x, y). What falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);
    /// The picture scaled to another size, each pixel the bilinear blend of the four nearest. Throws
    /// std::invalid_argument for a side that is negative or above kMaxSide.
    Bitmap Resized(int width, int height) const;
    /// Turns the rows round, for exchange with formats that begin at the top.
    void FlipRows();
    /// Gives transparent pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void SpreadEdgeColors();

private:
    /// Leaves the pixels that a picture grows by unwritten; those it is given are copied as usual.
    template <class T>
    struct UnwrittenAllocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = UnwrittenAllocator<U>;
        };

        UnwrittenAllocator() = default;
        template <class U>
        UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}

        template <class U, class... Arguments>
        void construct(U* at, Arguments&&... arguments) {
            if constexpr (sizeof...(Arguments) > 0)
                ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
        }
    };
    using Pixels = std::vector<Color32, UnwrittenAllocator<Color32>>;

    int columns = 0;
    int rows = 0;
    Pixels data;
};

}  // namespace engine
