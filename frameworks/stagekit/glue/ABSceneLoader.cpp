/*
 * Loads a scene in two stages: it asks for the bundle, and once that has arrived it loads the
 * scene by name. Outcomes leave through the hub, as `eventSceneLoaded` or `eventSceneLoadFailed`.
 * A request counter lets only the newest `LoadScene` report back from the bundle stage.
 * `currentlyLoadingAsset` names the bundle being awaited and is empty otherwise.
 */
#include "frameworks/stagekit/glue/ABSceneLoader.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "frameworks/stagekit/Hub.h"
#include "frameworks/stagekit/Profile.h"
#include "platform/core/Strings.h"

namespace StageKit {

using OrvantContainer::AssetBundles::AssetBundleManagement;

void ABSceneLoader::Describe(engine::Type<ABSceneLoader>& type) {
    type.Field("timeToWaitForInitialize", &ABSceneLoader::timeToWaitForInitialize)
        .Field("timeToWaitForInitializeRetryRate", &ABSceneLoader::timeToWaitForInitializeRetryRate);
}

// Listening is tied to being enabled: while this component is disabled, a finished scene is not
// announced on the hub.
void ABSceneLoader::OnEnable() { engine::Scenes::Loaded().Add(this, &ABSceneLoader::OnLevelFinishedLoading); }

void ABSceneLoader::OnDisable() { engine::Scenes::Loaded().RemoveAll(*this); }

void ABSceneLoader::PreInitialize(const std::string& url) {
    Debug::Log("ABSceneLoader.PreInitialize: " + engine::Strings::Excerpt(url));
}

void ABSceneLoader::Initialize() {
    isInitialized = true;
    onInitCompleted.Raise();
}

void ABSceneLoader::LoadScene(const std::string& levelBundleName, const std::string& levelName) {
    Debug::Log("StartLoadScene");
    // Set before the request, because a load can fail inside the call; the error callback's
    // clearing would otherwise be overwritten.
    currentlyLoadingAsset = levelBundleName;
    // Each callback keeps the number of its own request. If request 2 starts while 1 is pending, a
    // late success or failure of 1 finds 2 here and does nothing.
    const int request = ++latestRequest;
    const auto loaded = [this, request, levelBundleName, levelName] {
        if (request == latestRequest) OnBundleLoaded(levelBundleName, levelName);
    };
    const auto failed = [this, request, levelBundleName](const std::string& name, const std::string& message) {
        if (request == latestRequest) LoadingErrorCallback(levelBundleName, name, message);
    };
    AssetBundleManagement::LoadAssetBundle(levelBundleName, {this, loaded}, {this, failed});
}

void ABSceneLoader::OnBundleLoaded(const std::string& levelBundleName, const std::string& levelName) {
    // A bundle can arrive without the wanted scene. That counts as a failed load, so listeners
    // hear of it in the same way.
    if (!engine::Scenes::CanLoad(levelName)) {
        return LoadingErrorCallback(levelBundleName, levelBundleName,
                                    "it has no scene " + engine::Strings::Excerpt(levelName));
    }
    currentlyLoadingAsset.clear();
    engine::Scenes::Load(levelName);
    Debug::Log("Finished loading scene " + engine::Strings::Excerpt(levelName));
}

void ABSceneLoader::LoadingErrorCallback(const std::string& levelBundleName, const std::string& failed,
                                         const std::string& message) {
    Debug::Log("Error while loading " + engine::Strings::Excerpt(failed) + ": " + message);
    // Cleared before the event, so that a listener which starts another load at once does not have
    // its bundle's name wiped. The hub gets the bundle that was asked for, even if `failed` names
    // another.
    currentlyLoadingAsset.clear();
    Hub().eventSceneLoadFailed.Raise(levelBundleName);
}

void ABSceneLoader::OnLevelFinishedLoading(engine::Scene& scene, engine::LoadMode) {
    // A built-in scene means that the host is ending the game.
    if (scene.buildIndex() != engine::Scene::kFromBundle) return;
    // When the profile waits for the game's URL, scenes that finish before `Initialize` go
    // unannounced.
    if (isInitialized || !CurrentProfile().waitsForGameUrl) Hub().eventSceneLoaded.Raise(scene.name());
}

void ABSceneLoader::UnloadScene(const std::string& levelBundleName, bool withDependencies) {
    Debug::Log("StartUnloadScene");
    if (withDependencies) {
        AssetBundleManagement::UnloadAssetBundleWithDependencies(levelBundleName, true);
    } else {
        AssetBundleManagement::UnloadAssetBundle(levelBundleName, true);
    }
}

float ABSceneLoader::GetLoadingProgress() const {
    // Gives 0 when no bundle is awaited, which includes the time after a successful load, so 0
    // does not mean that a load has just begun.
    return currentlyLoadingAsset.empty() ? 0 : AssetBundleManagement::GetLoadingProgress(currentlyLoadingAsset);
}

void ABSceneLoader::LevelLoadingError(const std::string& errorMessage) {
    Debug::LogError(errorMessage);
    Debug::Break();
}

// Unlike the overload above, this one does not break; after logging, the caller's action decides
// what happens.
void ABSceneLoader::LevelLoadingError(const std::string& errorMessage, const engine::Callback<>& action) {
    Debug::LogError(errorMessage);
    action();
}

}  // namespace StageKit
