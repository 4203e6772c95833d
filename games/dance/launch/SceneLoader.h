#pragma once

#include <string>

#include "games/dance/launch/LoadingDefines.h"
#include "platform/core/Callback.h"

namespace Tressol::Nivra::Loading {

/// Replaces the open scenes with one from a bundle.
struct SceneLoader {
    /// Gets true on success. It may be empty, and a failure may reach it before the request returns.
    using Completion = engine::Callback<bool>;

    /// Shows the loading scene first if the bundle is still to be fetched. Even an additive load replaces the scenes.
    static void LoadSceneFromBundle(const std::string& bundle, const std::string& scene, Completion completion = {},
                                    bool additive = false);
    /// The same without the loading scene.
    static void LoadSceneFromBundleInternal(const std::string& bundle, const std::string& scene, Completion completion);
};

}  // namespace Tressol::Nivra::Loading
