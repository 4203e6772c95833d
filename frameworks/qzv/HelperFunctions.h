#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/xml/XmlElement.h"

/// Small conversions. None depends on the device's language.
namespace QZV::HelperFunctions {

/// Minutes, seconds and hundredths: "01:05.37". A negative time reads as 0.
std::string ConvertFloatToTimeString(float seconds);
std::string FloatToString(float value);
float ParseFloat(std::string_view text, float fallback);

constexpr bool IsIPad() { return false; }
constexpr bool IsLowQualityDevice() { return true; }

// Days are those of the device's time zone.
using DateTime = std::chrono::system_clock::time_point;
bool IsSameDay(DateTime first, DateTime second);
bool IsToday(DateTime date);
bool IsYesterday(DateTime date);

/// The document's root element; none if the text is empty or malformed.
std::optional<engine::XmlElement> CreateXml(std::string_view text, bool log = true);

/// An enumeration lists its members for the functions below with a function in its own namespace:
///
///     inline EnumMembers<Fruit> MembersOf(Fruit) { return {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}; }
template <class T>
using EnumMembers = std::vector<std::pair<T, std::string>>;

/// Ascending by value, read as unsigned.
template <class T>
EnumMembers<T> SortedMembers() {
    EnumMembers<T> members = MembersOf(T{});
    std::ranges::stable_sort(members, {},
                             [](const auto& member) { return static_cast<std::make_unsigned_t<T>>(member.first); });
    return members;
}

template <class T>
std::vector<T> GetEnumList() {
    std::vector<T> values;
    for (const auto& [value, name] : SortedMembers<T>()) values.push_back(value);
    return values;
}

template <class T>
std::vector<std::string> GetEnumNames() {
    std::vector<std::string> names;
    for (const auto& [value, name] : SortedMembers<T>()) names.push_back(name);
    return names;
}

void LogUnknownMember(const std::type_info& type, std::string_view name);

/// The member of exactly that name, or else the value 0.
template <class T>
T StringToEnum(std::string_view text, bool log = false) {
    for (const auto& [value, name] : MembersOf(T{})) {
        if (name == text) return value;
    }
    if (log && !text.empty()) LogUnknownMember(typeid(T), text);
    return T{};
}

}  // namespace QZV::HelperFunctions
