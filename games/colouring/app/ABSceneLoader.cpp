/*
 * Opens a scene in two steps, first fetching its asset bundle and then loading the scene by name.
 * LoadScene raises the loading display and notes the bundle's name, OnUpdate passes that bundle's
 * progress on while it is still loading, and the scene-loaded event takes the display down.
 * Initialize stands apart from this path: it raises onInitCompleted, which Loader listens to.
 */
#include "games/colouring/app/ABSceneLoader.h"

#include <fmt/format.h>
#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/colouring/app/LoadingUIHandler.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace VelmoraColoring {

using namespace engine;
using OrvantContainer::AssetBundles::AssetBundleManagement;

void ABSceneLoader::Describe(Type<ABSceneLoader>& type) {
    type.Field("isInitialized", &ABSceneLoader::isInitialized)
        .Field("currentlyLoadingAsset", &ABSceneLoader::currentlyLoadingAsset)
        .Field("onInitCompleted", &ABSceneLoader::onInitCompleted)
        .Method("Initialize", &ABSceneLoader::Initialize)
        .Method("PreInitialize", &ABSceneLoader::PreInitialize);
}

void ABSceneLoader::OnCreate() { Scenes::Loaded().Add(this, &ABSceneLoader::SceneLoaded); }

// The flag is set before the event is raised, so a listener that checks it already sees true. Each
// further call raises the event again.
void ABSceneLoader::Initialize() {
    isInitialized = true;
    onInitCompleted.Raise();
}

void ABSceneLoader::PreInitialize(const std::string& url) {
    Debug::Log("ABSceneLoader.PreInitialize: " + Strings::Excerpt(url));
}

void ABSceneLoader::LoadScene(const std::string& levelBundleName, const std::string& levelName, bool /*isAdditive*/) {
    Debug::Log("StartLoadScene");
    ShowDisplay();
    currentlyLoadingAsset = levelBundleName;
    // Captures the scene name by value, because the bundle may arrive after LoadScene has returned
    // and its arguments are gone.
    const auto loaded = [levelName](Bundle&) {
        Scenes::Load(levelName);
        Debug::Log("Finished loading scene " + engine::Strings::Excerpt(levelName));
    };
    // A failed scene bundle takes the display down again, so that the screen under it stays usable and the
    // child's next tap can ask again.
    const auto failed = [this](const std::string& bundle, const std::string& message) {
        Debug::Log("Error while loading " + engine::Strings::Excerpt(bundle) + ": " + message);
        HideDisplay();
    };
    AssetBundleManagement::LoadAssetBundle(levelBundleName, {this, loaded}, {this, failed});
}

// The handler is searched for once, inactive objects included, and then kept. Without one the
// scene still loads, just with no display. The reset keeps the bar from opening at the last load's
// value.
void ABSceneLoader::ShowDisplay() {
    if (!loadingUIHandler) loadingUIHandler = FindComponent<LoadingUIHandler>(Inactive::Include);
    if (!loadingUIHandler) return;
    loadingUIHandler->Show(true);
    loadingUIHandler->ResetProgress();
}

void ABSceneLoader::HideDisplay() {
    if (loadingUIHandler) loadingUIHandler->Show(false);
}

// Once the bundle has left the list of loading ones, the bar keeps its last value until
// SceneLoaded hides it.
void ABSceneLoader::OnUpdate() {
    if (!loadingUIHandler) return;
    const std::vector<std::string> loading = AssetBundleManagement::GetLoadingAssetBundleNames();
    if (std::ranges::find(loading, currentlyLoadingAsset) == loading.end()) return;
    const float progress = AssetBundleManagement::GetLoadingProgress(currentlyLoadingAsset);
    loadingUIHandler->SetProgress(progress);
    Debug::Log(fmt::format("Progress: {}", progress));
}

void ABSceneLoader::SceneLoaded(Scene&, LoadMode) { HideDisplay(); }

}  // namespace VelmoraColoring
