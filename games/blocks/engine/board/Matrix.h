#pragma once

#include <array>
#include <span>
#include <string>
#include "games/blocks/engine/board/Cell.h"
#include "platform/core/FunctionRef.h"

namespace BlockBoard {

inline constexpr int BOARD_TILEMAP_WIDTH = 9;
inline constexpr int BOARD_TILEMAP_HEIGHT = 20;
inline constexpr int kLastColumn = BOARD_TILEMAP_WIDTH - 1;
inline constexpr int kLastRow = BOARD_TILEMAP_HEIGHT - 1;

/// The cells that lie on the board. Column 0 is on the left and row 0 at the top; rows 0 and 1 are above the field.
class Matrix {
public:
    /// Sees each cell that is about to be destroyed, while it is still in its place.
    using Doom = engine::FunctionRef<void(Cell&)>;

    static bool Contains(int col, int row) { return col >= 0 && col <= kLastColumn && row >= 0 && row <= kLastRow; }

    /// Null for an empty position, and outside the board.
    CellPtr GetCell(int col, int row) const { return Contains(col, row) ? cells[col][row] : nullptr; }
    /// Null empties the position. Throws `std::out_of_range` outside the board.
    void SetCell(int col, int row, CellPtr cell);
    /// Column by column, each from the top.
    void ForEachCell(engine::FunctionRef<void(Cell&)> visit) const;

    bool IsEmptyRow(int row) const { return CountRow(row) == 0; }
    bool IsFullRow(int row) const { return CountRow(row) == BOARD_TILEMAP_WIDTH; }
    bool IsEmptyBoard() const;
    /// The lowest row without a cell, or -1.
    int GetTopRow() const;
    bool CellOfRotationAndTypes(int col, int row, int rotation, std::span<const Cell::Type> types) const;

    // Each destroys some cells, and lets what stood above them come down by as many rows.
    void RemoveRow(int row, Doom doom) { Collapse({0, row}, {kLastColumn, row}, doom); }
    void RemoveBottomRows(int rows, Doom doom);
    /// The 3 x 3 cells around a position.
    void Blast(Position centre, Doom doom);
    /// Lifts the stack, and leaves that many empty rows under it. The top rows are destroyed.
    void Raise(int rows, Doom doom);
    /// Puts a white cell on top of each column, except into a gap between two neighbours.
    void DropCells();

    /// Whether a chain of touching cells leads from this one to the bottom row. The finding is kept in the
    /// `onAirState` of all of them, so call `ResetCellsOnAirState` after the board has changed.
    bool CheckCellTouchBase(int col, int row);
    void ResetCellsOnAirState();
    /// Marks every cell as grounded or on air, and tells whether any floats.
    bool CheckCellsOnAir();
    /// Moves the cells that were marked as floating down one row.
    void MoveOnAirCells();

    /// A line of type numbers for each row that is not empty.
    std::string ToText() const;

private:
    int CountRow(int row) const;
    void Collapse(Position topLeft, Position bottomRight, Doom doom);

    std::array<std::array<CellPtr, BOARD_TILEMAP_HEIGHT>, BOARD_TILEMAP_WIDTH> cells;
};

}  // namespace BlockBoard
