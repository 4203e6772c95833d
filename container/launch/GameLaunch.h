#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "container/launch/GameLoader.h"

namespace engine {
class WebRequest;
}

namespace OrvantContainer {

/// The road of one game from its URL to its main scene: "Config.json", the splash scene if it has one, the main scene.
/// Each step begins in the completion of the last, so that all of it is over before the main scene's `OnStart`.
/// All of it is over within the loader's `launchSeconds` of the host's request, by the wall clock: each request sent
/// while it fetches has only what is left of that time, and when none is left it fails, naming what it was waiting for.
class GameLaunch final : public engine::Object {
public:
    using Clock = std::chrono::steady_clock;

    enum class Stage { Waiting, UnderWay, Failed, Finished };

    explicit GameLaunch(GameLoader& loader);

    /// Without a URL, the host is asked for one.
    void Begin(std::optional<std::string> url);
    /// Makes the launch absent, so that nothing that it waits for calls back.
    void Cancel();

    Stage stage() const { return reached; }
    bool isUnderWay() const { return reached == Stage::Waiting || reached == Stage::UnderWay; }
    /// Whether it has asked for bundles, which a clean-up must then drop.
    bool usedBundles() const { return askedForBundles; }

private:
    engine::Routine RequestConfig(std::optional<std::string> url);
    void OnConfigReply();
    bool ReadConfig(const engine::WebRequest& reply);
    void LoadScenes(const Common::ConfigJSON& config);
    void LoadSceneFromBundle(const std::string& bundleName, const std::string& levelName, engine::Callback<> loaded);
    void Finish(const Common::ConfigJSON& config);
    /// A failure that comes once the time has run out is reported as the deadline's.
    void Fail(const std::string& error);
    engine::Routine KeepToDeadline();
    bool HasRunOut() const { return Clock::now() >= deadline; }
    /// Drops what it waits for, and says what that was.
    void Expire();
    void Report(const std::string& error);
    /// Every request sent from now on, until it is lifted, is over by the deadline.
    void BoundRequests();
    void LiftDeadline();

    engine::Ref<GameLoader> loader;
    const float seconds;
    const Clock::time_point deadline;
    std::string waitingFor = "the clean scene";
    std::shared_ptr<engine::WebRequest> request;
    Stage reached = Stage::Waiting;
    bool askedForBundles = false;
};

}  // namespace OrvantContainer
