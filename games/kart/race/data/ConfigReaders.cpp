/*
 * Reads typed values out of parsed JSON and turns a wrong type or form into a FormatError that
 * names the key. Required entries go through one lookup that throws when the key is absent, while
 * plain numbers and texts leave absence to the Common getters. Lists and dates are stored as text
 * and parsed strictly here, except for floats, which Common parses.
 */
#include "games/kart/race/data/ConfigReaders.h"

#include <charconv>

#include <fmt/format.h>

#include "frameworks/pavo/util/Common.h"
#include "platform/core/Strings.h"

namespace Zipwick::ConfigReaders {
namespace {

using engine::FormatError;
using engine::Json;

// The reference points into `table`, as do those that Object and Array return, so the document has
// to outlive them.
const Json& Required(const Json& table, std::string_view key) {
    if (const Json* value = table.Find(key)) return *value;
    throw FormatError(fmt::format("The configuration lacks \"{}\"", key));
}

// The whole text must be one number that fits an int. "12a" stops before its end and fails, as do
// an empty text, a leading space or plus sign, and an overflow; "07" reads as 7.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Number>
std::vector<Number> TextList(const Json& table, std::string_view key, Number (*parse)(std::string_view)) {
    const Json& list = Required(table, key);
    if (!list.IsArray()) throw FormatError(fmt::format("\"{}\" is not a list", key));
    std::vector<Number> numbers;
    for (const Json& item : list.items()) {
        // With ParseInt, ["1", 2, "3"] gives 1 and 3. The result can be shorter than the list, so
        // positions need not match.
        if (item.IsString()) numbers.push_back(parse(item.AsString()));
    }
    return numbers;
}

float ParseFloat(std::string_view text) { return Pavo::Common::ParseFloat(text); }

int ParseInt(std::string_view text) {
    const std::optional<int> value = Digits(text);
    if (!value) throw FormatError(fmt::format("\"{}\" is not a whole number", engine::Strings::Excerpt(text)));
    return *value;
}

}  // namespace

int Int(const Json& table, std::string_view key) {
    const Json* value = table.Find(key);
    // Only a present value of the wrong type throws here, and null counts as one; String lets null
    // through.
    if (value && !value->IsNumber()) throw FormatError(fmt::format("\"{}\" is not a number", key));
    return Pavo::Common::GetInt(table, key);
}

// Makes no type check of its own, because a number written as text is allowed.
float Float(const Json& table, std::string_view key) { return Pavo::Common::GetFloat(table, key); }

std::string String(const Json& table, std::string_view key) {
    const Json* value = table.Find(key);
    if (value && !value->IsString() && !value->IsNull()) throw FormatError(fmt::format("\"{}\" is not a text", key));
    return Pavo::Common::GetString(table, key);
}

bool Bool(const Json& table, std::string_view key) {
    const Json& value = Required(table, key);
    if (!value.IsBool()) throw FormatError(fmt::format("\"{}\" is not true or false", key));
    return value.AsBool();
}

Date DateOf(const Json& table, std::string_view key) {
    const Json& value = Required(table, key);
    const std::string text = value.IsString() ? value.AsString() : std::string();
    // Checks the shape on each call, before substr, so a short text gives no value instead of
    // reaching past its end.
    const auto part = [&](std::size_t at, std::size_t length) {
        return text.size() == 10 && text[2] == '/' && text[5] == '/' ? Digits(std::string_view(text).substr(at, length))
                                                                     : std::nullopt;
    };
    const std::optional<int> day = part(0, 2), month = part(3, 2), year = part(6, 4);
    // The zeros only stand in for missing parts so that a date can be built; the test below
    // rejects them. For "05/11/2020" the parts are 5, 11 and 2020. "31/02/2020" has all three
    // parts but fails `ok()`, as February has no such day.
    const std::chrono::year_month_day date{std::chrono::year(year.value_or(0)),
                                           std::chrono::month(static_cast<unsigned>(month.value_or(0))),
                                           std::chrono::day(static_cast<unsigned>(day.value_or(0)))};
    if (!day || !month || !year || !date.ok()) {
        throw FormatError(
            fmt::format("\"{}\" is \"{}\", not a date written dd/MM/yyyy", key, engine::Strings::Excerpt(text)));
    }
    return std::chrono::sys_days(date);
}

std::vector<float> FloatList(const Json& table, std::string_view key) { return TextList(table, key, ParseFloat); }
std::vector<int> IntList(const Json& table, std::string_view key) { return TextList(table, key, ParseInt); }

const Json& Object(const Json& document, std::string_view key) {
    const Json& section = Required(document, key);
    if (!section.IsObject()) throw FormatError(fmt::format("The configuration's \"{}\" is not an object", key));
    return section;
}

const std::vector<Json>& Array(const Json& document, std::string_view key) {
    const Json& section = Required(document, key);
    if (!section.IsArray()) throw FormatError(fmt::format("The configuration's \"{}\" is not a list", key));
    return section.items();
}

}  // namespace Zipwick::ConfigReaders
