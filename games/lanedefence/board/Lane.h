#pragma once

#include <vector>

#include "games/lanedefence/board/Board.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

class LaneSystem;
class TileActor;

/// One lane as the scene shows it: its tiles, from tile 0 next to the centre outwards. Who stands where, and whether
/// the lane is open, is the lane system's board.
class Lane final : public engine::Component {
public:
    static void Describe(engine::Type<Lane>& type);

    /// Lays out the tiles from the template; no tiles, and no ready event, for a length below 1 or no template.
    void CreateLane(LaneSystem& system, Direction direction, int length, const engine::SceneObject& tileTemplate,
                    engine::Ref<engine::Sprite> tile);

    Direction direction() const { return _laneDirection; }
    int length() const { return static_cast<int>(_tileReferences.size()); }
    float tileSize() const { return _tileSize; }
    bool isEnabled() const;
    void DisableForDuration(float seconds);
    void Enable(bool enable);

    /// None when `index` is not below the tile count.
    TileActor* GetTile(int index) const;
    TileActor* GetLastTile() const { return GetTile(length() - 1); }
    engine::Vec3 TilePosition(int index) const;
    /// The lane's occupancy. Absent once the lane system is gone.
    LaneTiles* tiles() const;
    /// Shakes every tile briefly, as a boss lands.
    void ShakeLane();

    float _offsetLane = 1;
    float _tileSize = 1;
    engine::Event<> EventLaneReady;

private:
    engine::Ref<TileActor> CreateTile(int index, engine::Vec2 position, const engine::SceneObject& tileTemplate,
                                      engine::Ref<engine::Sprite> sprite);

    Direction _laneDirection = Direction::Left;
    engine::Ref<LaneSystem> _laneSystem;
    std::vector<engine::Ref<TileActor>> _tileReferences;
};

}  // namespace Wobbletons
