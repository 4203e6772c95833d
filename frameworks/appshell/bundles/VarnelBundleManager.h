#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "platform/assets/AssetLoad.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleManifest.h"

namespace Quillstep {

/// The platform's folder on the app's server: "Android" or "iOS", and none elsewhere.
struct AssetBundleUtility {
    static std::optional<std::string> GetPlatformName();
};

/// An asset request of the match-3 app's bundle manager: done at once when the bundle lacks the asset, else when the
/// asset has loaded; `Asset` is absent when it is of another type.
template <class T>
struct AssetLoadRequest {
    bool IsDone() const { return !load || load->IsDone(); }
    engine::Ref<T> Asset() const { return load ? load->asset<T>() : given; }

    std::shared_ptr<engine::AssetLoad> load;
    engine::Ref<T> given;
};

/// The match-3 app's own bundle manager. It downloads its bundles itself, from "GAME_URL/PLATFORM/BUNDLE", keeps its
/// own table of what is loaded, and reads the dependencies from the platform's manifest, the bundle of each scene from
/// the scene table and the bundles that must stay loaded from the library, both in its permanent bundle.
///
///     co_await VarnelBundleManager::Instance(app).Initialize();
///     co_await VarnelBundleManager::Instance(app).ReadyTransitionToScene("Assets/Scenes/LocationHub.orvant");
///
/// A failed download, or one that has not ended within `GetTimeout()` seconds, records nothing and ends its wait:
/// callers ask `IsAssetBundleLoaded`. The log warns of it, with the bundle's name and what happened.
class VarnelBundleManager final : public ShellComponent {
public:
    static constexpr int ASSET_BUNDLE_VERSION = 0;
    static constexpr const char* BUNDLE_MANAGER_ASSET_BUNDLE = "vlmo_mirrowkin_match_three_permanently_loaded";
    /// Before the container gives the game URL: a development server on this device.
    static constexpr const char* kDefaultBaseUrl = "http://127.0.0.1:8080";

    static void Describe(engine::Type<VarnelBundleManager>& type);

    static VarnelBundleManager& Instance(App& app);

    void SetGameURL(const std::string& url) { m_baseURL = url; }
    const std::string& GetBaseURL() const { return m_baseURL; }
    void SetBaseURL(const std::string& url) { m_baseURL = url; }
    int GetTimeout() const { return m_timeout; }
    void SetTimeout(int seconds) { m_timeout = seconds; }
    void ManuallyAddAssetBundle(const std::string& name, engine::Bundle& bundle);

    /// The platform bundle, the permanent bundle, the manifest, the scene table and the library.
    engine::Routine Initialize();
    std::shared_ptr<BundleLoadWait> LoadManifestAsync();
    std::shared_ptr<BundleLoadWait> LoadSceneToBundleAsync();
    std::shared_ptr<BundleLoadWait> LoadAssetBundleLibraryAsync();

    std::shared_ptr<BundleLoadWait> LoadAssetBundleAsync(const std::string& name);
    std::shared_ptr<BundleLoadWait> LoadAssetBundleAndDependenciesAsync(const std::string& name);
    void UnloadAssetBundle(const std::string& name);
    /// Unloads what the scene does not need, except bundles that must stay, and loads what it needs.
    engine::Routine ReadyTransitionToScene(std::string sceneName);
    std::optional<std::string> GetBundleForScene(const std::string& sceneName) const;
    /// Absent without a manifest.
    std::optional<BundleSwap> GetBundlesToLoadAndUnload(const std::string& bundleToUnload,
                                                        const std::string& bundleToLoad) const;

    bool IsAssetBundleLoaded(const std::string& name) const { return m_loadedAssetBundles.contains(name); }
    bool IsManifestLoaded() const { return static_cast<bool>(m_manifest); }
    bool IsSceneToBundleLoaded() const { return static_cast<bool>(m_sceneToBundle); }
    bool IsAssetBundleLibraryLoaded() const { return static_cast<bool>(m_assetBundleLibrary); }
    bool IsAssetBundleCached(const std::string& name) const;
    bool IsManifestCached() const { return IsAssetBundleCached(m_platformName); }
    bool IsSceneToBundleCached() const { return IsAssetBundleCached(BUNDLE_MANAGER_ASSET_BUNDLE); }
    bool IsAssetBundleLibraryCached() const { return IsSceneToBundleCached(); }
    bool DoesBundleContainAsset(const std::string& bundleName, const std::string& assetName) const;
    /// The address of a bundle on the app's server.
    std::string AddressOf(const std::string& name) const;

    template <class T>
    AssetLoadRequest<T> LoadAssetAsync(const std::string& bundleName, const std::string& assetName) {
        if (!DoesBundleContainAsset(bundleName, assetName)) return {};
        return {m_loadedAssetBundles.at(bundleName)->LoadAsync<T>(assetName), {}};
    }
    template <class T>
    engine::Ref<T> LoadAssetSync(const std::string& bundleName, const std::string& assetName) {
        if (!DoesBundleContainAsset(bundleName, assetName)) return nullptr;
        return m_loadedAssetBundles.at(bundleName)->Load<T>(assetName);
    }

    std::vector<std::string> loadedNames() const { return m_loadedAssetBundles.keys(); }

    /// A copy of a template object, as the engine clones it.
    engine::SceneObject& InstantiateGO(const engine::SceneObject& source);
    engine::SceneObject& InstantiateGO(const engine::SceneObject& source, engine::Transform& parent);

private:
    void OnCreate() override;
    void InitBaseBundles();
    engine::Routine Download(std::string name, std::shared_ptr<BundleLoadWait> wait);
    engine::Routine LoadAndComplete(engine::Routine load, std::shared_ptr<BundleLoadWait> wait);
    engine::Routine LoadManifest();
    template <class Table>
    engine::Routine LoadTable(std::string assetName, engine::Ref<Table> VarnelBundleManager::* field,
                              bool reportMissing);
    engine::Routine LoadInOrder(std::vector<std::string> names);
    void Forget(const std::string& name);

    std::string m_baseURL = kDefaultBaseUrl;
    int m_timeout = 300;
    std::string m_platformName;
    engine::OrderedMap<std::string, engine::Ref<engine::Bundle>> m_loadedAssetBundles;
    engine::Ref<engine::BundleManifest> m_manifest;
    engine::Ref<SceneToBundle> m_sceneToBundle;
    engine::Ref<AssetBundleLibrary> m_assetBundleLibrary;
    std::optional<std::string> m_localAssetBundlePath;
};

}  // namespace Quillstep
