#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace OrvantContainer {

/// The debug console's log list. It takes entries only while the console is on, and keeps them for the whole run.
/// Exceptions that reach the engine's log add themselves.
struct Console {
    /// The names are those of the rich-text colours.
    enum class LogColor { gray, orange, yellow, white, red };

    /// Appends an entry. Past the capacity it pushes out one old entry, never more.
    static void UpdateLogList(LogColor color, std::string_view message);
    static void ClearConsole();

    /// Rich texts, the oldest first.
    static const std::deque<std::string>& LogList();
    static void SetMaxLogCount(int count);
};

}  // namespace OrvantContainer
