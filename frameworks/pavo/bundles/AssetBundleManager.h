#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frameworks/pavo/bundles/AssetBundleLoadOperation.h"
#include "platform/scene/Component.h"

namespace engine {
class BundleManifest;
}

namespace Pavo {

/// Downloads the game's bundles with those that they need, and unloads each when its last reference is released.
///
///     co_await AssetBundleManager::LoadLevelAsync("zpw_gui_main_menu_scene", "MainMenu", true);
///     ...
///     AssetBundleManager::UnloadAssetBundle("zpw_gui_main_menu_scene", true);
///
/// Its state lasts for the launch; the component only gives it a frame update. It is separate from the container's
/// bundle service: a bundle that the container loaded is adopted with an extra reference, so it is never unloaded here.
class AssetBundleManager final : public engine::Component {
public:
    enum class LogMode { All, JustErrors };
    enum class LogType { Info, Warning, Error };

    /// The platform's folder follows directly, so `absolutePath` ends in "/".
    static void SetSourceAssetBundleURL(std::string_view absolutePath);
    /// A folder among the app's own files.
    static void SetSourceAssetBundleDirectory(std::string_view relativePath);
    static const std::string& BaseDownloadingURL();
    /// The name of the platform's folder of bundles, and of the manifest bundle in it.
    static std::string GetPlatformName();

    /// Loads the manifest, without which no other bundle can be loaded.
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestAssetBundleName);
    static void SetAssetBundleManifestObject(engine::BundleManifest& manifest);

    // Each load takes a reference to its bundle, unless that is still downloading for an earlier one.
    template <class T = engine::SceneObject>
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string_view assetBundleName,
                                                                         std::string assetName) {
        return LoadAssetAsync(assetBundleName, std::move(assetName), engine::RefKind::Of<T>());
    }
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(std::string_view assetBundleName,
                                                                         std::string assetName,
                                                                         const engine::RefKind& type);
    static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(std::string_view assetBundleName,
                                                                         std::string levelName, bool isAdditive);
    /// Releases one reference. With the last, the bundle goes and releases the bundles that it needed.
    static void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAssets);

    /// Absent unless the bundle, and with `withDependency` all that it needs, is loaded. The first to ask after a
    /// failed download gets its text in `error`.
    static engine::Ref<engine::Bundle> GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error,
                                                            bool withDependency = true);
    static engine::Ref<engine::Bundle> GetLoadedAssetBundle(const std::string& assetBundleName);
    /// Whether this manager holds it.
    static bool IsBundleLoaded(const std::string& bundle);
    /// Whether anybody does.
    static bool IsAssetBundleLoaded(const std::string& assetBundleName);

    /// Of the bundles named "base.variant", the one whose variant comes first among the active ones.
    static std::string RemapVariantName(std::string_view assetBundleName);
    static void SetActiveVariants(std::vector<std::string> variants);

    /// Aborts what is under way and forgets every bundle, without unloading any.
    static void CleanUp();

    static void LogLoadedBundles();
    static void Log(LogType logType, std::string_view text);
    static void SetLogMode(LogMode mode);

private:
    void OnUpdate() override;
};

}  // namespace Pavo
