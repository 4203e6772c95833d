#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>
#include <fmt/ranges.h>

#include <csignal>
#include <thread>

#include "module/games/AllGames.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kHeadlessFrames = 120;
constexpr int kHighestFrameRate = 120;  // For displays that do not make us wait.
constexpr const char* kPickerNotice = "Choose a game. Escape comes back here, and here it quits.";

fs::path UserFolder(const char* variable, const char* inHome) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (chosen && *chosen ? fs::path(chosen) : fs::path(home ? home : ".") / inHome) / "orvant";
}

orvant::ModuleOptions ModuleOptionsFor(const Options& options) {
    const bool chosen = !options.dataDir.empty();
    const fs::path root = chosen ? fs::absolute(options.dataDir) : UserFolder("XDG_DATA_HOME", ".local/share");
    orvant::ModuleOptions result{
        .dataFolder = root / "data",
        .cacheFolder = chosen ? root / "cache" : UserFolder("XDG_CACHE_HOME", ".cache"),
        .galleryFolder = root / "gallery",
        .width = options.width,
        .height = options.height,
        .games = orvant::AllGames(),
        .hasWindow = !options.headless,
    };
    if (options.headless) result.replaySeed = 1;
    return result;
}

engine::SdlInput::Window CurrentWindow() {
    engine::SdlInput::Window size;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        SDL_GetWindowSize(window, &size.width, &size.height);
        // The window may show the phone's screen scaled to fit the display: a touch lands on the screen's pixels.
        size.pixelWidth = engine::Screen::Width();
        size.pixelHeight = engine::Screen::Height();
    }
    return size;
}

/// Set when the program is asked to end by a signal, as a session's logout or a terminal's Ctrl+C do. It lasts for
/// the whole run: a signal's handler may touch nothing else.
volatile std::sig_atomic_t endRequested = 0;

extern "C" void RequestEnd(int) { endRequested = 1; }

/// While it lives, a request to end by signal closes the host as closing its window does, so that the game is told
/// that the app quits and keeps what it saves then, instead of the process dying in the middle of a frame.
class EndOnSignal {
public:
    EndOnSignal() : terminate(std::signal(SIGTERM, RequestEnd)), interrupt(std::signal(SIGINT, RequestEnd)) {
        endRequested = 0;
    }
    ~EndOnSignal() {
        std::signal(SIGTERM, terminate);
        std::signal(SIGINT, interrupt);
    }
    EndOnSignal(const EndOnSignal&) = delete;
    EndOnSignal& operator=(const EndOnSignal&) = delete;

private:
    void (*terminate)(int);
    void (*interrupt)(int);
};

void WaitForNextFrame(Clock::time_point frameStart) {
    const int asked = engine::Application::TargetFrameRate();
    const int rate = asked > 0 ? std::min(asked, kHighestFrameRate) : kHighestFrameRate;
    std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / rate));
}

}  // namespace

DesktopHost::DesktopHost(Options chosen, Samples found)
    : options(std::move(chosen)), samples(std::move(found)), module(*this, ModuleOptionsFor(options)) {
    freeDiskBytes = std::int64_t(fs::space(engine::Application::Settings().cacheFolder).available);
    if (options.headless && !options.frames) options.frames = kHeadlessFrames;

    module.onLaunchError = [this](const std::string& error) { OnLaunchError(error); };
    lobby = Lobby::Create();
    lobby->Offer(samples);
    lobby->notice = kPickerNotice;
    lobby->onPicked = [this](const std::string& game) { Launch(game); };
}

int DesktopHost::Run() {
    const EndOnSignal endOnSignal;
    while (!module.IsIdle()) RunFrame();
    if (!options.game.empty()) Launch(options.game);

    for (int played = 0;
         !isClosing && !endRequested && (!options.frames || played < *options.frames || module.IsLaunching());) {
        RunFrame();
        if (!module.IsLaunching()) ++played;
        if (options.headless && !launchErrors.empty()) return EXIT_FAILURE;
    }
    if (!options.screenshot.empty() || !options.picture.empty()) {
        const engine::Bitmap screen = engine::Graphics::ReadScreen();
        if (!options.screenshot.empty())
            engine::Files::WriteBytes(fs::absolute(options.screenshot), screen.EncodePng());
        if (!options.picture.empty())
            engine::Files::WriteBytes(fs::absolute(options.picture), CardPicture(screen).EncodePng());
    }
    return EXIT_SUCCESS;
}

void DesktopHost::RunFrame() {
    const Clock::time_point start = Clock::now();
    if (!options.headless) PumpEvents();
    if (module.IsIdle()) ShowPicker();
    // A headless run keeps a virtual clock: its frames show the same whatever the machine's speed.
    if (options.headless && lobby->page == Lobby::Page::Picker) lobby->AwaitPictures();
    module.Step();
    if (!options.headless) WaitForNextFrame(start);
}

void DesktopHost::ShowPicker() {
    if (lobby->page == Lobby::Page::Picker) return;
    lobby->page = Lobby::Page::Picker;
    // The picker has its own shape, whichever way the last game held the screen.
    landscape = !options.portrait;
    engine::Screen::SetOrientation(landscape ? engine::Orientation::LandscapeLeft : engine::Orientation::Portrait);
}

void DesktopHost::Launch(const std::string& nameOrUrl) {
    launchErrors.clear();
    assetsUrl = samples.UrlOf(nameOrUrl).value();
    landscape = !options.portrait && !samples.IsPortrait(nameOrUrl);
    lobby->page = Lobby::Page::Splash;
    lobby->notice = "Loading " + nameOrUrl + "...";
    module.SendMessage("StartGame", assetsUrl);
}

void DesktopHost::OnLaunchError(const std::string& error) {
    fmt::print(stderr, "orvant: {}\n", error);
    if (launchErrors.empty()) module.SendMessage("ExitGame");  // It may have stopped in the game's splash scene.
    launchErrors += error + "\n";
    lobby->notice = launchErrors;
}

void DesktopHost::OnCall(const orvant::HostCall& call) {
    fmt::print("host: {}{}{}\n", call.method, call.arguments.empty() ? "" : " ", fmt::join(call.arguments, " "));
    std::fflush(stdout);
    if (call.method == "showExitGameDialog") module.SendMessage("ExitGame");  // As if the child had said yes.
    if (call.method == "firstSceneLoaded") {
        lobby->page = Lobby::Page::None;
        lobby->notice = kPickerNotice;
    }
}

void DesktopHost::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            isClosing = true;
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
            OnEscape();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            module.Pause();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED) {
            module.Resume();
        } else {
            for (const engine::InputEvent& each : input.Translate(event, CurrentWindow())) module.SendInput(each);
        }
    }
}

void DesktopHost::OnEscape() {
    if (module.IsIdle()) {
        isClosing = true;  // In the picker, as the back key would leave a phone app's own list.
        return;
    }
    module.SendMessage("ExitGame");
    lobby->notice = kPickerNotice;
}

}  // namespace desktop
