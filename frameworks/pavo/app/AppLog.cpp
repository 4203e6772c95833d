/*
 * Puts a level prefix before each message and hands it to the `Debug` call for that severity;
 * `Assert` alone also throws.
 */
#include "frameworks/pavo/app/AppLog.h"

#include "container/Debug.h"

namespace Pavo {

void AppLog::Info(std::string_view log) { Debug::Log(fmt::format("[INFO] {}", log)); }
void AppLog::Log(std::string_view log) { Debug::Log(fmt::format("[LOG] {}", log)); }
void AppLog::Warn(std::string_view log) { Debug::LogWarning(fmt::format("[WARN] {}", log)); }
void AppLog::Error(std::string_view log) { Debug::LogError(fmt::format("[ERROR] {}", log)); }
void AppLog::Fatal(std::string_view log) { Debug::LogAssertion(fmt::format("[FATAL] {}", log)); }

// The condition only guards the output: the caller has built the text either way.
void AppLog::WarnIf(bool condition, std::string_view log) {
    if (condition) Warn(log);
}

void AppLog::ErrorIf(bool condition, std::string_view log) {
    if (condition) Error(log);
}

void AppLog::Assert(bool condition, std::string_view message) {
    if (condition) return;
    // Logged before the throw, so the message is there even if a caller swallows the exception.
    Fatal(message);
    throw AssertionFailure(std::string(message));
}

}  // namespace Pavo
