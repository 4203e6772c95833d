#pragma once

#include "platform/core/Service.h"
#include "platform/scene/Asset.h"

namespace engine {

/// Owns the assets that no bundle does. Internal to this folder.
class RunTimeAssets final : public Service {
public:
    void Keep(Owned<Asset> asset) { assets.push_back(std::move(asset)); }
    void UnloadAll();

    void OnPhase(Phase phase) override;
    void Count(Census& census) const override;

private:
    std::vector<Owned<Asset>> assets;
};

}  // namespace engine
