#include "games/lanedefence/board/TileActor.h"

#include "games/lanedefence/board/LaneLayout.h"
#include "platform/render/SpriteRenderer.h"

namespace Wobbletons {

void TileActor::Describe(engine::Type<TileActor>& type) {
    type.Field("_direction", &TileActor::_direction).Field("_index", &TileActor::_index);
}

void TileActor::Initialize(Direction direction, int index, engine::Ref<engine::Sprite> sprite) {
    _direction = direction;
    _index = index;
    const engine::Ref<engine::SpriteRenderer> renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    if (sprite) renderer->sprite = sprite;
    const LaneLayout layout{.direction = direction, .length = index + 1};
    renderer->sortingOrder = LayeredOrder(SortingLayer::Background3, layout.SortingOrder(index));
}

}  // namespace Wobbletons
