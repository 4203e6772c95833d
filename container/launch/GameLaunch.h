#pragma once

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
class GameLaunch final : public engine::Object {
public:
    enum class Stage { Waiting, UnderWay, Failed, Finished };

    explicit GameLaunch(GameLoader& loader) : loader(loader) {}

    /// Without a URL, the host is asked for one.
    void Begin(std::optional<std::string> url);
    /// Makes the launch absent, so that nothing that it waits for calls back.
    void Cancel();

    Stage stage() const { return reached; }
    /// Whether it has asked for bundles, which a clean-up must then drop.
    bool usedBundles() const { return askedForBundles; }

private:
    engine::Routine RequestConfig(std::optional<std::string> url);
    void OnConfigReply();
    bool ReadConfig(const engine::WebRequest& reply);
    void LoadScenes(const Common::ConfigJSON& config);
    void LoadSceneFromBundle(const std::string& bundleName, const std::string& levelName, engine::Callback<> loaded);
    void Finish(const Common::ConfigJSON& config);
    void Fail(const std::string& error);

    engine::Ref<GameLoader> loader;
    std::shared_ptr<engine::WebRequest> request;
    Stage reached = Stage::Waiting;
    bool askedForBundles = false;
};

}  // namespace OrvantContainer
