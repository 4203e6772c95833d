#include "games/lanedefence/board/Direction.h"

namespace Wobbletons {

engine::Vec2 Outwards(Direction direction) {
    switch (direction) {
        case Direction::Up: return engine::Vec2::Up;
        case Direction::Down: return engine::Vec2::Down;
        case Direction::Left: return engine::Vec2::Left;
        case Direction::Right: break;
    }
    // A direction that a scene set out of range points right, as the right lane does.
    return engine::Vec2::Right;
}

std::array<Direction, 2> CrossingLanes(Direction direction) {
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    return vertical ? std::array{Direction::Left, Direction::Right} : std::array{Direction::Up, Direction::Down};
}

}  // namespace Wobbletons
