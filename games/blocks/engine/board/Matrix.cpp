/*
 * Edits the grid of settled cells and finds which of them float. Removals and lifts copy cells
 * over a fixed distance, show each doomed cell to the callback first, and rely on GetCell giving
 * null outside the board to empty the freed rows. For floating cells, CheckCellsOnAir must mark
 * the groups before MoveOnAirCells shifts them. SetCell keeps a cell's own coordinates equal to
 * its place, which the group search reads.
 */
#include "games/blocks/engine/board/Matrix.h"

#include <fmt/format.h>
#include <algorithm>
#include <vector>

namespace BlockBoard {

using enum Cell::OnAirState;

void Matrix::SetCell(int col, int row, CellPtr cell) {
    if (cell) {
        cell->col = col;
        cell->row = row;
    }
    cells.at(col).at(row) = std::move(cell);
}

void Matrix::ForEachCell(engine::FunctionRef<void(Cell&)> visit) const {
    for (const auto& column : cells) {
        for (const CellPtr& cell : column) {
            if (cell) visit(*cell);
        }
    }
}

int Matrix::CountRow(int row) const {
    return static_cast<int>(std::ranges::count_if(cells, [row](const auto& column) { return !!column.at(row); }));
}

bool Matrix::IsEmptyBoard() const {
    bool isEmpty = true;
    ForEachCell([&](Cell&) { isEmpty = false; });
    return isEmpty;
}

int Matrix::GetTopRow() const {
    // The climb stops at the first empty row, so cells floating above it do not count.
    int row = kLastRow;
    while (row >= 0 && !IsEmptyRow(row)) --row;
    return row;
}

bool Matrix::CellOfRotationAndTypes(int col, int row, int rotation, std::span<const Cell::Type> types) const {
    const CellPtr cell = GetCell(col, row);
    return cell && cell->rotation == rotation && std::ranges::count(types, cell->type) > 0;
}

void Matrix::RemoveBottomRows(int rows, Doom doom) {
    // For 4 rows the rectangle spans rows 16 to 19. For 0 it starts at row 20 with height 0, and
    // each cell is put back in its own place.
    Collapse({0, BOARD_TILEMAP_HEIGHT - std::clamp(rows, 0, BOARD_TILEMAP_HEIGHT)}, {kLastColumn, kLastRow}, doom);
}

// Columns are clamped because SetCell throws outside the board. The top may be -1, since Collapse
// stops at row 0.
void Matrix::Blast(Position centre, Doom doom) {
    Collapse({std::max(centre.col - 1, 0), centre.row - 1},
             {std::min(centre.col + 1, kLastColumn), std::min(centre.row + 1, kLastRow)}, doom);
}

void Matrix::Collapse(Position topLeft, Position bottomRight, Doom doom) {
    const int height = bottomRight.row - topLeft.row + 1;
    // Bottom up, so that a row is read before it is overwritten. With height 1, row 19 takes row
    // 18, and row 0 takes null.
    for (int row = bottomRight.row; row >= 0; --row) {
        for (int col = topLeft.col; col <= bottomRight.col; ++col) {
            if (const CellPtr old = GetCell(col, row); old && row >= topLeft.row) doom(*old);
            SetCell(col, row, GetCell(col, row - height));
        }
    }
}

void Matrix::Raise(int rows, Doom doom) {
    // Top down, as the sources lie below: for 2 rows, row 0 takes row 2, and rows 18 and 19 end up
    // empty.
    for (int row = 0; row <= kLastRow; ++row) {
        for (int col = 0; col <= kLastColumn; ++col) {
            if (const CellPtr old = GetCell(col, row); old && row < rows) doom(*old);
            SetCell(col, row, GetCell(col, row + rows));
        }
    }
}

void Matrix::DropCells() {
    for (int col = 0; col <= kLastColumn; ++col) {
        int row = -1;
        while (row < kLastRow && !GetCell(col, row + 1)) ++row;
        // The right wall counts as a neighbour, and so does a white cell just placed on the left.
        // An empty board therefore gets columns 0 to 7 filled and column 8 left open.
        const bool isGap = GetCell(col - 1, row) && (col == kLastColumn || GetCell(col + 1, row));
        if (row >= 0 && !isGap) SetCell(col, row, std::make_shared<Cell>(Cell::Type::WHITE));
    }
}

bool Matrix::CheckCellTouchBase(int col, int row) {
    const CellPtr start = GetCell(col, row);
    if (!start) return false;
    if (start->onAirState != UNCHECKED) return start->onAirState == GROUNDED;

    // A whole group is gathered before any of it is judged: a verdict on one branch would be premature.
    std::vector<CellPtr> group{start};
    start->onAirState = CHECKING;
    // Walks by index, because push_back may reallocate the vector. CHECKING keeps a cell from
    // joining twice.
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Position step : {Position{0, 1}, {-1, 0}, {1, 0}, {0, -1}}) {
            const CellPtr next = GetCell(group[i]->col + step.col, group[i]->row + step.row);
            if (!next || next->onAirState != UNCHECKED) continue;
            next->onAirState = CHECKING;
            group.push_back(next);
        }
    }
    const bool isGrounded = std::ranges::any_of(group, [](const CellPtr& cell) { return cell->row == kLastRow; });
    for (const CellPtr& cell : group) cell->onAirState = isGrounded ? GROUNDED : ON_AIR;
    return isGrounded;
}

void Matrix::ResetCellsOnAirState() {
    ForEachCell([](Cell& cell) { cell.onAirState = UNCHECKED; });
}

bool Matrix::CheckCellsOnAir() {
    ResetCellsOnAirState();
    bool anyFloats = false;
    // The check has to run for every cell: a short circuit would leave later groups unmarked, and
    // MoveOnAirCells would skip them.
    ForEachCell([&](Cell& cell) { anyFloats |= !CheckCellTouchBase(cell.col, cell.row); });
    return anyFloats;
}

void Matrix::MoveOnAirCells() {
    for (int col = 0; col <= kLastColumn; ++col) {
        // Bottom up, so a floating cell below has already made room. The marks are not renewed
        // here, so run CheckCellsOnAir again before the next step.
        for (int row = kLastRow - 1; row >= 0; --row) {
            CellPtr& cell = cells[col][row];
            if (cell && cell->onAirState == ON_AIR) SetCell(col, row + 1, std::move(cell));
        }
    }
}

std::string Matrix::ToText() const {
    std::string text;
    for (int row = 0; row <= kLastRow; ++row) {
        if (IsEmptyRow(row)) continue;
        text += fmt::format("{}] ", row);
        for (const auto& column : cells) {
            text += column[row] ? fmt::format(" {:02}", static_cast<int>(column[row]->type)) : " __";
        }
        text += '\n';
    }
    return text;
}

}  // namespace BlockBoard
