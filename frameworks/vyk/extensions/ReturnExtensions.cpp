/*
 * Converts a loosely typed value by testing the exact types it may hold, one after another, and
 * converting the first that matches. Text goes through one strict parser, and doubles bound for an
 * integer go through one range-checked truncation. Each converter accepts its own set of types, so
 * a value that one takes may give another's fallback. Nothing is shared between calls.
 */
#include "frameworks/vyk/extensions/ReturnExtensions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Strings.h"

namespace VYK::Extensions {
namespace {

constexpr float kNoFloat = std::numeric_limits<float>::quiet_NaN();
constexpr double kNoDouble = std::numeric_limits<double>::quiet_NaN();

template <class T>
const T* As(const std::any& value) {
    // The pointer form of `any_cast` gives null on a mismatch instead of throwing, and it never
    // converts: an int32 is not found as an int64. The result points into `value` and lives no
    // longer than it.
    return std::any_cast<T>(&value);
}

/// The whole text as a number, or 0.
template <class T>
T Parse(const std::string& text) {
    // `from_chars` skips no leading space and takes no plus sign, and the end check refuses
    // trailing text: "12" gives 12, while " 12", "12px" and an empty text give 0. A number too
    // large for `T` reports an error and gives 0 too, as does "-5" for an unsigned `T`.
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : T{};
}

/// Truncated toward zero, and 0 for what no integer holds.
template <class T>
T Truncate(double number) {
    // NaN would pass both range comparisons below, since each is false for it, and casting it to
    // an integer is undefined.
    if (!std::isfinite(number)) return 0;
    const double whole = std::trunc(number);
    // The int64 maximum rounds up to 2^63 as a double, one more than the type holds, so a value
    // equal to the upper bound has to be refused as well.
    if (whole < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        whole >= static_cast<double>(std::numeric_limits<T>::max()))
        return 0;
    return static_cast<T>(whole);
}

/// An element's text form, for the kinds that results hold.
std::string TextOf(const std::any& element) {
    if (const auto* text = As<std::string>(element)) return *text;
    if (const auto* number = As<std::int32_t>(element)) return engine::Strings::Of(*number);
    if (const auto* number = As<std::int64_t>(element)) return engine::Strings::Of(*number);
    if (const auto* number = As<double>(element)) return engine::Strings::Of(*number);
    if (const auto* number = As<float>(element)) return engine::Strings::Of(*number);
    if (const auto* flag = As<bool>(element)) return engine::Strings::Of(*flag);
    // An element of another kind becomes an empty text, so the list keeps its length and
    // positions.
    return {};
}

}  // namespace

std::int32_t ResultToInt(const std::any& value) {
    constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();
    // Callers can tell a missing value, the lowest int32, from a text that failed to parse, which
    // gives 0.
    if (!value.has_value()) return kNone;
    if (const auto* number = As<std::int32_t>(value)) return *number;
    if (const auto* number = As<double>(value)) return Truncate<std::int32_t>(*number);
    if (const auto* text = As<std::string>(value)) return Parse<std::int32_t>(*text);
    // These three casts keep the low 32 bits and do no range check: a uint32 of 4294967295 becomes
    // -1.
    if (const auto* number = As<std::uint32_t>(value)) return static_cast<std::int32_t>(*number);
    if (const auto* number = As<std::int64_t>(value)) return static_cast<std::int32_t>(*number);
    if (const auto* number = As<std::uint64_t>(value)) return static_cast<std::int32_t>(*number);
    return kNone;
}

std::uint32_t ResultToUint(const std::any& value) {
    if (const auto* number = As<std::uint32_t>(value)) return *number;
    // Going through the signed type lets a negative double wrap: -1.0 gives 4294967295.
    if (const auto* number = As<double>(value)) return static_cast<std::uint32_t>(Truncate<std::int32_t>(*number));
    if (const auto* text = As<std::string>(value)) return Parse<std::uint32_t>(*text);
    return 0;
}

std::int64_t ResultToLong(const std::any& value) {
    if (const auto* number = As<std::int64_t>(value)) return *number;
    if (const auto* number = As<double>(value)) return Truncate<std::int64_t>(*number);
    if (const auto* text = As<std::string>(value)) return Parse<std::int64_t>(*text);
    return 0;
}

std::uint64_t ResultToULong(const std::any& value) {
    if (const auto* number = As<std::uint64_t>(value)) return *number;
    if (const auto* number = As<double>(value)) return static_cast<std::uint64_t>(Truncate<std::int64_t>(*number));
    if (const auto* text = As<std::string>(value)) return Parse<std::uint64_t>(*text);
    return 0;
}

float ResultToFloat(const std::any& value) {
    if (const auto* number = As<float>(value)) return *number;
    if (const auto* number = As<double>(value)) return static_cast<float>(*number);
    if (const auto* text = As<std::string>(value)) return Parse<float>(*text);
    if (const auto* number = As<std::uint32_t>(value)) return static_cast<float>(*number);
    return kNoFloat;
}

double ResultToDouble(const std::any& value) {
    if (const auto* number = As<double>(value)) return *number;
    if (const auto* text = As<std::string>(value)) return Parse<double>(*text);
    // Widening is exact, so the float's own rounding shows: 0.1f gives about 0.100000001.
    if (const auto* number = As<float>(value)) return *number;
    return kNoDouble;
}

bool ResultToBool(const std::any& value) {
    if (const auto* flag = As<bool>(value)) return *flag;
    if (const auto* number = As<double>(value)) return *number != 0;
    // Only the word counts, in any case: "TRUE" is true, while "1" and "yes" are false.
    if (const auto* text = As<std::string>(value)) return engine::Strings::EqualIgnoringCase(*text, "true");
    return false;
}

std::optional<std::string> ResultToString(const std::any& value) {
    if (const auto* text = As<std::string>(value)) return *text;
    if (const auto* number = As<double>(value)) return engine::Strings::Of(*number);
    // Integers and bools end up here as well; only texts and doubles are taken.
    return std::nullopt;
}

std::optional<std::vector<std::string>> ResultToStringArray(const std::any& value) {
    if (const auto* text = As<std::string>(value)) return engine::Strings::Split(*text, ',');
    if (const auto* list = As<AnyList>(value)) {
        std::vector<std::string> parts;
        for (const std::any& element : *list) parts.push_back(TextOf(element));
        return parts;
    }
    return std::nullopt;
}

}  // namespace VYK::Extensions
