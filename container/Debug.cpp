/*
 * Each logging function picks a console colour and a log kind and passes them to a shared helper,
 * which sends the line to the console, then to the host, then to the engine's log. Assertions take
 * the shorter helper and stop after the host.
 */
#include "container/Debug.h"

#include "container/Platform.h"
#include "container/console/Console.h"

namespace {

using engine::LogLevel;
using OrvantContainer::Console;
using OrvantContainer::AppPlatform::Platform;
using LogColor = Console::LogColor;

void Show(LogColor color, std::string_view message, int level) {
    Console::UpdateLogList(color, message);
    Platform::SendLogToNative(level, message);
}

// Only the engine's log gets the object's path: "No clip" with an object at "Map/Star" becomes "No
// clip (Map/Star)" there, while console and host get "No clip". The message is a format argument,
// not the format, so braces in it are printed as they stand.
void Write(LogColor color, LogLevel kind, std::string_view message, int level, const engine::Object* context = {}) {
    Show(color, message, level);
    engine::Log::Write(kind, context ? fmt::format("{} ({})", message, context->Path()) : std::string(message));
}

}  // namespace

void Debug::Log(std::string_view message, int level) { Write(LogColor::white, LogLevel::Info, message, level); }

void Debug::Log(std::string_view message, const engine::Object& context, int level) {
    Write(LogColor::white, LogLevel::Info, message, level, &context);
}

void Debug::LogWarning(std::string_view message, int level) {
    Write(LogColor::yellow, LogLevel::Warning, message, level);
}

void Debug::LogWarning(std::string_view message, const engine::Object& context, int level) {
    Write(LogColor::yellow, LogLevel::Warning, message, level, &context);
}

// Orange keeps errors apart from exceptions, which are red on the console.
void Debug::LogError(std::string_view message, int level) { Write(LogColor::orange, LogLevel::Error, message, level); }

void Debug::LogError(std::string_view message, const engine::Object& context, int level) {
    Write(LogColor::orange, LogLevel::Error, message, level, &context);
}

void Debug::LogException(const std::exception& exception, int level) {
    Write(LogColor::red, LogLevel::Exception, exception.what(), level);
}

void Debug::LogException(const std::exception& exception, const engine::Object& context, int level) {
    Write(LogColor::red, LogLevel::Exception, exception.what(), level, &context);
}

void Debug::LogAssertion(std::string_view message, int level) { Show(LogColor::gray, message, level); }
