#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace StageKit {

/// Loads scenes from the game's bundles, and tells the hub of each one that has loaded or failed to.
class ABSceneLoader final : public engine::Component {
public:
    static void Describe(engine::Type<ABSceneLoader>& type);

    void PreInitialize(const std::string& url);
    /// Raises `onInitCompleted`. In a game that waits for its URL, no scene is announced before this.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    /// The scene replaces all that are loaded. Of two requests that overlap, the later one wins.
    void LoadScene(const std::string& levelBundleName, const std::string& levelName);
    /// Unloads the bundle with all that was loaded from it.
    void UnloadScene(const std::string& levelBundleName, bool withDependencies = false);
    /// From 0 to 1 while a bundle is on its way, else 0.
    float GetLoadingProgress() const;

    /// Logs an error, and then breaks into the debugger, or calls `action`.
    void LevelLoadingError(const std::string& errorMessage);
    void LevelLoadingError(const std::string& errorMessage, const engine::Callback<>& action);

    engine::Event<> onInitCompleted;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnBundleLoaded(const std::string& levelBundleName, const std::string& levelName);
    /// `failed` is the level's bundle, or one that it needs.
    void LoadingErrorCallback(const std::string& levelBundleName, const std::string& failed,
                              const std::string& message);
    void OnLevelFinishedLoading(engine::Scene& scene, engine::LoadMode mode);

    // Scenes may set these. Initialising never has to wait.
    float timeToWaitForInitialize = 30;
    float timeToWaitForInitializeRetryRate = 0.5f;

    bool isInitialized = false;
    std::string currentlyLoadingAsset;
    int latestRequest = 0;
};

}  // namespace StageKit
