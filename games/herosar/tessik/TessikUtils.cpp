/*
 * Converts colours from and to six hex digits.
 */
#include "games/herosar/tessik/TessikUtils.h"

#include <fmt/format.h>
#include <charconv>

#include "platform/core/Json.h"
#include "platform/core/Strings.h"

namespace com::lantermoss::kestroar {

using namespace engine;

Color TessikUtils::HexToColor(std::string_view hex) {
    constexpr std::size_t kDigits = 6;
    hex = hex.substr(0, kDigits);
    std::uint32_t rgb = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is no hex digit, so "12G456" ends early and
    // throws, as does "FFF" for its length.
    if (hex.size() < kDigits || std::from_chars(hex.data(), end, rgb, 16).ptr != end)
        throw FormatError(fmt::format("\"{}\" is not a colour", engine::Strings::Excerpt(hex)));
    return Color::Hex(rgb);
}

// Alpha is dropped.
std::string TessikUtils::ColorToHex(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

}  // namespace com::lantermoss::kestroar
