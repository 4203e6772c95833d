/*
 * Turns text drawings into boards and back, so that tests can state a stack and compare it at a
 * glance.
 */
#pragma once

#include <string>
#include <vector>
#include "games/blocks/engine/board/Matrix.h"

namespace BlockBoard {

/// The bottom rows of a board, from the top one down: '#' is a cell, and '.' none.
using Drawing = std::vector<std::string>;

inline void Fill(Matrix& map, const Drawing& rows) {
    map = {};
    // Aligns the drawing with the floor: four lines on 20 rows start at row 16. Columns past a
    // short line's end stay empty.
    for (int row = BOARD_TILEMAP_HEIGHT - std::ssize(rows); const std::string& line : rows) {
        for (int col = 0; col < std::ssize(line); ++col) {
            if (line[col] == '#') map.SetCell(col, row, std::make_shared<Cell>(Cell::Type::WHITE));
        }
        ++row;
    }
}

inline Drawing DrawingOf(const Matrix& map) {
    Drawing rows;
    for (int row = 0; row <= kLastRow; ++row) {
        // Skips only the empty rows above the stack; an empty board gives no lines.
        if (rows.empty() && map.IsEmptyRow(row)) continue;
        std::string& line = rows.emplace_back();
        for (int col = 0; col <= kLastColumn; ++col) line += map.GetCell(col, row) ? '#' : '.';
    }
    return rows;
}

inline int CountCells(const Matrix& map) {
    int count = 0;
    map.ForEachCell([&](Cell&) { ++count; });
    return count;
}

}  // namespace BlockBoard
