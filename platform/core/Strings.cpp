/*
 * Converts numbers, letter case and UTF-8 to and from text, and cuts, joins and shortens text for
 * messages. The public number functions are thin fronts for two templates, and both case functions
 * share one shift over the 26 ASCII letters. The decoder and the replace and split loops work
 * alike: each eats its input from the front by shrinking a view, so the caller's text is left
 * alone. No state is kept between calls.
 */
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine::Strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

template <class Real>
std::string OfReal(Real value) {
    // Spelled out because fmt would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it gives "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{}", value);
}

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a leading minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and therefore fails, where dropping it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops at the "p" and fails, as do an empty text and a number out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // The bytes of a multi-byte character all lie outside the ASCII letters, so UTF-8 text
        // passes through whole.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the sequence's length: 0xE2 is 11100010, so 3.
    // None means ASCII, and a single one marks a byte that can only continue a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the payload bits of the first byte. For E2 82 AC the mask is 0x0F, which leaves 2; the
    // two following bytes add six bits each and give 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text for the next call, so E2 followed by "A"
        // decodes to U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= kLastCodePoint ? code : kReplacement;
}

}  // namespace

std::string Of(float value) { return OfReal(value); }
std::string Of(double value) { return OfReal(value); }
std::optional<int> ToInt(std::string_view text) { return ToNumber<int>(text); }
std::optional<float> ToFloat(std::string_view text) { return ToNumber<float>(text); }

std::string Lower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string Upper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // The result is a view into the caller's text and must not outlive it.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
bool EqualIgnoringCase(std::string_view a, std::string_view b) { return a.size() == b.size() && Lower(a) == Lower(b); }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. Replacements
    // are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Excerpt(std::string_view text, std::size_t most) {
    // Lengths are in bytes. Past this line `text[most]` exists, which the loop below relies on.
    if (text.size() <= most) return std::string(text);
    // A cut never splits a character: the bytes that continue one are 10xxxxxx.
    while (most > 0 && (static_cast<unsigned char>(text[most]) & 0xC0) == 0x80) --most;
    return std::string(text.substr(0, most)) + "…";
}

std::string FirstFew(std::span<const std::string> names, std::string_view separator, std::size_t most) {
    std::string few;
    for (std::size_t i = 0; i < std::min(names.size(), most); ++i)
        few += (i == 0 ? "" : std::string(separator)) + Excerpt(names[i]);
    if (names.size() > most) few += " and " + std::to_string(names.size() - most) + " more";
    return few;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCodePoint(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (char32_t code : text) {
        if (code > kLastCodePoint) code = kReplacement;
        // Counts the bytes that follow the first. 0x20AC needs 2, so the first byte is 0xE0 | 0x2
        // = 0xE2, and the loop then adds 0x82 and 0xAC.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        encoded += static_cast<char>(kLeadBits[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

}  // namespace engine::Strings
