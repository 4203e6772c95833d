#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. None depends on the locale; case is that of ASCII.
namespace engine::Strings {

/// The shortest form that reads back the same: "0.1", "3", "Infinity".
std::string Of(float value);
std::string Of(double value);
inline std::string Of(std::integral auto value) { return std::to_string(value); }
inline std::string Of(bool value) { return value ? "True" : "False"; }

/// The whole text, white space aside, must be the number.
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The first characters of a text that may be long, for a message: "…" ends it where it was cut.
std::string Excerpt(std::string_view text, std::size_t most = 100);
/// The first few of any number of names, each an excerpt, for a message: "a, b, c and 7 more".
std::string FirstFew(std::span<const std::string> names, std::string_view separator = ", ", std::size_t most = 5);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::Strings
