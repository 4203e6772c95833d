#pragma once

#include <stdexcept>
#include <string_view>

namespace Pavo {

/// Thrown by a failed `Assert`. The engine's guard logs it and goes on with the frame.
class AssertionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The log of the framework and its games; reached as `SApplication::Warn(...)`. Each line gets its level as a prefix.
struct AppLog {
    static void Info(std::string_view log);
    static void Log(std::string_view log);
    static void Warn(std::string_view log);
    static void Error(std::string_view log);
    static void Fatal(std::string_view log);
    static void WarnIf(bool condition, std::string_view log);
    static void ErrorIf(bool condition, std::string_view log);
    /// Unless `condition` holds, logs the message as fatal and throws `AssertionFailure`.
    static void Assert(bool condition, std::string_view message);
};

}  // namespace Pavo
