#pragma once

#include <array>
#include <optional>

#include "games/lanedefence/board/Board.h"

namespace Wobbletons {

/// The three other lanes, in the order the lasso looks along them for an enemy to throw the caught one at.
std::array<Direction, 3> LassoCandidates(Direction aimed);

/// Whom the lasso catches and where it throws them.
struct LassoAim {
    Footing caught;
    std::optional<Footing> thrownAt;  ///< None: the caught enemy is struck where it stands.
};

/// Catches the nearest enemy on the aimed lane's first `kLassoReach` tiles, and aims it at the enemy nearest the
/// centre on the other lanes; of two as near, the lane looked along first. None when the aimed lane is missing or
/// empty there.
std::optional<LassoAim> AimLasso(Board& board, Direction aimed);

inline constexpr int kLassoReach = 6;

}  // namespace Wobbletons
