#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A PNG of one pixel whose header, sound and with its checksum, claims `width` by `height` pixels (each up to
/// `Bitmap::kMaxSide`, as `Bitmap::Decode` allows). `Bitmap::CostOf` judges it at that size, and `Bitmap::Decode`
/// takes that much before it finds the rows missing: the picture that a game which stores pictures refuses by its
/// header, from what its own data allows. Throws std::invalid_argument for a side that is negative or above kMaxSide.
///
///     Files::WriteBytes(path, PngClaiming(Bitmap::kMaxSide, Bitmap::kMaxSide));  // 256 MB, as its header says
std::vector<std::uint8_t> PngClaiming(int width, int height);

}  // namespace engine
