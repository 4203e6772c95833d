#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Routine.h"

namespace Pavo {

/// Points the bundle manager at a game's bundles and loads their manifest. While that fails it tries again every half
/// second; when its retries are used up it asks the host to end the game.
struct AssetBundleInitializer {
    /// In seconds of waiting: the downloads' own time does not count.
    static constexpr float timeToWaitForInitialize = 30;
    static constexpr float timeToWaitForInitializeRetryRate = 0.5f;

    /// With `useLocalAssets` the bundles are among the app's own files, and `url` is not used.
    static engine::Routine Initialize(std::string url, bool useLocalAssets, engine::Callback<> onInitCompleted);
};

}  // namespace Pavo
