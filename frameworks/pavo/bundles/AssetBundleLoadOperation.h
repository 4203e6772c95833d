#pragma once

#include <memory>
#include <string>

#include "platform/assets/Bundle.h"

namespace Pavo {

/// A load that first waits for a bundle and all that it needs. Poll it, or `co_await` its pointer.
class AssetBundleLoadOperation {
public:
    using LoadCallback = engine::Callback<>;

    virtual ~AssetBundleLoadOperation() = default;

    /// Whether it has ended, well or not.
    virtual bool IsDone() const;
    bool IsFailed() const { return !m_DownloadingError.empty(); }
    const std::string& error() const { return m_DownloadingError; }
    float GetProgress() const { return m_Request ? m_Request->progress() : 0; }
    const std::string& bundleName() const { return m_AssetBundleName; }

    // For the manager.
    /// Returns whether it needs further updates.
    virtual bool Update();
    /// Ends it as failed, unless its bundle has already arrived.
    void Fail(std::string error);

protected:
    explicit AssetBundleLoadOperation(std::string bundleName) : m_AssetBundleName(std::move(bundleName)) {}

    virtual void Start(engine::Bundle& bundle) = 0;
    virtual void ReportFailure();

    std::string m_AssetBundleName;
    std::string m_DownloadingError;
    std::shared_ptr<engine::Operation> m_Request;
};

/// One asset. One that the bundle lacks is no failure, so asking for any name is a way to load a bundle.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName, engine::RefKind type);

    /// Absent until it is done, and when there is no such `T`.
    template <class T>
    engine::Ref<T> GetAsset() const {
        return asset().As<T>();
    }

    // Set them right after asking: one of them is called in a later update of the manager.
    LoadCallback callback;  ///< The bundle is there; the asset follows.
    LoadCallback errorCallback;

private:
    void Start(engine::Bundle& bundle) override;
    void ReportFailure() override;
    engine::Ref<engine::Object> asset() const;

    std::string m_AssetName;
    engine::RefKind m_Type;
};

/// The list of the game's bundles, which it hands to the manager.
class AssetBundleLoadManifestOperation final : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadManifestOperation(std::string bundleName);

    bool IsDone() const override;
    bool Update() override;

private:
    bool isStored = false;
};

/// One scene.
class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive);

private:
    void Start(engine::Bundle& bundle) override;
    void ReportFailure() override;

    std::string m_LevelName;
    bool m_IsAdditive;
};

}  // namespace Pavo
