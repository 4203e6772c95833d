#include "games/lanedefence/board/LaneLayout.h"

namespace Wobbletons {
namespace {
constexpr int kOrdersPerLayer = 1000;
}

engine::Vec2 LaneLayout::TilePosition(int index) const {
    return Outwards(direction) * (offset + tileSize * static_cast<float>(index));
}

int LaneLayout::SortingOrder(int index) const { return TilePosition(index).y > 0 ? -index : index; }

int LaneLayout::ThrowerTile(bool boss) const {
    // An up lane's far tiles sit behind the screen's top edge, so its thrower stands further in.
    int fromEnd = 1;
    if (boss || direction == Direction::Down)
        fromEnd = 2;
    else if (direction == Direction::Up)
        fromEnd = 3;
    return length >= fromEnd ? length - fromEnd : -1;
}

int LayeredOrder(CustomSortingLayers layer, int order) { return static_cast<int>(layer) * kOrdersPerLayer + order; }

}  // namespace Wobbletons
