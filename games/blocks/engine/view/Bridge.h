#pragma once

#include <string_view>
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "platform/core/Owned.h"
#include "platform/scene/Component.h"

namespace BlockBoard {

class Game;
class Platform;

/// Runs a board from a scene, in place of the game screen. The tuning table, the save and a HUD must exist.
/// It is also where the board gets its scene objects from.
class Bridge final : public engine::Component {
public:
    /// Clones a template of a loaded bundle. Absent, with an error, if that fails.
    static engine::Ref<engine::SceneObject> Instantiate(std::string_view resourceName, engine::Vec3 position,
                                                        Pavo::AssetType assetType = Pavo::AssetType::GAME_COMMON);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Owned<Game> m_game;
    engine::Owned<Platform> m_platform;
};

}  // namespace BlockBoard
