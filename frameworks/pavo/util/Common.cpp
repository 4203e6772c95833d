#include "frameworks/pavo/util/Common.h"

#include <charconv>
#include <numeric>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "platform/core/Log.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/storage/Encoding.h"

namespace Pavo::Common {
namespace {

using engine::Json;
namespace Strings = engine::Strings;

struct Generator {
    engine::RandomStream stream{engine::Random::Stream().Next()};
};
engine::PerLaunch<Generator> s_random;

const UtilityTraits& Traits() { return CurrentProfile().utilities; }

/// Null if the table or the key is missing, which is reported.
const Json* Lookup(const Json& table, std::string_view key, bool strict) {
    if (const Json* value = table.Find(key)) return value;
    const std::string problem =
        fmt::format("invalid {}: {}", table.IsObject() ? "key" : "table", engine::Strings::Excerpt(key));
    AppLog::Assert(!strict, problem);
    AppLog::Warn(problem);
    return nullptr;
}

std::optional<int> HexByte(std::string_view pair) {
    pair = Strings::Trim(pair);
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    if (error != std::errc() || end != pair.data() + pair.size()) return std::nullopt;
    return value;
}

template <class Number>
Number Required(std::optional<Number> parsed, std::string_view text) {
    if (!parsed) throw engine::FormatError(fmt::format("\"{}\" is not a number", engine::Strings::Excerpt(text)));
    return *parsed;
}

}  // namespace

std::string GetString(const Json& table, std::string_view key, std::string_view defaultValue) {
    if (!table.Has(key)) {
        AppLog::Assert(!Traits().strictReaders, fmt::format("Invalid key: [{}].", engine::Strings::Excerpt(key)));
        AppLog::Warn(fmt::format("Invalid tabe or key: '{}'", engine::Strings::Excerpt(key)));
    }
    return GetOptionalString(table, key, defaultValue);
}

std::string GetOptionalString(const Json& table, std::string_view key, std::string_view defaultValue) {
    const Json* value = table.Find(key);
    if (!value) return std::string(defaultValue);
    return value->IsNull() ? std::string() : value->AsString();
}

bool GetBool(const Json& table, std::string_view key) { return Lookup(table, key, true)->AsBool(); }

float GetFloat(const Json& table, std::string_view key) {
    if (!table.IsObject() && !Traits().floatWarningNamesKey) {
        AppLog::Warn("Invalid data (NULL)");
        return 0;
    }
    const Json* value = Lookup(table, key, Traits().strictReaders);
    if (!value) return 0;
    if (Traits().readsNumericText && (value->IsString() || value->IsNull())) return ParseFloat(value->StringOr(""));
    return value->AsFloat();
}

int GetInt(const Json& table, std::string_view key) {
    const Json* value = Lookup(table, key, Traits().strictReaders);
    return value ? Trunc(value->AsFloat()) : 0;
}

std::vector<int> GetIntArray(const Json& table, std::string_view key) {
    const Json* list = Lookup(table, key, false);
    if (!list) return {};
    if (!list->IsArray()) throw engine::FormatError(fmt::format("\"{}\" is not a list", key));
    std::vector<int> numbers;
    for (const Json& item : list->items()) numbers.push_back(Trunc(item.AsFloat()));
    return numbers;
}

float ToFloat(const Json& value) {
    if (value.IsNumber()) return value.AsFloat();
    AppLog::Error("Common::ToFloat: not a number: " + engine::Strings::Excerpt(value.Dump()));
    return 0;
}

std::string ToString(const Json& value) {
    if (!value.IsString() && !value.IsNull())
        AppLog::Error("Common::ToString: not a text: " + engine::Strings::Excerpt(value.Dump()));
    return value.StringOr("");
}

int ParseInt(std::string_view s, int defaultValue) { return s.empty() ? defaultValue : Required(Strings::ToInt(s), s); }

float ParseFloat(std::string_view s, float defaultValue) {
    return s.empty() ? defaultValue : Required(Strings::ToFloat(Strings::Replace(s, ",", "")), s);
}

engine::Color ParseColor(std::string_view value) {
    const std::string digits = Strings::Replace(value, "#", "");
    if (digits.size() >= 6) {
        const auto byte = [&](int index) { return HexByte(std::string_view(digits).substr(2 * index, 2)); };
        if (const auto r = byte(0), g = byte(1), b = byte(2); r && g && b) return engine::Color::Bytes(*r, *g, *b);
    }
    AppLog::Error(fmt::format(
        "Common::ParseColor: could not parse color [{}] correctly. It must begin with six hexadecimal digits.",
        engine::Strings::Excerpt(digits)));
    return engine::Color::Clear;
}

std::string FillZeros(int value, int fill) { return fmt::format("{:0>{}}", std::to_string(value), std::max(fill, 1)); }

std::string ParseNum(int num) { return (num > 9 ? "" : "0") + std::to_string(num); }

std::string Md5Hash(std::string_view text) { return engine::Md5Hex(engine::AsBytes(text)); }

std::string EncodeToBase64(std::string_view text) { return engine::ToBase64(engine::AsBytes(text)); }

std::string DecodeFromBase64(std::string_view text) {
    const std::optional<engine::Bytes> bytes = engine::FromBase64(text);
    if (!bytes) throw engine::FormatError("the text is not Base64");
    return {bytes->begin(), bytes->end()};
}

int RandomInt(int minimum, int maximum) {
    if (maximum <= minimum) return minimum;
    return s_random->stream.Range(minimum, std::min(maximum, std::numeric_limits<int>::max() - 1) + 1);
}

float Random() { return s_random->stream.Unit(); }

float Random(float min, float max) { return min + (max - min) * Random(); }

int GetRandomArrayIndex(int arraySize, int avoidIndex) {
    AppLog::Assert(arraySize > 0, "GetRandomArrayIndex: invalid size");
    const int index = RandomInt(0, arraySize - 1);
    return index == avoidIndex ? (index + 1) % arraySize : index;
}

int GetRandomArrayInt(std::span<const int> array) { return array[GetRandomArrayIndex(static_cast<int>(array.size()))]; }

int WeightedRandom(std::span<const float> weights) {
    float left = std::accumulate(weights.begin(), weights.end(), 0.f) * Random();
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (left < weights[index]) return index;
        left -= weights[index];
    }
    return 0;
}

}  // namespace Pavo::Common
