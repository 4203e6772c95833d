#include "container/console/CommandLine.h"

#include <algorithm>

#include "container/Debug.h"
#include "container/console/ConsoleCommands.h"
#include "container/console/DebugConsole.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace OrvantContainer {
namespace {
constexpr float kHistoryPauseSeconds = 0.15f;
}

void CommandLine::Execute() {
    const std::string text = std::exchange(ConsoleInput, "");
    const std::vector<std::string> words = engine::Strings::Split(text, ' ');
    const std::string& command = words.front();
    if (command.empty()) return Debug::Log("Wrong console input command");

    ConsoleInputHistory.push_back(text);
    ConsoleInputHistoryIndex = int(ConsoleInputHistory.size()) - 1;

    const bool hasArgument = words.size() == 2;
    if (hasArgument && words[1].empty()) return Debug::Log("Wrong console input parameter");
    if (RunConsoleCommand(*console, command, hasArgument ? words[1] : "")) return;
    Debug::Log("Console command is not recognized: " + engine::Strings::Excerpt(command));
    ConsoleInput = command;
}

void CommandLine::Recall(int step) {
    if (ConsoleInputHistory.empty() || engine::Time::Now() < historyBlockedUntil) return;
    ConsoleInputHistoryIndex = std::clamp(ConsoleInputHistoryIndex + step, 0, int(ConsoleInputHistory.size()) - 1);
    ConsoleInput = ConsoleInputHistory[ConsoleInputHistoryIndex];
    historyBlockedUntil = engine::Time::Now() + kHistoryPauseSeconds;
}

}  // namespace OrvantContainer
