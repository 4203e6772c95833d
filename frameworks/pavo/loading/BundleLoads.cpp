/*
 * Starts a loading screen's bundle loads and turns what is left of them into one progress figure.
 * Start fills running, the screen removes what has finished, and Progress takes the gap between
 * total and running as done. An item skipped for its missing bundle name therefore counts as done
 * from the start.
 */
#include "frameworks/pavo/loading/BundleLoads.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "platform/scene/Scenes.h"

namespace Pavo {

std::shared_ptr<AssetBundleLoadOperation> BundleLoadItem::Start() const {
    if (sceneName.empty()) return AssetBundleManager::LoadAssetAsync(assetBundle, "Test");
    return AssetBundleManager::LoadLevelAsync(assetBundle, sceneName, true);
}

void BundleLoads::Start(const std::vector<BundleLoadItem>& items) {
    total = static_cast<int>(items.size());
    for (const BundleLoadItem& item : items) {
        if (item.assetBundle.empty()) {
            SApplication::Error("GuiLoader:: AssetBundle name isn't valid");
            continue;
        }
        if (!item.sceneName.empty() && item.isMainScene) mainScene = item.sceneName;
        running.push_back({item, item.Start()});
    }
}

float BundleLoads::Progress() const {
    if (total == 0) return 0;
    const auto all = static_cast<float>(total);
    const auto left = static_cast<float>(running.size());
    float sum = 0;
    for (const Running& load : running) sum += load.operation->GetProgress();
    const float mean = running.empty() ? 0 : sum / left;
    // With 4 items and one still running at 0.5, this gives 0.75 + 0.125 = 0.875. With nothing
    // running the mean is 0 and the result is 1.
    return (all - left) / all + mean / all;
}

void BundleLoads::ActivateMainScene() const {
    if (!mainScene) return;
    if (const engine::Ref<engine::Scene> scene = engine::Scenes::Find(*mainScene)) engine::Scenes::SetActive(*scene);
}

}  // namespace Pavo
