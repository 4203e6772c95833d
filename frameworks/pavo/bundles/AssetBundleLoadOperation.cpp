/*
 * Carries a load from waiting for its bundle to a running engine request, or to a failure. The
 * manager calls Update until it returns false; the base looks up the bundle by name and passes it
 * to Start, where the subclass makes its request. A set request means the load has begun, and a
 * non-empty error means it has failed. The manifest load goes further, and ends only once the
 * manager has the manifest.
 */
#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"

#include "container/Debug.h"
#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "platform/assets/BundleManifest.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace Pavo {

using engine::BundleManifest;

bool AssetBundleLoadOperation::IsDone() const {
    if (!IsFailed()) return m_Request && m_Request->IsDone();
    // Logged on each poll that finds the failure, not just the first.
    if (CurrentProfile().bundles.logsFailureWhenPolled) Debug::LogError(m_DownloadingError);
    return true;
}

bool AssetBundleLoadOperation::Update() {
    if (m_Request || IsFailed()) return false;
    std::string error;
    if (const engine::Ref<engine::Bundle> bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, error)) {
        Start(*bundle);
        return false;
    }
    // No bundle and no error means it is still on its way, so the result is true and the manager
    // asks again.
    if (!error.empty()) Fail(error);
    return !IsFailed();
}

void AssetBundleLoadOperation::Fail(std::string error) {
    // The first failure wins, and none is taken once a request exists. The error must not be
    // empty, since its text is what marks the load as failed.
    if (m_Request || IsFailed()) return;
    m_DownloadingError = std::move(error);
    ReportFailure();
}

void AssetBundleLoadOperation::ReportFailure() {
    Debug::LogWarning(fmt::format("Bundle loading fails with error: \"{}\"", m_DownloadingError));
}

AssetBundleLoadAssetOperation::AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName,
                                                             engine::RefKind type)
    : AssetBundleLoadOperation(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

void AssetBundleLoadAssetOperation::Start(engine::Bundle& bundle) {
    m_Request = bundle.LoadAsync(m_AssetName, m_Type);
    callback();
}

void AssetBundleLoadAssetOperation::ReportFailure() {
    AssetBundleLoadOperation::ReportFailure();
    errorCallback();
}

engine::Ref<engine::Object> AssetBundleLoadAssetOperation::asset() const {
    // The cast holds because Start sets the request from LoadAsync alone.
    return m_Request ? static_cast<const engine::AssetLoad&>(*m_Request).asset() : nullptr;
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string bundleName)
    : AssetBundleLoadAssetOperation(std::move(bundleName), std::string(BundleManifest::kAssetName),
                                    engine::RefKind::Of<BundleManifest>()) {}

bool AssetBundleLoadManifestOperation::IsDone() const {
    // A finished request is not enough: whoever waits on this may ask the manager for bundles
    // next, so the manifest must be stored first.
    return isStored || (IsFailed() && AssetBundleLoadOperation::IsDone());
}

bool AssetBundleLoadManifestOperation::Update() {
    // The result is ignored, because the base stops asking for updates once the request starts,
    // while this load must go on until the asset is there.
    AssetBundleLoadAssetOperation::Update();
    if (IsFailed()) return false;
    if (!m_Request || !m_Request->IsDone()) return true;

    if (const engine::Ref<BundleManifest> manifest = GetAsset<BundleManifest>()) {
        AssetBundleManager::SetAssetBundleManifestObject(*manifest);
        isStored = true;
    } else {
        // Released, so that a retry downloads it afresh.
        AssetBundleManager::UnloadAssetBundle(m_AssetBundleName, true);
        // Cleared before the call below, since Fail does nothing while there is a request.
        m_Request = nullptr;
        Fail(fmt::format("{} does not contain {}.", engine::Strings::Excerpt(m_AssetBundleName),
                         BundleManifest::kAssetName));
    }
    return false;
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             bool isAdditive)
    : AssetBundleLoadOperation(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

void AssetBundleLoadLevelOperation::Start(engine::Bundle&) {
    if (!engine::Scenes::CanLoad(m_LevelName)) {
        // No request has been made yet, so Fail takes effect, and Update then returns false.
        return Fail(fmt::format("{} does not contain the scene {}.", engine::Strings::Excerpt(m_AssetBundleName),
                                engine::Strings::Excerpt(m_LevelName)));
    }
    m_Request =
        engine::Scenes::LoadAsync(m_LevelName, m_IsAdditive ? engine::LoadMode::Additive : engine::LoadMode::Single);
}

void AssetBundleLoadLevelOperation::ReportFailure() {
    // Under the other profiles IsDone logs the error when polled, so no warning is given here.
    if (!CurrentProfile().bundles.logsFailureWhenPolled) AssetBundleLoadOperation::ReportFailure();
}

}  // namespace Pavo
