#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

/// How the racing configuration reads its values. A missing number or text is a warning and reads as 0 or empty;
/// anything else that is wrong throws `engine::FormatError`, and no configuration is built.
namespace Zipwick::ConfigReaders {

using Date = std::chrono::system_clock::time_point;

int Int(const engine::Json& table, std::string_view key);
float Float(const engine::Json& table, std::string_view key);  ///< Also a number written as text.
std::string String(const engine::Json& table, std::string_view key);
bool Bool(const engine::Json& table, std::string_view key);  ///< Required.
/// Required, exactly "dd/MM/yyyy": midnight (UTC) of that day.
Date DateOf(const engine::Json& table, std::string_view key);
/// Required lists, of which only the elements written as text count; numbers are passed over.
std::vector<float> FloatList(const engine::Json& table, std::string_view key);
std::vector<int> IntList(const engine::Json& table, std::string_view key);

/// Required sections.
const engine::Json& Object(const engine::Json& document, std::string_view key);
const std::vector<engine::Json>& Array(const engine::Json& document, std::string_view key);

/// An enumeration stored as its position, which must be one of its `count` values.
template <class Enum>
Enum EnumOf(const engine::Json& table, std::string_view key, int count) {
    const int value = Int(table, key);
    if (value < 0 || value >= count) {
        throw engine::FormatError("\"" + std::string(key) + "\" is " + std::to_string(value) + ", outside its values");
    }
    return static_cast<Enum>(value);
}

}  // namespace Zipwick::ConfigReaders
