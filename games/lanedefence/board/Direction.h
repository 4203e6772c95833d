#pragma once

#include <array>

#include "platform/core/math/Vec.h"

namespace Wobbletons {

/// The four lanes as seen from the centre tile at the world origin.
enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

inline constexpr std::array<Direction, 4> kDirections = {Direction::Up, Direction::Down, Direction::Left,
                                                         Direction::Right};

/// Whether `direction` is one of the four: one set by a scene may be any number.
constexpr bool IsLaneDirection(Direction direction) { return static_cast<unsigned>(direction) < kDirections.size(); }

/// One step along the lane, away from the centre; a direction outside the four steps right.
engine::Vec2 Outwards(Direction direction);

/// The two lanes that cross the line of `direction`, in the order a draw of 0 or 1 picks them.
std::array<Direction, 2> CrossingLanes(Direction direction);

}  // namespace Wobbletons
