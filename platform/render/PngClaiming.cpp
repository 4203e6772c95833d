#include "platform/render/PngClaiming.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

#include "platform/render/Bitmap.h"

namespace engine {
namespace {

/// The checksum of a PNG chunk: CRC-32, of its type and data.
std::uint32_t ChunkChecksum(std::span<const std::uint8_t> typeAndData) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : typeAndData) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (kPolynomial & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutBigEndian(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value) {
    for (std::size_t byte = 0; byte < 4; ++byte)
        file.at(at + byte) = static_cast<std::uint8_t>(value >> (24 - 8 * byte));
}

}  // namespace

std::vector<std::uint8_t> PngClaiming(int width, int height) {
    if (width < 0 || height < 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide)
        throw std::invalid_argument(fmt::format("a picture cannot be {} by {} pixels", width, height));
    // The header chunk follows the signature: its length, its type, then the sides, each four bytes, and the rest of
    // its thirteen; then its checksum.
    constexpr std::size_t kTypeAt = 12, kWidthAt = 16, kHeightAt = 20, kChecksumAt = 29;
    std::vector<std::uint8_t> file = Bitmap(1, 1).EncodePng();
    PutBigEndian(file, kWidthAt, static_cast<std::uint32_t>(width));
    PutBigEndian(file, kHeightAt, static_cast<std::uint32_t>(height));
    const std::span<const std::uint8_t> header(file.data() + kTypeAt, kChecksumAt - kTypeAt);
    PutBigEndian(file, kChecksumAt, ChunkChecksum(header));
    return file;
}

}  // namespace engine
