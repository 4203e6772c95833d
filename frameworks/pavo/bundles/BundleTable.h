#pragma once

#include <map>
#include <string>
#include <vector>

#include "frameworks/pavo/bundles/AssetBundleWebOperation.h"
#include "platform/assets/BundleManifest.h"
#include "platform/core/OrderedMap.h"

namespace Pavo {

/// The bundle manager's books: which bundles are loaded, downloading or failed, and who refers to them.
/// Games use `AssetBundleManager`.
class BundleTable {
public:
    using Names = std::vector<std::string>;

    struct LoadedAssetBundle {
        engine::Ref<engine::Bundle> m_AssetBundle;
        int m_ReferencedCount = 1;
    };

    /// Takes a reference to the bundle, and starts whatever downloads it needs.
    void Request(const std::string& name, bool isManifest);
    void Release(const std::string& name, bool unloadAssets);
    /// Retries, fails or files each download that has ended.
    void FollowDownloads();

    engine::Ref<engine::Bundle> Find(const std::string& name, bool withDependency);
    /// The bundle itself or one that it needs, if that is neither loaded nor on its way. Otherwise empty.
    std::string FindLost(const std::string& name) const;
    /// The text of the bundle's last failure, which is logged and forgotten. Empty if there is none.
    std::string TakeError(const std::string& name);
    std::string RemapVariantName(std::string_view name) const;

    bool IsLoaded(const std::string& name) const;
    const engine::OrderedMap<std::string, LoadedAssetBundle>& loaded() const { return m_LoadedAssetBundles; }

    std::string baseUrl;
    engine::Ref<engine::BundleManifest> manifest;
    Names activeVariants;

private:
    struct Download {
        AssetBundleWebOperation operation;
        int references;
    };

    bool IsComing(const std::string& name) const { return IsLoaded(name) || m_DownloadingWWWs.contains(name); }
    bool Adopt(const std::string& name);
    /// Takes a reference to a bundle that needs no download.
    bool Retain(const std::string& name);
    void StartDownload(const std::string& name, bool isManifest, int references);
    void LoadDependencies(const std::string& name);
    void DownloadDependency(const std::string& name, const std::string& dependency);
    void UnloadDependencies(const std::string& name, bool unloadAssets);
    int CountDependants(const std::string& name) const;
    /// Returns whether the download is over.
    bool Follow(const std::string& name, Download& download);

    engine::OrderedMap<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
    std::map<std::string, Download> m_DownloadingWWWs;
    std::map<std::string, std::string> m_DownloadingErrors;
    std::map<std::string, Names> m_Dependencies;  ///< Each record holds one reference to each bundle in it.
};

}  // namespace Pavo
