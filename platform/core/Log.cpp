#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Markup.h"

namespace engine {
namespace {

struct LogState {
    Event<const LogEntry&> written;
    std::optional<LogLevel> printedLevel = LogLevel::Warning;
    bool isEnabled = true;
    bool isRaising = false;
};

/// Lasts for the whole run: there is something to log before the first engine and after the last.
LogState& State() {
    static auto& state = *new LogState;
    return state;
}

void Print(LogLevel level, std::string_view text) {
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    // Colour tags are for the on-screen console, which draws them; a terminal would show them as they are.
    const std::string plain = WithoutMarkup(text);
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(plain.size()), plain.data());
}

void Emit(LogLevel level, std::string_view text, bool passesSwitch) {
    LogState& state = State();
    if (!state.isEnabled && !passesSwitch && level < LogLevel::Error) return;
    if (state.printedLevel && level >= *state.printedLevel) Print(level, text);
    if (std::exchange(state.isRaising, true)) return;
    state.written.Raise({level, std::string(text)});
    state.isRaising = false;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) { Emit(level, text, false); }
void Log::Notice(std::string_view text) { Emit(LogLevel::Warning, text, true); }

bool Log::IsEnabled() { return State().isEnabled; }
void Log::SetEnabled(bool enabled) { State().isEnabled = enabled; }
void Log::SetPrintedLevel(std::optional<LogLevel> level) { State().printedLevel = level; }
Event<const LogEntry&>& Log::Written() { return State().written; }

}  // namespace engine
