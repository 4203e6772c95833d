#pragma once

#include "games/lanedefence/board/Direction.h"

namespace Wobbletons {

/// Where a lane's tiles lie: tile 0 next to the centre, each further tile one `tileSize` outwards.
struct LaneLayout {
    Direction direction = Direction::Left;
    int length = 0;
    float offset = 0;  ///< Distance of tile 0 from the centre, in world units.
    float tileSize = 1;

    engine::Vec2 TilePosition(int index) const;
    /// Tiles above the centre draw further back the further out they are; all others further in front.
    int SortingOrder(int index) const;
    /// The tile a thrower stands on, or -1 when the lane is too short for one.
    int ThrowerTile(bool boss) const;
};

/// Draw order of a renderer: its layer's band of a thousand, then its order inside the band.
enum class CustomSortingLayers {
    Bottom = 0,
    Default,
    Background1,
    Background2,
    Background3,
    Markers,
    Enemies,
    Boss,
    EffectsBeforePlayer,
    Player,
    EffectsAfterPlayer,
    Foreground,
    Top
};
int LayeredOrder(CustomSortingLayers layer, int order);

}  // namespace Wobbletons
