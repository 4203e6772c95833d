#include "testing/checks/ProcessState.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>

#include <cfenv>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <set>
#include <sstream>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

extern "C" {
#include <libavutil/log.h>
}

#include "platform/core/Strings.h"

extern char** environ;

namespace checks {
namespace {

namespace fs = std::filesystem;

/// The line of /proc/self/status that begins with `field`, without it.
std::string StatusOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::string(engine::Strings::Trim(std::string_view(line).substr(field.size())));
    }
    return {};
}

std::string SignalHandlers() {
    std::string handlers;
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action{};
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_DFL) continue;
        const bool takesInfo = action.sa_flags & SA_SIGINFO;
        const void* handler =
            takesInfo ? reinterpret_cast<void*>(action.sa_sigaction) : reinterpret_cast<void*>(action.sa_handler);
        handlers += fmt::format("{} {} {:x}; ", signal, handler, action.sa_flags);
    }
    return handlers;
}

std::string BlockedSignals() {
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    std::string signals;
    for (int signal = 1; signal < NSIG; ++signal) {
        if (sigismember(&blocked, signal) == 1) signals += fmt::format("{} ", signal);
    }
    return signals;
}

std::string Environment() {
    std::set<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace(*variable);
    return engine::Strings::Join(std::vector(variables.begin(), variables.end()), " ");
}

/// The modes only: the flags that arithmetic raises are the thread's own business.
std::string FloatingPoint() {
    std::string modes = fmt::format("rounding {:x}, traps {:x}", std::fegetround(), fegetexcept());
#if defined(__x86_64__)
    constexpr unsigned kDenormalsAreZero = 1u << 6;
    constexpr unsigned kFlushToZero = 1u << 15;
    modes += fmt::format(", flushing {:x}", _mm_getcsr() & (kDenormalsAreZero | kFlushToZero));
#endif
    return modes;
}

/// Those that the engine sets while SDL starts.
std::string SdlHints() {
    std::string hints;
    for (const char* hint : {SDL_HINT_NO_SIGNAL_HANDLERS, SDL_HINT_VIDEODRIVER}) {
        const char* value = SDL_GetHint(hint);
        hints += fmt::format("{} {}; ", hint, value ? value : "(none)");
    }
    return hints;
}

/// The whole process's. It is read only once FFmpeg is loaded, as loading it costs 60 ms and 20 MB: before that, it is
/// the level that FFmpeg starts with.
std::string FfmpegLogLevel() {
    const std::string file = fmt::format("libavutil.so.{}", LIBAVUTIL_VERSION_MAJOR);
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return std::to_string(AV_LOG_INFO);
    const auto level = reinterpret_cast<decltype(&av_log_get_level)>(dlsym(library, "av_log_get_level"))();
    dlclose(library);
    return std::to_string(level);
}

std::string Stream(const std::ostream& stream) {
    return fmt::format("flags {:x}, precision {}, width {}, fill {}, state {:x}, throws {:x}, buffer {}, tied to {}",
                       static_cast<unsigned>(stream.flags()), stream.precision(), stream.width(),
                       static_cast<int>(stream.fill()), static_cast<unsigned>(stream.rdstate()),
                       static_cast<unsigned>(stream.exceptions()), static_cast<const void*>(stream.rdbuf()),
                       static_cast<const void*>(stream.tie()));
}

/// Files by name; sockets, pipes and the kernel's other objects by kind, since their numbers change.
std::string Kind(std::string target) {
    if (const std::size_t number = target.find(":["); number != std::string::npos) target.erase(number);
    return target;
}

/// The sockets whose own end is on `port`, named as their descriptors name them, from the kernel's tables of TCP
/// sockets: a server's, its listener and every connection that it took, whoever has given up the other end.
std::set<std::string> SocketsOn(int port) {
    constexpr int kHexadecimal = 16;
    std::set<std::string> sockets;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        std::ifstream rows(table);
        std::string row;
        std::getline(rows, row);  // The headings.
        while (std::getline(rows, row)) {
            // Slot, own address and port, the other's, state, queues, timer, retransmits, user, time-out, inode.
            std::istringstream fields(row);
            std::string slot, own, other, state, queues, timer, retransmits, user, timeout, inode;
            fields >> slot >> own >> other >> state >> queues >> timer >> retransmits >> user >> timeout >> inode;
            const std::size_t colon = own.rfind(':');
            if (colon == std::string::npos) continue;
            if (std::strtol(own.c_str() + colon + 1, nullptr, kHexadecimal) == port)
                sockets.insert("socket:[" + inode + "]");
        }
    }
    return sockets;
}

