#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// The engine's log. Main thread only.
///
///     Log::Error("Level {} has no exit", number);
struct Log {
    static void Write(LogLevel level, std::string_view text);

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// A warning that the switch lets through: what the child's parents or a developer must be able to find again,
    /// such as where a save that could not be used was kept.
    static void Notice(std::string_view text);
    template <class First, class... Rest>
    static void Notice(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Notice(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// The switch that games may turn off; errors, exceptions and notices pass it all the same. The clean-up turns it
    /// on.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    /// Entries of this level and above are printed to the standard error stream, as plain text without the tags that
    /// the engine's text obeys; none if it is empty. `Written` hands on the entry as it was.
    static void SetPrintedLevel(std::optional<LogLevel> level);

    /// Raised for each entry, except those that its own handlers write. It lasts for the whole run.
    static Event<const LogEntry&>& Written();
};

}  // namespace engine
