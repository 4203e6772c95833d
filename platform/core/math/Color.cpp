/*
 * Turns text into colours and back, and makes colours from hue, saturation and value. `Parse`
 * sends text with a leading "#" to `ParseDigits` and looks anything else up in the table of names.
 * `ToHex` goes through `Color32`, so it rounds to whole bytes and clamps what lies outside 0 to 1.
 */
#include "platform/core/math/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/core/Strings.h"

namespace engine {
namespace {

// These names do not all match the constants of `Color`: "green" is 0x008000, while `Color::Green`
// is what "lime" gives.
constexpr struct {
    std::string_view name;
    std::uint32_t rgb;
} kNamedColors[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

std::optional<Color> ParseDigits(std::string_view written) {
    std::string digits;
    const bool isShort = written.size() == 3 || written.size() == 4;
    // Short forms double each digit: "f80" becomes "ff8800", then "ff8800FF" with the opaque alpha
    // added below.
    for (const char digit : written) digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fill 32 bits, so nothing overflows. Stopping short of `end` means a
    // character that is no hex digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 255) / 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    for (const auto& [name, rgb] : kNamedColors) {
        if (Strings::EqualIgnoringCase(name, text)) return Hex(rgb);
    }
    return std::nullopt;
}

Color Color::Hsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        const float k = Math::Repeat(sector + hue * 6, 6);
        // At hue 0 with full saturation and value, red has k = 5, so min(5, -1) clamps to 0 and
        // leaves 1; green (k = 3) and blue (k = 1) both clamp to 1 and leave 0.
        return value * (1 - saturation * Math::Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace engine
