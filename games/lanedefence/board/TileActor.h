#pragma once

#include "games/lanedefence/board/Direction.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// A tile of a lane as the scene shows it. Its number is also its range from the centre: tile 0 lies next to it.
class TileActor final : public engine::Component {
public:
    static void Describe(engine::Type<TileActor>& type);

    void Initialize(Direction direction, int index, engine::Ref<engine::Sprite> sprite);

    Direction direction() const { return _direction; }
    int range() const { return _index; }

private:
    Direction _direction = Direction::Left;
    int _index = 0;
};

}  // namespace Wobbletons
