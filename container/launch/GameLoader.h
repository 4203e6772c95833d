#pragma once

#include <optional>
#include <string>

#include "container/launch/BuildDate.h"
#include "container/launch/ConfigJSON.h"
#include "container/logging/LogSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace OrvantContainer {

class GameLaunch;

/// Runs one game at a time: it takes the host's launch and exit messages, and between games rests in the clean scene.
/// It lives on the container object for the whole run.
class GameLoader final : public engine::Component {
public:
    static constexpr const char* kObjectName = "GameLoader";
    static constexpr const char* kCleanScenePath = "Scenes/Clean";

    static void Describe(engine::Type<GameLoader>& type);

    static LogSource& Logs();
    /// Writes a progress line with the loader's prefix.
    static void Log(const std::string& message);
    static bool IsCleanSceneActive();

    /// Both do nothing until the loader is ready, and replace a launch that is still under way.
    void StartGameWithURL(const std::string& url);
    /// Exits a running game first, and asks the host for the URL.
    void StartGameLoading();
    /// Ends the game, or its launch.
    void ExitGame();
    /// Loads the clean scene, unless it is active or loading already, and then calls `done`.
    void LoadCleanScene(engine::Callback<> done = {});

    void CheckIfReady();
    /// Answers with the message "SetGameURL", inside the call.
    void RequestGameURL(engine::SceneObject& requester);

    bool IsLaunching() const;
    /// Whether it is ready, with no game launching, running or being cleaned up.
    bool IsIdle() const;

    /// How long a launch may take, from the host's request to the game's main scene.
    static constexpr float kLaunchSeconds = 60;

    bool AutoRun = false;                               ///< Launches the host's game as soon as the loader is ready.
    engine::Ref<OrvantContainer::BuildDate> BuildDate;  ///< May be absent.
    std::optional<Common::ConfigJSON> Config;           ///< Of the game that is launching or running.
    float launchSeconds = kLaunchSeconds;               ///< For the launches that begin from now on.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    void OnSceneUnloaded(engine::Scene& scene);

    GameLaunch& NewLaunch();
    /// Returns whether it leaves bundles behind that no game uses.
    bool CancelLaunch();
    void CheckCurrentScene(engine::Callback<> onceClean);
    void BeginCleanSceneLoad(engine::Callback<> done);
    engine::Routine AwaitCleanScene(std::string waitingText, engine::Callback<> then);
    void RemoveSceneBundles();

    engine::Owned<GameLaunch> launch;
    bool isCleaned = false;  ///< The bundles of a game with its own bundle manager have been removed.
    bool isInitialized = false;
    bool IsCleanSceneLoading = false;
};

}  // namespace OrvantContainer
