#pragma once

#include "platform/scene/Asset.h"

namespace Pavo {

// Records that a game's bundles may hold for its own tools. The framework loads them and reads nothing of them.

class ConfigSO final : public engine::DataAsset {
public:
    static void Describe(engine::Type<ConfigSO>& type) { type.Field("profileId", &ConfigSO::profileId); }

    std::string profileId;
};

class Config final : public engine::DataAsset {
public:
    static void Describe(engine::Type<Config>& type) {
        type.Field("assetBundlesOutputPath", &Config::assetBundlesOutputPath)
            .Field("gameUniqueID", &Config::gameUniqueID);
    }

    std::string assetBundlesOutputPath;
    std::string gameUniqueID;
};

}  // namespace Pavo
