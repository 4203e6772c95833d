#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "games/dj/requests/AudienceRequest.h"

namespace Dj {

/// Turns a level's request records into live requests, and reads and checks the textual form that levels are
/// written in: a character, the keyword REQ, a request type and its parameter.
namespace AudienceRequestFactory {

inline constexpr std::string_view RequestFormat = "Request format: {Character} REQ {RequestType} [Request Parameters]";

struct Parsed {
    bool valid = false;
    std::string errorShort, errorLong;
    int character = -1;    ///< A `CharacterEnum`, or -1.
    int requestType = -1;  ///< A `RequestTypeEnum`, or -1.
    std::string requestParams;
};

/// No request, and an error in the log, for a record that cannot become one.
std::unique_ptr<IAudienceRequest> CreateRequest(const AudienceRequestData& data);
Parsed ParseRequestData(std::string_view text);
/// The verdict and messages of `ParseRequestData`.
bool ValidateRequest(std::string_view text, std::string& errorShort, std::string& errorLong);

std::optional<AudioLoopType> ParseLoopType(std::string_view text);
/// A 32-bit whole number above 0.
std::optional<int> ParseInt(std::string_view text);
/// A number above 0, with a full stop for the decimal point.
std::optional<float> ParseFloat(std::string_view text);

/// Each member name of `Enum` in value order, each followed by a new line. Known for `CharacterEnum`,
/// `RequestTypeEnum` and `AudioLoopType`.
template <class Enum>
std::string GetEnumValuesString();
template <>
std::string GetEnumValuesString<CharacterEnum>();
template <>
std::string GetEnumValuesString<RequestTypeEnum>();
template <>
std::string GetEnumValuesString<AudioLoopType>();
std::string_view NameOf(RequestTypeEnum type);
std::string_view NameOf(AudioLoopType type);

}  // namespace AudienceRequestFactory
}  // namespace Dj
