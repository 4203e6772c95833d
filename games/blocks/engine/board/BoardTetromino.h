#pragma once

#include <array>
#include "games/blocks/engine/board/Cell.h"
#include "games/blocks/engine/board/Kinds.h"
#include "platform/core/FunctionRef.h"

namespace BlockBoard {

inline constexpr int TETROMINO_SIZE = 4;
inline constexpr int TETROMINO_CELLS = 5;

/// A piece in its square box. Copies share their cells.
struct BoardTetromino {
    BoardTetromino() = default;
    /// Unturned, where pieces enter the board.
    explicit BoardTetromino(TetrominoType type);

    /// A quarter turn inside the box, with new cells, and pushed back from a side wall that it would cross.
    BoardTetromino Rotated(bool clockwise) const;
    /// With each cell's place on the board: column by column, each from the top.
    void ForEachCell(engine::FunctionRef<void(const CellPtr&, Position)> visit) const;

    std::array<std::array<CellPtr, TETROMINO_SIZE>, TETROMINO_SIZE> cells;  ///< [column][row] of the box.
    int x = 0;  ///< Of the box's top-left corner. Empty columns may overhang the board.
    int y = 0;
    int size = 0;
    TetrominoType type = TetrominoType::I2;
};

}  // namespace BlockBoard
