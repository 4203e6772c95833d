/*
 * Gathers small helpers for text, dates and XML. The day tests reduce moments to local calendar
 * days through `LocalDayOf`, and those about today and yesterday measure from the engine's current
 * date. `CreateXml` reports empty or malformed text as an empty result, and logs it only if asked.
 */
#include "frameworks/qzv/HelperFunctions.h"

#include <ctime>

#include "container/Debug.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace QZV::HelperFunctions {
namespace {

std::chrono::sys_days LocalDayOf(DateTime moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm` counts years from 1900 and months from 0, hence the two offsets.
    return std::chrono::year{1900 + local.tm_year} / (local.tm_mon + 1) / local.tm_mday;
}

}  // namespace

std::string ConvertFloatToTimeString(float seconds) {
    // Through whole milliseconds, as the float nearest to 0.29 lies just below it.
    const std::int64_t hundredths = engine::Math::ToInt64(std::round(std::max(seconds, 0.f) * 1000.0)) / 10;
    // 75.5 seconds are 7550 hundredths, which give 1, 15 and 50, so "01:15.50". Minutes do not
    // roll over into hours: 3600 seconds read "60:00.00".
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

std::string FloatToString(float value) { return engine::Strings::Of(value); }

float ParseFloat(std::string_view text, float fallback) { return engine::Strings::ToFloat(text).value_or(fallback); }

bool IsSameDay(DateTime first, DateTime second) { return LocalDayOf(first) == LocalDayOf(second); }

bool IsToday(DateTime date) { return IsSameDay(engine::Time::Date(), date); }

// Calendar days are subtracted, not hours: at 00:01, a moment two minutes earlier is already
// yesterday.
bool IsYesterday(DateTime date) { return LocalDayOf(engine::Time::Date()) - LocalDayOf(date) == std::chrono::days{1}; }

std::optional<engine::XmlElement> CreateXml(std::string_view text, bool log) {
    if (text.empty()) {
        if (log) Debug::Log("[HelperFunctions](createXml) No content in string");
        return std::nullopt;
    }
    try {
        return engine::XmlElement::Parse(text);
    } catch (const engine::FormatError& error) {
        // Exceptions of other kinds pass on to the caller.
        if (log) Debug::Log(std::string("[HelperFunctions](createXml) Unable to parse xml, error: ") + error.what());
        return std::nullopt;
    }
}

void LogUnknownMember(const std::type_info& type, std::string_view name) {
    Debug::Log(fmt::format("[QZVUtils](stringToEnum) No enum of type {} named \"{}\"", engine::ContentNameOf(type),
                           engine::Strings::Excerpt(name)));
}

}  // namespace QZV::HelperFunctions
