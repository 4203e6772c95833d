#include "platform/render/gl/Context.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace engine::gl {
namespace {

std::runtime_error Failure() { return std::runtime_error(std::string("No OpenGL ES 3.0 context: ") + SDL_GetError()); }

constexpr const char* kUnseenDrivers[] = {"offscreen", "dummy"};
// A display under heavy load now and then drops a new connection before answering it, and takes the next at once.
constexpr int kDisplayAttempts = 3;

/// Whether video started on a driver that shows nothing although nobody asked for it by name: SDL falls back to one
/// when no display can be reached, and a window on it would open without a word and never be seen.
bool FellBackToUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return std::ranges::find(kUnseenDrivers, driver) != std::end(kUnseenDrivers) &&
           !(asked && std::string_view(asked).find(driver) != std::string_view::npos);
}

std::string DisplayName() {
    const char* display = std::getenv("DISPLAY");
    return display ? display : "";
}

/// Starts video once; false if it came up only on a driver that shows nothing. SDL reads both hints as it starts; the
/// app's process keeps neither once it has.
bool StartVideoOnce(bool visible) {
    // Signals are the host's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!visible) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0) throw Failure();
    if (!visible || !FellBackToUnseenDriver()) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

void StartVideo(bool visible) {
    for (int attempt = 1; !StartVideoOnce(visible); ++attempt) {
        if (attempt == kDisplayAttempts)
            throw std::runtime_error("No window can be shown: no display could be reached (DISPLAY is \"" +
                                     DisplayName() + "\")");
        Log::Warning("The display \"" + DisplayName() + "\" could not be reached; trying again");
    }
}

/// The desktop's graphics driver loses memory each time it is unloaded, and is slow to load again.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& path : libraries) {
        const bool isDriver = path.ends_with("_dri.so") || path.find("/libEGL") != std::string::npos;
        if (isDriver) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// The size in proportion, made smaller if the display has no room for it.
Size FitToDisplay(Size size, int display) {
    constexpr float kShareOfDisplay = 0.92f;
    float scale = 1;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(display, &room) == 0) {
        if (size.height > room.h) scale = kShareOfDisplay * room.h / size.height;
        if (size.width * scale > room.w) scale = kShareOfDisplay * room.w / size.width;
    }
    return {int(size.width * scale), int(size.height * scale)};
}

}  // namespace

Context::Context(bool visible, const std::string& title, Size size) {
    StartVideo(visible);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn into a target of our own, and the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size = visible ? FitToDisplay(size, 0) : Size{1, 1};
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::runtime_error failure = Failure();
        Close();
        throw failure;
    }
    KeepDriverLoaded();
    if (!visible) return;
    SDL_GL_SetSwapInterval(1);
    SDL_DisplayMode display;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display) == 0 && display.refresh_rate > 0) {
        Screen::SetRefreshRate(display.refresh_rate);
    }
}

Context::~Context() { Close(); }

void Context::Close() {
    objects->contextAlive = false;
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Context::windowSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void Context::ResizeWindow(Size size) {
    const Size fitted = FitToDisplay(size, SDL_GetWindowDisplayIndex(window));
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Context::SwapBuffers() { SDL_GL_SwapWindow(window); }

void Context::LetGoOfDeleted() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glUseProgram(0);
    // Without a program a draw has no result, and with rasterizing off it touches no pixel; but the driver takes up
    // the new bindings for it, and drops the old ones once it has finished.
    glEnable(GL_RASTERIZER_DISCARD);
    glDrawArrays(GL_POINTS, 0, 1);
    glDisable(GL_RASTERIZER_DISCARD);
    glFinish();
}

}  // namespace engine::gl
