#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pavo {

class AssetBundleLoadOperation;

/// One bundle that a loading screen waits for: with a scene name, that scene is added from it.
struct BundleLoadItem {
    std::string assetBundle;
    std::string sceneName{};
    bool isMainScene = false;  ///< The scene becomes the active one when loading ends.

    /// The scene's load, additive, or else that of a stand-in asset, which brings the bundle and those it needs.
    std::shared_ptr<AssetBundleLoadOperation> Start() const;
};

/// The bundle and scene loads of a loading screen, started together and watched until each has ended. The screen
/// drops the loads that it has done with from `running`, and may start a failed one again in its place.
///
///     loads.Start(items);
///     std::erase_if(loads.running, [](const auto& load) { return load.operation->IsDone(); });
///     if (loads.running.empty()) loads.ActivateMainScene();
class BundleLoads {
public:
    struct Running {
        /// The scene that it loads, or else its bundle.
        const std::string& Name() const { return item.sceneName.empty() ? item.assetBundle : item.sceneName; }

        BundleLoadItem item;
        std::shared_ptr<AssetBundleLoadOperation> operation;
        int retries = 0;
    };

    /// Starts each item's load, in order. One without a bundle name is logged as an error and skipped. The last main
    /// scene among them is the one to make active.
    void Start(const std::vector<BundleLoadItem>& items);
    /// 0 to 1: the loads that have left `running` count whole, those still in it by their mean progress.
    float Progress() const;
    /// Makes the main scene the active one, if there is a main scene and it has loaded.
    void ActivateMainScene() const;
    void Clear() { running.clear(); }

    const std::optional<std::string>& sceneToActivate() const { return mainScene; }
    int count() const { return total; }  ///< Of the items given, those skipped included.

    std::vector<Running> running;

private:
    std::optional<std::string> mainScene;
    int total = 0;
};

}  // namespace Pavo
