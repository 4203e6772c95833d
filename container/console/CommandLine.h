#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace OrvantContainer {

class DebugConsole;

/// The console's input line with its history. A line is a command's name and at most one argument.
class CommandLine {
public:
    explicit CommandLine(engine::Ref<DebugConsole> console) : console(console) {}

    /// Empties the line and runs what it held.
    void Execute();
    /// Shows another line of the history: +1 for the next newer, -1 for the next older.
    void Recall(int step);

    std::string ConsoleInput;

private:
    engine::Ref<DebugConsole> console;
    std::vector<std::string> ConsoleInputHistory;
    int ConsoleInputHistoryIndex = 0;
    float historyBlockedUntil = 0;  ///< In game time.
};

}  // namespace OrvantContainer
