#include "module/Module.h"

#include <chrono>
#include <random>

#include "container/AssetBundleManagement.h"
#include "container/Platform.h"
#include "module/BuiltInScenes.h"
#include "module/EngineTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bridge/Bridge.h"
#include "platform/bridge/HostMessages.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/storage/StoredSettings.h"

namespace orvant {
namespace {

using Clock = std::chrono::steady_clock;
using engine::InputEvent;
using OrvantContainer::GameLoader;

constexpr double kReplayFrameSeconds = 1.0 / 60;

engine::EngineSettings SettingsFor(const ModuleOptions& options) {
    engine::EngineSettings settings{
        .dataFolder = options.dataFolder,
        .cacheFolder = std::filesystem::path(options.cacheFolder) / "bundles",
        .temporaryFolder = std::filesystem::path(options.cacheFolder) / "temporary",
        .streamingAssetsFolder = options.streamingAssetsFolder,
        .galleryFolder = options.galleryFolder,
        .screenWidth = options.width,
        .screenHeight = options.height,
        .hasWindow = options.hasWindow,
        .usesRealDevices = options.hasWindow && !options.replaySeed,
        .hasVirtualClock = options.replaySeed.has_value(),
        .seed = options.replaySeed ? *options.replaySeed : std::random_device()(),
    };
    // The cache's folders are deleted at will, so it must never be the working directory by mistake.
    if (options.dataFolder.empty() || options.cacheFolder.empty()) {
        throw std::invalid_argument("Orvant needs a data folder and a cache folder");
    }
    for (const auto& folder :
         {settings.dataFolder, settings.cacheFolder, settings.temporaryFolder, settings.galleryFolder}) {
        if (!folder.empty()) std::filesystem::create_directories(folder);
    }
    return settings;
}

/// Hands the host the loader's errors, after those of the bundle service that led to them.
class LaunchErrors final : public engine::Object {
public:
    LaunchErrors(const Module& module, GameLoader& loader) : module(module), loader(loader) {
        OrvantContainer::AppPlatform::Platform::PlatformInited().Add(this, [this] { causes.clear(); });
        OrvantContainer::AssetBundles::AssetBundleManagement::Logs().ErrorLog.Add(this, &LaunchErrors::KeepCause);
        GameLoader::Logs().ErrorLog.Add(this, &LaunchErrors::Report);
    }

private:
    void KeepCause(const std::string& error) {
        if (loader->IsLaunching()) causes.push_back(error);
    }

    void Report(const std::string& error) {
        causes.push_back(error);
        for (const std::string& line : std::exchange(causes, {})) {
            if (module.onLaunchError) module.onLaunchError(line);
        }
    }

    const Module& module;
    engine::Ref<GameLoader> loader;
    std::vector<std::string> causes;
};

}  // namespace

class Module::Runtime {
public:
    Runtime(Module& module, engine::HostBridge& host, const ModuleOptions& options)
        : engine(SettingsFor(options)), messages(engine::Use<engine::HostMessages>()) {
        engine::Bridge::Connect(host);
        engine::TypeRegistry& types = engine::Use<engine::TypeRegistry>();
        RegisterEngineTypes(types);
        // The start needs none of the games' types: they are added before the first launch reads its game.
        for (const RegisterGame registerGame : options.games) types.Defer(registerGame);

        loader = StartBuiltInScenes();
        launchErrors = engine::MakeOwned<LaunchErrors>(module, *loader);
        engine::Application::QuitRequested().Add(
            *loader, [&module] { module.onQuitRequested ? module.onQuitRequested() : module.SendMessage("ExitGame"); });
    }

    double TakeElapsedSeconds() {
        if (engine::Application::Settings().hasVirtualClock) return kReplayFrameSeconds;
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<double>(now - std::exchange(lastStep, now)).count();
    }

    engine::Engine engine;
    engine::HostMessages& messages;  ///< Kept, as other threads must not look up services.
    engine::Ref<GameLoader> loader;
    engine::Owned<LaunchErrors> launchErrors;
    Clock::time_point lastStep = Clock::now();
    bool isPaused = false;
};

Module::Module(engine::HostBridge& host, ModuleOptions options)
    : runtime(std::make_unique<Runtime>(*this, host, options)) {}

Module::~Module() {
    runtime->engine.NotifyQuit();
    engine::Application::QuitRequested().Clear();  // A game may still ask to quit while it is being destroyed.
}

void Module::SendMessage(std::string method, std::optional<std::string> argument) {
    runtime->messages.Post({GameLoader::kObjectName, std::move(method), std::move(argument)});
}

void Module::Step() {
    // A game that does not run in the background stands still, and takes no time, until Resume().
    if (runtime->isPaused && !engine::Application::RunsInBackground()) return;
    runtime->engine.Step(runtime->TakeElapsedSeconds());
}

bool Module::IsIdle() const { return runtime->loader && runtime->loader->IsIdle() && runtime->messages.IsEmpty(); }

bool Module::IsLaunching() const { return runtime->loader && runtime->loader->IsLaunching(); }

void Module::Touch(int finger, TouchAction action, float x, float y) {
    using enum InputEvent::Kind;
    constexpr std::array kKinds{FingerDown, FingerMove, FingerUp, FingerCancel};
    SendInput({.kind = kKinds.at(std::size_t(action)), .id = finger, .x = x, .y = y});
}

void Module::TypeText(const std::string& text) { SendInput({.kind = InputEvent::Kind::Text, .text = text}); }

void Module::SendInput(const InputEvent& event) { engine::Input::Post(event); }

void Module::Resize(int width, int height) { engine::Screen::Resize(width, height); }

void Module::Pause() {
    if (std::exchange(runtime->isPaused, true)) return;
    SendInput({.kind = InputEvent::Kind::FocusLost});
    runtime->engine.NotifyFocus(false);
    runtime->engine.NotifyPause(true);
    engine::Use<engine::AudioSystem>().SetSuspended(true);
    engine::StoredSettings::Flush();  // The system may end a paused app without another word.
}

void Module::Resume() {
    if (!std::exchange(runtime->isPaused, false)) return;
    runtime->lastStep = Clock::now();
    engine::Use<engine::AudioSystem>().SetSuspended(false);
    runtime->engine.NotifyPause(false);
    runtime->engine.NotifyFocus(true);
}

}  // namespace orvant
