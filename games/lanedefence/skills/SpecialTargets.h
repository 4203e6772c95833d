#pragma once

#include <vector>

#include "games/lanedefence/board/Board.h"

namespace Wobbletons {

/// Whom each special strikes, as the board stands at its aim: a tile's holder is whoever stands there or is on the
/// way to it. A missing lane strikes nobody.

/// Everyone on the aimed lane, from the centre out.
std::vector<Occupant> WholeLaneTargets(Board& board, Direction aimed);
/// On every lane, everyone on the tiles nearer than `range`.
std::vector<Occupant> StompTargets(Board& board, float range);
/// On each of the hat's two lanes in turn, everyone on the tiles nearer than `range`; once, when both are one.
std::vector<Occupant> HatTrickTargets(Board& board, Direction primary, Direction secondary, float range);
/// On every lane, everyone on every second tile from the centre: 0, 2, 4 ...
std::vector<Occupant> EverySecondTileTargets(Board& board);

}  // namespace Wobbletons
