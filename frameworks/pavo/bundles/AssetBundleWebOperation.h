#pragma once

#include <memory>
#include <string>

#include "platform/assets/BundleLoad.h"

namespace Pavo {

/// The download of one bundle, over as many requests as its owner allows. Dropping it aborts it.
class AssetBundleWebOperation {
public:
    /// Sends the first request. A bundle with a `hash` goes through the cache.
    AssetBundleWebOperation(std::string url, std::string name, std::optional<engine::BundleVersion> hash);
    AssetBundleWebOperation(AssetBundleWebOperation&&) = default;
    AssetBundleWebOperation& operator=(AssetBundleWebOperation&&) = delete;
    ~AssetBundleWebOperation();

    void Retry();

    bool IsDone() const { return m_request->IsDone(); }
    /// Absent after an error, and when what arrived is no bundle.
    engine::Ref<engine::Bundle> GetAssetBundle() const { return m_request->bundle(); }
    /// Why the request failed on its way. Empty otherwise.
    std::string GetError() const;
    const std::string& GetUrl() const { return url; }
    int GetTryCount() const { return tryCount; }

private:
    std::string url;
    std::string name;
    std::optional<engine::BundleVersion> hash;
    int tryCount = 0;
    std::shared_ptr<engine::BundleLoad> m_request;
};

}  // namespace Pavo
