#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bridge/HostBridge.h"

namespace engine {
class TypeRegistry;
struct InputEvent;
}  // namespace engine

namespace orvant {

/// Adds one game's types to the registry.
using RegisterGame = void (*)(engine::TypeRegistry&);

struct ModuleOptions {
    std::string dataFolder;             ///< Saves and stored settings. Made when missing, like the next two.
    std::string cacheFolder;            ///< Downloaded bundles.
    std::string galleryFolder;          ///< Photos and videos that games save.
    std::string streamingAssetsFolder;  ///< Files shipped inside the app. May be empty.
    int width = 1280;                   ///< Of the drawing surface, in pixels.
    int height = 720;
    std::vector<RegisterGame> games;  ///< Usually AllGames(). They run when the first launch begins, not at start.

    /// Opens a window, and the real sound card and devices. Without one, nothing is drawn unless its pixels are read.
    bool hasWindow = false;
    /// With a seed the run repeats exactly: each Step() is 1/60 s, the date is fixed, and every device is simulated.
    std::optional<std::uint32_t> replaySeed;
};

enum class TouchAction { Down, Move, Up, Cancel };

/// The library as a host app sees it. One may exist at a time, and all calls come from the thread that made it,
/// except SendMessage(). No call lets a game's exception out.
///
///     orvant::Module module(host, {.dataFolder = data, .cacheFolder = cache, .games = orvant::AllGames()});
///     while (running) module.Step();                                   // the host hears "gameLoaderReady"
///     module.SendMessage("StartGame", "https://example.com/bricks/");  // ... and later "firstSceneLoaded"
///     module.SendMessage("ExitGame");
class Module {
public:
    /// `host` must outlive the module.
    Module(engine::HostBridge& host, ModuleOptions options);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// Queues a message for the container; it is delivered at the start of the next frame. Safe from any thread.
    void SendMessage(std::string method, std::optional<std::string> argument = std::nullopt);

    /// Runs one frame, and shows it if there is a window.
    void Step();
    /// Whether the module is ready and no game is launching, running or being cleaned up, so that "StartGame" works.
    bool IsIdle() const;
    /// Whether a launch is on its way to the game's main scene.
    bool IsLaunching() const;

    /// Positions are in pixels from the surface's bottom-left corner.
    void Touch(int finger, TouchAction action, float x, float y);
    /// Text from a keyboard, in UTF-8.
    void TypeText(const std::string& text);
    /// Anything else that the user does: keys, the mouse.
    void SendInput(const engine::InputEvent& event);
    void Resize(int width, int height);

    /// The app went to the background, or came back. Games save and fall silent on a pause.
    void Pause();
    void Resume();

    /// Told why a launch stopped, once for each error line. The module is then ready for "ExitGame" or another launch.
    std::function<void(const std::string& error)> onLaunchError;
    /// A game asked to quit. When this is not set, the module exits the game by itself.
    std::function<void()> onQuitRequested;

private:
    class Runtime;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace orvant
