#pragma once

#include <memory>
#include <string>

#include "platform/assets/BundleLoad.h"

namespace OrvantContainer::AssetBundles {

/// Fetches one version of one bundle, from the cache if it is there. It reports once, on a later frame.
/// On Android a downloaded bundle with a video in it is first rewritten uncompressed, for the player's sake.
class AssetBundleLoader final : public engine::Object {
public:
    using Completed = engine::Callback<AssetBundleLoader&, engine::Bundle&>;
    using Failed = engine::Callback<AssetBundleLoader&, std::string>;

    AssetBundleLoader(const std::string& gameURL, std::string assetName, Completed complete, Failed error);

    void StartLoading(const engine::BundleVersion& bundleHash);
    /// Of the download; 0 while none runs.
    float GetProgress() const;
    /// Nothing is reported after this.
    void Terminate();

    const std::string AssetBundleName;

private:
    void Await(std::shared_ptr<engine::BundleLoad> next, void (AssetBundleLoader::*then)());
    void LoadAssetBundleFromCache();
    void CacheLoadingCompleted();
    void AssetBundleLoadingCompleted();
    void DecompressAssetBundle();
    void InvokeCompleteCallback(engine::Bundle& bundle);
    void InvokeErrorCallback(const std::string& message);

    std::string GameURL;  ///< Of this bundle.
    std::string AssetBundlePathInCache;
    std::shared_ptr<engine::BundleLoad> load;
    bool isDownloading = false;
    Completed CompleteCallback;
    Failed ErrorCallback;
};

}  // namespace OrvantContainer::AssetBundles
