#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "container/AssetBundleManagement.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/bundles/BundleTables.h"
#include "frameworks/appshell/bundles/LoadRequests.h"
#include "platform/scene/Scenes.h"

namespace Quillstep {

/// The bundles that a change from one scene to another must unload and load. A bundle that both need is in neither.
struct BundleSwap {
    /// Each list in order, without repeats.
    static BundleSwap Between(const std::vector<std::string>& leaving, const std::vector<std::string>& entering);

    std::vector<std::string> toUnload;
    std::vector<std::string> toLoad;
};

/// An app's single point for bundles, over the container's bundle service. It names the bundle of each scene, loads
/// bundles and assets, and puts off unloads while the scene's state machines still run. The container keeps the table
/// of loaded bundles; this keeps only the put-off unloads.
///
///     BundleManager& bundles = BundleManager::Instance(Shell());
///     if (auto bundle = bundles.GetBundleForScene("Title")) co_await bundles.LoadAssetBundleAsync(*bundle);
///
/// It lives on its own object, "Bundle Manager (Singleton)", which survives scene loads and goes with the game's
/// clean-up; the next `Instance` makes a new one.
class BundleManager final : public ShellComponent {
public:
    static void Describe(engine::Type<BundleManager>& type);

    /// Made on first use, and again after its object was destroyed.
    static BundleManager& Instance(App& app);

    /// Absent for a blank name, or a scene that the app's table does not list.
    std::optional<std::string> GetBundleForScene(const std::string& sceneName) const;
    std::shared_ptr<BundleLoadWait> LoadAssetBundleAsync(const std::string& assetBundleName);
    /// Now, or after the next scene load while the active scene's "STATES" has a running state machine. A bundle that
    /// must stay loaded, or is not loaded, is left alone.
    void UnloadAssetBundle(const std::string& assetBundleName);
    /// Absent with bundles off.
    std::optional<BundleSwap> GetBundlesToLoadAndUnload(const std::string& bundleToUnload,
                                                        const std::string& bundleToLoad) const;
    bool IsAssetBundleLoaded(const std::string& assetBundleName) const;

    template <class T>
    std::shared_ptr<LoadAssetInBundle<T>> LoadAssetAsync(const std::string& assetBundleName,
                                                         const std::string& assetName) {
        auto request = std::make_shared<LoadAssetInBundle<T>>();
        if (Shell().bundleMode == BundleLoadingMode::BUNDLES_NONE && Shell().profile().assetRequestsNeedBundles) {
            return request;
        }
        using Management = OrvantContainer::AssetBundles::AssetBundleManagement;
        Management::LoadAsset<T>(assetBundleName, assetName,
                                 engine::Callback<engine::Ref<T>>::Unowned(
                                     [request](const engine::Ref<T>& asset) { request->Asset = asset; }),
                                 {});
        return request;
    }

    // The tables of an app whose scenes are listed in its permanently loaded bundle. Each load replaces the last.
    std::shared_ptr<BundleLoadWait> LoadSceneToBundleAsync();
    std::shared_ptr<BundleLoadWait> LoadAssetBundleLibraryAsync();
    engine::Ref<SceneToBundle> sceneTable() const { return m_sceneToBundle; }
    engine::Ref<AssetBundleLibrary> library() const { return m_assetBundleLibrary; }

    /// The bundle of one of the app's brands: the prefix and the brand's name as declared.
    static std::string GetBundleBaseForBrand(const App& app, const std::string& brandName);

    const std::vector<std::string>& delayedUnloads() const { return m_delayedBundleUnloads; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// With bundles shipped in the app, points the game URL at their folder.
    void InitBundleURL();
    void DelayedBundleUnload(engine::Scene& scene, engine::LoadMode mode);
    bool IsBundleAlwaysLoaded(const std::string& assetBundleName) const;
    bool ActiveStatesRun() const;
    template <class Table>
    std::shared_ptr<BundleLoadWait> LoadTable(const std::string& assetName, engine::Ref<Table> BundleManager::* field);

    std::vector<std::string> m_delayedBundleUnloads;
    engine::Ref<SceneToBundle> m_sceneToBundle;
    engine::Ref<AssetBundleLibrary> m_assetBundleLibrary;
};

}  // namespace Quillstep
