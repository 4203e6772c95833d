#pragma once

#include <map>
#include <string>

namespace checks {

/// Someone else in the process, whose files and sockets are left out: the files of a folder and the sockets on a port.
struct Outsider {
    std::string folder;
    int port = 0;
};

/// What a library can change in the process that embeds it, by name: locales, signals, the working folder and file
/// mask, the environment, the floating-point modes, the standard streams, SDL's subsystems and hints, FFmpeg's log
/// level, threads, open descriptors, mapped files and child processes.
std::map<std::string, std::string> TakeProcessState(const Outsider& outsider = {});

}  // namespace checks
