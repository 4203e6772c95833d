/*
 * Reads request text into a `Parsed` record, checks it, and builds live requests from stored
 * records. Text is cut at the keyword, its names are looked up in the tables below, and
 * `CheckParameter` then judges the parameter by request type. `CreateRequest` starts from a stored
 * record instead, so it parses the parameter again through `ParseLoopType`, `ParseInt` or
 * `ParseFloat`. Bad text comes back as messages in `Parsed`; a bad record gives a log entry and a
 * null pointer.
 */
#include "games/dj/requests/AudienceRequestFactory.h"

#include <array>
#include <cctype>
#include <charconv>
#include <span>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Dj::AudienceRequestFactory {
namespace {

// The position of a name is cast straight to its enum value, so each of these tables must keep the
// order of its enum: "HOLTA" at index 2 is `CharacterEnum::HOLTA`.
constexpr std::array<std::string_view, 9> kCharacters{"ZELLA", "FARLO", "HOLTA", "KELBY", "TRISS",
                                                      "VIKRO", "NEELA", "TEJUL", "PRISCA"};
constexpr std::array<std::string_view, 6> kRequestTypes{"PlayLoopType", "NumLoops", "CueLoops",
                                                        "PlaySample",   "AudioFX",  "StopLoopType"};
constexpr std::array<std::string_view, 10> kLoopTypes{"DRUMS", "VOCALS", "BASS",    "HIT",   "PERC",
                                                      "LEAD",  "SYNTH",  "STRINGS", "SITAR", "LOOP"};

// The cast matters: `std::isspace` is undefined for a negative `char`, which a byte of non-ASCII
// text can be.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Ranges of different length are unequal, so a shortened name does not match: "bass" finds "BASS",
// but "bas" does not.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

int IndexOfName(std::span<const std::string_view> names, std::string_view text) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameIgnoringCase(names[i], text)) return static_cast<int>(i);
    return -1;
}

std::string Lines(std::span<const std::string_view> names) {
    std::string lines;
    for (std::string_view name : names) (lines += name) += '\n';
    return lines;
}

// `std::from_chars` accepts a minus sign but no plus, so one leading plus is dropped here. A lone
// "+" is kept and then fails as a number.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    return text;
}

