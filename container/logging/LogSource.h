#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace OrvantContainer {

/// The two events through which one of the container's services reports. Nothing is logged unless a listener, such
/// as the debug console, passes it on.
class LogSource {
public:
    explicit LogSource(std::string prefix) : LogPrefix(std::move(prefix)) {}

    void Info(const std::string& message) const { InfoLog.Raise(LogPrefix + message); }
    void Error(const std::string& message) const { ErrorLog.Raise(LogPrefix + message); }

    const std::string LogPrefix;
    engine::Event<std::string> InfoLog;
    engine::Event<std::string> ErrorLog;
};

}  // namespace OrvantContainer