bool IsIn(std::string_view file, std::string_view folder) { return !folder.empty() && file.starts_with(folder); }

std::set<std::string> DescriptorNumbers() {
    std::set<std::string> numbers;
    std::error_code unreadable;
    for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd", unreadable)) {
        numbers.insert(descriptor.path().filename());
    }
    return numbers;
}

/// What the process was started with, such as the test runner's own log, which the runner may rename at any time: a
/// descriptor that the process neither opened nor may close. Taken as the program loads.
const std::set<std::string> kStartedWith = DescriptorNumbers();

std::string OpenDescriptors(const Outsider& outsider) {
    const std::set<std::string> itsSockets = SocketsOn(outsider.port);
    std::map<std::string, int> counts;
    for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd")) {
        std::error_code closedMeanwhile;
        const std::string target = fs::read_symlink(descriptor, closedMeanwhile);
        if (closedMeanwhile || IsIn(target, outsider.folder) || itsSockets.contains(target)) continue;
        ++counts[kStartedWith.contains(descriptor.path().filename()) ? "started with" : Kind(target)];
    }
    std::string descriptors;
    for (const auto& [kind, count] : counts) descriptors += fmt::format("{} x{}; ", kind, count);
    return descriptors;
}

/// Libraries are loaded on first use and stay for the whole run, as the graphics driver and the video decoders do.
bool IsLibrary(const fs::path& file) {
    const std::string name = file.filename();
    return name.ends_with(".so") || name.find(".so.") != std::string::npos;
}

std::string MappedFiles(const std::string& ignoredFolder) {
    std::set<std::string> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // Address, permissions, offset, device, inode, then the file, if there is one.
        const std::size_t start = line.find('/');
        if (start == std::string::npos) continue;
        std::string file = line.substr(start);
        if (!IsLibrary(file) && !IsIn(file, ignoredFolder)) files.insert(std::move(file));
    }
    return engine::Strings::Join(std::vector(files.begin(), files.end()), " ");
}

std::string NameOf(const fs::path& thread) {
    std::string name;
    std::getline(std::ifstream(thread / "comm"), name);
    return name;
}

/// By name, and how many of each. A thread takes the name of the one that starts it unless it names itself, as the
/// libraries' threads do. The loopback server, which is in this process too, names its own.
std::string Threads() {
    std::map<std::string, int> counts;
    for (const fs::directory_entry& thread : fs::directory_iterator("/proc/self/task")) {
        // A pool numbers its threads: "worker-0", "worker-1".
        std::string name = NameOf(thread);
        name.erase(name.find_last_not_of("-0123456789") + 1);
        ++counts[name];
    }
    counts.erase("loopback");
    // The graphics driver writes the shaders that it compiles to its disk cache from a thread of its own, which its
    // first write starts, whenever in the run that comes, and which stays to the end.
    std::erase_if(counts, [](const auto& entry) { return entry.first.ends_with(":disk$"); });
    std::string threads;
    for (const auto& [name, count] : counts) threads += fmt::format("{} x{} ", name, count);
    return threads;
}

std::string ChildProcesses() {
    std::string children;
    for (const fs::directory_entry& thread : fs::directory_iterator("/proc/self/task")) {
        std::ifstream list(thread.path() / "children");
        for (std::string child; list >> child;) {
            std::string name;
            std::getline(std::ifstream("/proc/" + child + "/comm"), name);
            children += name + " ";
        }
    }
    return children;
}

}  // namespace

std::map<std::string, std::string> TakeProcessState(const Outsider& outsider) {
    return {{"C locale", std::setlocale(LC_ALL, nullptr)},
            {"C++ locale", std::locale().name()},
            {"signal handlers", SignalHandlers()},
            {"blocked signals", BlockedSignals()},
            {"working folder", fs::current_path()},
            {"file mask", StatusOf("Umask:")},
            {"environment", Environment()},
            {"floating point", FloatingPoint()},
            {"standard output", Stream(std::cout)},
            {"standard error", Stream(std::cerr)},
            {"standard log", Stream(std::clog)},
            {"SDL subsystems", fmt::format("{:x}", SDL_WasInit(SDL_INIT_EVERYTHING))},
            {"SDL hints", SdlHints()},
            {"FFmpeg's log level", FfmpegLogLevel()},
            {"threads", Threads()},
            {"open descriptors", OpenDescriptors(outsider)},
            {"mapped files", MappedFiles(outsider.folder)},
            {"child processes", ChildProcesses()}};
}

}  // namespace checks
