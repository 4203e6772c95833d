#pragma once

#include "games/blocks/engine/board/Matrix.h"

namespace BlockBoard {

/// The type that draws a cell's part of the outline of what is left of its piece. A neighbour counts as a part of the
/// same piece if it has the cell's rotation, and a type that can lie on that side.
Cell::Type CutPiece(const Matrix& map, int col, int row, const Cell& cell);

}  // namespace BlockBoard
