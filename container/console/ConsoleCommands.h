#pragma once

#include <string>

namespace OrvantContainer {

class DebugConsole;

/// Runs a command, which answers in the log. `argument` is empty when there is none.
/// Returns false when no command has that name.
bool RunConsoleCommand(DebugConsole& console, const std::string& name, const std::string& argument);

}  // namespace OrvantContainer
