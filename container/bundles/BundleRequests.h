#pragma once

#include "container/AssetBundleManagement.h"
#include "container/bundles/AssetBundleLoader.h"
#include "platform/core/Service.h"

namespace OrvantContainer::AssetBundles {

/// The tables behind AssetBundleManagement. A name moves from `StopList` (waiting for the manifest or for
/// dependencies) through `CurrentDownloads` to `LoadedAssetBundles`, and is in one of them at most.
///
/// Any callback may come back in, so the tables are brought up to date before one runs, and nothing that points into
/// them is kept across a call.
class BundleRequests final : public engine::Service {
public:
    using CompleteCallback = AssetBundleManagement::CompleteCallback;
    using ErrorCallback = AssetBundleManagement::ErrorCallback;

    /// Everyone who asked for one bundle.
    struct Request {
        void Subscribe(const CompleteCallback& complete, const ErrorCallback& error);

        engine::Owned<AssetBundleLoader> loader;
        std::vector<std::string> awaited;
        std::vector<CompleteCallback> CompleteCallbacks;
        std::vector<ErrorCallback> ErrorCallbacks;
    };

    void Load(const std::string& name, const CompleteCallback& complete, const ErrorCallback& error);
    void Withdraw(const std::string& name, const CompleteCallback& complete, const ErrorCallback& error);
    void Unload(const std::string& name, bool unloadObjects);
    void StopLoading();
    void Reset();

    /// Absent too when a game has unloaded the bundle by itself.
    engine::Ref<engine::Bundle> Loaded(const std::string& name) const;
    /// Returns the error's text.
    std::string ReportMissingAsset(const std::string& assetName, const engine::Bundle& bundle) const;

    LogSource logs{"[Asset Bundle Management] "};
    engine::Ref<engine::BundleManifest> manifest;
    engine::OrderedMap<std::string, engine::Ref<engine::Bundle>> LoadedAssetBundles;
    engine::OrderedMap<std::string, Request> CurrentDownloads;
    engine::OrderedMap<std::string, Request> StopList;

private:
    void CheckBaseURL(const std::string& url);
    Request NewRequest(const std::string& name);
    void Start(const std::string& name, Request request, const engine::BundleVersion& version);
    void DownloadManifest();
    void UnblockLoaders();
    void StartOrRequestDependencies(const std::string& name);

    void AssetBundleLoadingCompleted(AssetBundleLoader& loader, engine::Bundle& bundle);
    void ManifestLoadingCompleted(const std::string& name, engine::Bundle& bundle);
    void AssetBundleLoadingError(AssetBundleLoader& loader, const std::string& message);
    void AddAssetBundleToLoadedList(const std::string& name, engine::Bundle& bundle);
    /// Ends the download's requests, and all that wait for it, through their error callbacks.
    void FailWithDependants(const std::string& name, const std::string& message);
    /// Stops the loads that only a dependant wanted, once no dependant waits for them.
    void DropUnneededDependencies();
    void OnDependencyLoaded(engine::Bundle& bundle);
    void OnDependencyError(const std::string& name, const std::string& message);

    std::string CurrentGameURL;
    std::vector<std::string> newlyLoaded;  ///< Since the last pass over `StopList`.
};

}  // namespace OrvantContainer::AssetBundles
