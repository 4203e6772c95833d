/*
 * Sets environment variables that steer SDL, OpenGL and network code away from the machine's own
 * devices and proxies, and defines the hooks through which the sanitizers fetch their defaults.
 */
#include "testing/main/Isolation.h"

#include <cstdlib>

// The sanitizers look these up by name.
extern "C" {
[[gnu::visibility("default")]] const char* __asan_default_options() { return "handle_abort=1:print_legend=0"; }
[[gnu::visibility("default")]] const char* __ubsan_default_options() { return "print_stacktrace=1"; }
[[gnu::visibility("default")]] const char* __lsan_default_options() { return "print_suppressions=0"; }
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libfontconfig\nleak:libcairo\nleak:libdbus\n";
}
}

// Call this before anything reads these variables. The last argument, true, replaces values that
// the user's shell has set.
void rig::IsolateFromMachine() {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    setenv("no_proxy", "*", true);
}
