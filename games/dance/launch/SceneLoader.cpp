/*
 * Loads a bundle, then a scene from it, makes that scene the active one and reports the outcome to
 * the completion. If the bundle is not loaded yet, the same steps run first for the loading scene,
 * whose own completion then starts the real request.
 */
#include "games/dance/launch/SceneLoader.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace Tressol::Nivra::Loading {
namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;
using Completion = SceneLoader::Completion;

void HandleBundleLoaded(const std::string& scene, const Completion& completion) {
    const std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadAsync(scene);
    // The load holds this handler, which must not keep it alive in turn.
    load->Then(engine::Callback<>::Unowned([finished = std::weak_ptr(load), completion] {
        const engine::Ref<engine::Scene> loaded = finished.lock()->scene;
        // A failed load leaves the scene empty: the active scene is then not changed, and the
        // completion gets false.
        if (loaded) engine::Scenes::SetActive(*loaded);
        completion(static_cast<bool>(loaded));
    }));
}

}  // namespace

void SceneLoader::LoadSceneFromBundle(const std::string& bundle, const std::string& scene, Completion completion,
                                      bool) {
    if (AssetBundleManagement::IsAssetBundleLoaded(bundle))
        return LoadSceneFromBundleInternal(bundle, scene, completion);

    // Captures copies, because the bundle and scene parameters are references that may be gone by
    // the time the loading scene is up.
    const auto handleLoadingSceneLoaded = [=](bool success) {
        // If even the loading scene fails, the wanted one is not tried.
        if (!success) return completion(false);
        LoadSceneFromBundleInternal(bundle, scene, completion);
    };
    // Goes straight to the internal method. LoadSceneFromBundle would find the loading bundle
    // missing too, and call itself without end.
    LoadSceneFromBundleInternal(LoadingDefines::Bundles::LOADING, LoadingDefines::Scenes::LOADING,
                                Completion::Unowned(handleLoadingSceneLoaded));
}

void SceneLoader::LoadSceneFromBundleInternal(const std::string& bundle, const std::string& scene,
                                              Completion completion) {
    const auto handleError = [=](const std::string& failedBundle, const std::string& message) {
        Debug::LogErrorFormat("SceneLoader Error: Scene {}, Bundle {}. {}.", engine::Strings::Excerpt(scene),
                              engine::Strings::Excerpt(failedBundle), message);
        completion(false);
    };
    AssetBundleManagement::LoadAssetBundle(
        bundle, AssetBundleManagement::CompleteCallback::Unowned([=] { HandleBundleLoaded(scene, completion); }),
        AssetBundleManagement::ErrorCallback::Unowned(handleError));
}

}  // namespace Tressol::Nivra::Loading