/// A whole number of any sign, or none.
std::optional<long long> WholeNumber(std::string_view text) {
    text = WithoutPlus(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `std::from_chars` stops quietly at the first character it cannot use, so the end must be
    // compared too: "3x" and "3 " are both refused. A value too large for `long long` arrives as
    // an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> Number(std::string_view text) {
    text = WithoutPlus(text);
    double value = 0;
    // With the fixed format an exponent is not read: "1e3" stops after the 1 and is refused by the
    // end check below.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Fields read before the error are kept, so a caller can still see which character and type were
// recognised.
Parsed Failure(Parsed parsed, std::string errorShort, std::string errorLong) {
    parsed.valid = false;
    parsed.errorShort = std::move(errorShort);
    parsed.errorLong = std::move(errorLong);
    return parsed;
}

// `requestType` must already be a valid index; `ParseRequestData` returns earlier when it is -1.
Parsed CheckParameter(Parsed parsed, std::string_view typeToken) {
    // This refers into `parsed`, so the failures below pass `parsed` as a copy. Moving it could
    // empty the text while the messages are still being built from it.
    const std::string& param = parsed.requestParams;
    switch (static_cast<RequestTypeEnum>(parsed.requestType)) {
        case RequestTypeEnum::PlayLoopType:
        case RequestTypeEnum::StopLoopType:
            if (!ParseLoopType(param))
                return Failure(parsed, "Loop type not valid: " + param,
                               "Loop types: " + GetEnumValuesString<AudioLoopType>());
            break;
        case RequestTypeEnum::NumLoops:
        case RequestTypeEnum::CueLoops: {
            const std::optional<long long> count = WholeNumber(param);
            // Two different messages come from here: "3000000000" does not fit 32 bits and is
            // reported as not a number, while "-2" fits and fails the next check.
            if (!count || *count > INT32_MAX || *count < INT32_MIN)
                return Failure(parsed, "Request parameter should be a number: " + param, "");
            if (*count <= 0) return Failure(parsed, "Loop number should be greater than 0: " + param, "");
            break;
        }
        case RequestTypeEnum::AudioFX: {
            const std::optional<double> seconds = Number(param);
            if (!seconds) return Failure(parsed, "Request parameter should be a number: " + param, "");
            // The negated comparison also refuses NaN, for which `<= 0` would be false.
            if (!(*seconds > 0))
                return Failure(parsed, "Effect time should be greater than 0: " + engine::Strings::Excerpt(param), "");
            break;
        }
        // The type has a name in the table, so it is recognised first and refused only here,
        // whatever its parameter.
        case RequestTypeEnum::PlaySample: {
            const std::string message = "Request type is not supported yet: " + engine::Strings::Excerpt(typeToken);
            return Failure(parsed, message, message);
        }
    }
    parsed.valid = true;
    return parsed;
}

}  // namespace

template <>
std::string GetEnumValuesString<CharacterEnum>() {
    return Lines(kCharacters);
}
template <>
std::string GetEnumValuesString<RequestTypeEnum>() {
    return Lines(kRequestTypes);
}
template <>
std::string GetEnumValuesString<AudioLoopType>() {
    return Lines(kLoopTypes);
}
// Throws `std::out_of_range` for a value outside the table, unlike the request-type overload,
// which has a fallback name.
std::string_view NameOf(AudioLoopType type) { return kLoopTypes.at(static_cast<std::size_t>(type)); }

// Used in log messages about records, whose type may be any number. A negative value becomes a
// huge index and also ends up as "Unknown".
std::string_view NameOf(RequestTypeEnum type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kRequestTypes.size() ? kRequestTypes[index] : std::string_view("Unknown");
}

// Case is ignored but surrounding space is not trimmed, so " BASS" in a stored record is refused.
std::optional<AudioLoopType> ParseLoopType(std::string_view text) {
    const int index = IndexOfName(kLoopTypes, text);
    if (index < 0) return std::nullopt;
    return static_cast<AudioLoopType>(index);
}

// Accepts the same range as the count check in `CheckParameter`, so a count that passes validation
// also yields a request.
std::optional<int> ParseInt(std::string_view text) {
    const std::optional<long long> value = WholeNumber(text);
    if (!value || *value <= 0 || *value > INT32_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<double> value = Number(text);
    if (!value || !(*value > 0)) return std::nullopt;
    return static_cast<float>(*value);
}

// For "zella REQ NumLoops 3" the keyword is found at 6, the name is "zella" (character 0), the
// type token runs from 10 to 18 (type 1), and the parameter is "3".
Parsed ParseRequestData(std::string_view text) {
    Parsed parsed;
    if (Trim(text).empty()) return Failure(parsed, "Request data is null or empty", std::string(RequestFormat));
    // The lowered copy serves only to find the keyword. It changes byte by byte and keeps the
    // length, so positions in it hold for `text`, whose own spelling goes into the messages.
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The first occurrence counts, and no space is needed around it: "ZELLAREQNumLoops 3" reads
    // the same. A character name containing these three letters would be cut in two.
    const std::size_t keyword = lower.find("req");
    if (keyword == std::string::npos) return Failure(parsed, "keyword REQ not found", std::string(RequestFormat));

    const std::string_view name = Trim(text.substr(0, keyword));
    parsed.character = IndexOfName(kCharacters, name);
    if (parsed.character < 0)
        return Failure(parsed, "Character name not valid: " + std::string(name),
                       "Character names: " + GetEnumValuesString<CharacterEnum>());

    // Skips the three letters of the keyword and the space after it.
    std::size_t typeStart = keyword + 3;
    while (typeStart < text.size() && IsSpace(text[typeStart])) ++typeStart;
    if (typeStart >= text.size()) return Failure(parsed, "Request type start not found", std::string(RequestFormat));
    std::size_t typeEnd = typeStart;
    while (typeEnd < text.size() && !IsSpace(text[typeEnd])) ++typeEnd;
    const std::string_view typeToken = text.substr(typeStart, typeEnd - typeStart);
    parsed.requestType = IndexOfName(kRequestTypes, typeToken);
    if (parsed.requestType < 0)
        return Failure(parsed, "Request type not valid: " + std::string(typeToken),
                       "Request types: " + GetEnumValuesString<RequestTypeEnum>());

    // When the text ends with the type, `typeEnd` equals its size and the parameter is empty,
    // which `CheckParameter` refuses for each type.
    parsed.requestParams = std::string(Trim(text.substr(typeEnd)));
    // `typeToken` views the caller's text and not `parsed`, so it outlives the move.
    return CheckParameter(std::move(parsed), typeToken);
}

// Both strings are overwritten on each call, so a valid request clears messages left from an
// earlier one.
bool ValidateRequest(std::string_view text, std::string& errorShort, std::string& errorLong) {
    Parsed parsed = ParseRequestData(text);
    errorShort = std::move(parsed.errorShort);
    errorLong = std::move(parsed.errorLong);
    return parsed.valid;
}

// The request keeps its own copy of `data`. A parameter that does not parse leaves `request` null,
// and the check after the switch reports it for all types.
std::unique_ptr<IAudienceRequest> CreateRequest(const AudienceRequestData& data) {
    const RequestTypeEnum type = data.requestType;
    const std::string& param = data.requestParams;
    std::unique_ptr<IAudienceRequest> request;
    switch (type) {
        case RequestTypeEnum::PlayLoopType:
            if (const auto loopType = ParseLoopType(param))
                request = std::make_unique<Request_PlayLoopType>(data, *loopType);
            break;
        case RequestTypeEnum::StopLoopType:
            if (const auto loopType = ParseLoopType(param))
                request = std::make_unique<Request_StopLoopType>(data, *loopType);
            break;
        case RequestTypeEnum::NumLoops:
            if (const auto count = ParseInt(param)) request = std::make_unique<Request_NumLoops>(data, *count);
            break;
        case RequestTypeEnum::CueLoops:
            if (const auto count = ParseInt(param)) request = std::make_unique<Request_CueLoops>(data, *count);
            break;
        case RequestTypeEnum::AudioFX:
            if (const auto seconds = ParseFloat(param)) request = std::make_unique<Request_AudioEffect>(data, *seconds);
            break;
        // Takes `PlaySample` and values outside the enum; returning here avoids a second log entry
        // below.
        default: engine::Log::Error("No implementation for request type: {}", NameOf(type)); return nullptr;
    }
    if (!request)
        engine::Log::Error("Failed to create request of type {} with parameter data {}", NameOf(type),
                           engine::Strings::Excerpt(param));
    return request;
}

}  // namespace Dj::AudienceRequestFactory
