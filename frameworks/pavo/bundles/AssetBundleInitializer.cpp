/*
 * Sets where bundles come from, then loads the manifest in a loop until it succeeds or the waiting
 * budget is spent.
 */
#include "frameworks/pavo/bundles/AssetBundleInitializer.h"

#include "container/Debug.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "platform/core/Application.h"

namespace Pavo {

engine::Routine AssetBundleInitializer::Initialize(std::string url, bool useLocalAssets,
                                                   engine::Callback<> onInitCompleted) {
    if (useLocalAssets) {
        AssetBundleManager::SetSourceAssetBundleDirectory("AssetBundles/");
    } else {
        AssetBundleManager::SetSourceAssetBundleURL(url);
    }

    for (float budget = timeToWaitForInitialize;; budget -= timeToWaitForInitializeRetryRate) {
        const auto manifest = AssetBundleManager::Initialize(AssetBundleManager::GetPlatformName());
        co_await manifest;
        if (!manifest->IsFailed()) {
            onInitCompleted();
            co_return;
        }
        // Checked after the attempt, so the last wait is always followed by a try. The budget runs
        // 30, 29.5 and so on to -0.5: 62 attempts with 61 waits between them.
        if (budget < 0) break;
        co_await engine::Seconds(timeToWaitForInitializeRetryRate);
    }
    Debug::LogError("AssetBundles are not initilized");
    engine::Application::Quit();
}

}  // namespace Pavo
