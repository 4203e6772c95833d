#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VYK::Extensions {

/// A loosely typed result, such as a value read from a plug-in or a table, turned into one type. A value counts as
/// of that type only when it holds exactly it; a failed parse gives 0 (false for a bool).
std::int32_t ResultToInt(const std::any& value);  ///< Missing or not taken: the lowest int32.
std::uint32_t ResultToUint(const std::any& value);
std::int64_t ResultToLong(const std::any& value);
std::uint64_t ResultToULong(const std::any& value);
float ResultToFloat(const std::any& value);    ///< Missing or not taken: NaN.
double ResultToDouble(const std::any& value);  ///< Missing or not taken: NaN.
bool ResultToBool(const std::any& value);
std::optional<std::string> ResultToString(const std::any& value);
/// A text split at every comma, empty parts kept; or the texts of a list of values.
std::optional<std::vector<std::string>> ResultToStringArray(const std::any& value);

/// A list of values of any type, as some results come.
using AnyList = std::vector<std::any>;

}  // namespace VYK::Extensions
