/*
 * Maps the keys of a game's configuration to fields and answers the two questions that decide how
 * its scenes are loaded and its bundles released.
 */
#pragma once

#include <string>

#include "platform/core/Type.h"

namespace OrvantContainer::Common {

/// A game's "Config.json": which scenes to start it with.
struct ConfigJSON {
    static constexpr const char* DefaultFileName = "Config.json";

    static void Describe(engine::Type<ConfigJSON>& type) {
        type.Field("splashScreenBundleSceneName", &ConfigJSON::splashScreenBundleSceneName)
            .Field("splashScreenSceneName", &ConfigJSON::splashScreenSceneName)
            .Field("sceneBundleName", &ConfigJSON::sceneBundleName)
            .Field("sceneName", &ConfigJSON::sceneName)
            .Field("useCustomAssetBundlesManager", &ConfigJSON::useCustomAssetBundlesManager);
    }

    // Both names are needed; with just one of them the launch goes straight to the main scene.
    bool HasSplashScene() const { return !splashScreenBundleSceneName.empty() && !splashScreenSceneName.empty(); }
    // Only the value 1 counts as yes; the default 0 and other numbers mean no.
    bool HasOwnBundleManager() const { return useCustomAssetBundlesManager == 1; }

    std::string splashScreenBundleSceneName;
    std::string splashScreenSceneName;
    std::string sceneBundleName;
    std::string sceneName;
    int useCustomAssetBundlesManager = 0;
};

}  // namespace OrvantContainer::Common
