#pragma once

#include <map>
#include <string>

namespace checks {

/// What a library can change in the process that embeds it, by name: locales, signals, the working folder and file
/// mask, the environment, the floating-point modes, the standard streams, SDL's subsystems, open descriptors, mapped
/// files and child processes. `ignoredFolder`'s files are left out, as they belong to someone else in the process.
std::map<std::string, std::string> TakeProcessState(const std::string& ignoredFolder);

}  // namespace checks
