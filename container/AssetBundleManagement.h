#pragma once

#include <string>
#include <vector>

#include "container/logging/LogSource.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleManifest.h"
#include "platform/core/OrderedMap.h"

namespace OrvantContainer::AssetBundles {

/// Loads bundles by name from the running game's URL: first the manifest, then what a bundle depends on, then the
/// bundle, each at most once however many ask.
///
///     AssetBundleManagement::LoadAssetBundle("levels", {this, &Map::OnLevels}, {this, &Map::OnLoadError});
///     AssetBundleManagement::LoadAsset<engine::Sprite>("art", "star", {this, &Map::ShowStar}, {});
///
/// A request gets one of its two callbacks, perhaps before the call returns; a stopped one gets neither. Callbacks may
/// call the service again. Errors go to `Logs()` and the callbacks, never to the engine's log.
class AssetBundleManagement {
public:
    using CompleteCallback = engine::Callback<engine::Bundle&>;
    /// Gets the name of what failed (the bundle, one that it needs, or the asset) and the reason.
    using ErrorCallback = engine::Callback<std::string, std::string>;

    static void LoadAssetBundle(const std::string& assetBundleName, CompleteCallback complete, ErrorCallback error);

    /// The asset is absent when it is not a `T`. `T` may be `SceneObject`, for a template.
    template <class T>
    static void LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                          engine::Callback<engine::Ref<T>> complete, ErrorCallback error) {
        const auto deliver = [complete](const engine::Ref<engine::Object>& asset) { complete(asset.As<T>()); };
        LoadAsset(assetBundleName, assetName, engine::RefKind::Of<T>(), AssetCallback::Unowned(deliver), error);
    }

    static bool IsAssetBundleLoaded(const std::string& assetBundleName);
    /// False while it still waits for the manifest or a dependency.
    static bool IsAssetBundleCurrentlyLoading(const std::string& assetBundleName);
    /// Absent unless it is loaded.
    static engine::Ref<engine::Bundle> GetLoadedAssetBundle(const std::string& assetBundleName);
    static std::vector<std::string> GetLoadedAssetBundleNames();
    static std::vector<std::string> GetLoadingAssetBundleNames();
    /// Of every level. Empty until the manifest is loaded.
    static std::vector<std::string> GetAssetBundleDependencies(const std::string& assetBundleName);
    /// From 0 to 1: the mean over the bundle and its dependencies.
    static float GetLoadingProgress(const std::string& assetBundleName);
    /// Absent until the first request has fetched it.
    static engine::Ref<engine::BundleManifest> GetAssetBundleManifest();
    /// The bundles that wait, each with the names that it waits for.
    static engine::OrderedMap<std::string, std::vector<std::string>> GetStopList();

    /// Both return false, and unload nothing, when another loaded bundle depends on this one.
    static bool UnloadAssetBundle(const std::string& assetBundleName, bool unloadObjects);
    static bool UnloadAssetBundleWithDependencies(const std::string& assetBundleName, bool unloadObjects);

    /// Withdraws one request for a bundle that is downloading. The download ends with its last request.
    static void StopLoadingAssetBundle(const std::string& assetBundleName, const CompleteCallback& complete,
                                       const ErrorCallback& error);
    static void StopLoading();
    /// Stops every load, and unloads every bundle with its objects. A new game URL does this by itself.
    static void Reset();

    static LogSource& Logs();

private:
    using AssetCallback = engine::Callback<engine::Ref<engine::Object>>;

    static void LoadAsset(const std::string& assetBundleName, const std::string& assetName, engine::RefKind kind,
                          AssetCallback complete, ErrorCallback error);
};

}  // namespace OrvantContainer::AssetBundles
