/*
 * Builds pieces from a table of shapes and turns them inside their square box. A turn makes a new
 * piece with cloned cells and leaves the old one as it was, so a caller can test the result and
 * drop it. Only the side walls are corrected for here; blocks and the floor are left to the
 * caller's collision test.
 */
#include "games/blocks/engine/board/BoardTetromino.h"

#include <algorithm>
#include <vector>
#include "container/Debug.h"
#include "games/blocks/engine/board/Matrix.h"

namespace BlockBoard {
namespace {

using enum Cell::Type;

struct Shape {
    struct Part {
        int col, row;
        Cell::Type type;
    };

    int size;
    std::vector<Part> parts;  ///< The first carries the icon.
};

// Indexed by the value of `TetrominoType`, so the rows must keep the order of that enum.
const Shape kShapes[TETROMINO_TYPES] = {
    {2, {{0, 1, I2_1}, {1, 1, I2_2}}},
    {3, {{0, 1, I3_1}, {1, 1, I3_2}, {2, 1, I3_3}}},
    {4, {{0, 1, I_1}, {1, 1, I_2}, {2, 1, I_2}, {3, 1, I_3}}},
    {2, {{0, 0, O_3}, {1, 0, O_2}, {0, 1, O_4}, {1, 1, O_1}}},
    {3, {{1, 1, T_1}, {1, 0, T_4}, {0, 1, T_3}, {2, 1, T_2}}},
    {2, {{0, 0, L_2}, {0, 1, L_1}, {1, 1, L_3}}},
    {3, {{0, 2, C_3}, {0, 1, C_2}, {2, 1, C_2}, {1, 2, C_4}, {2, 2, C_1}}},
    {3, {{1, 1, P_1}, {1, 0, P_4}, {0, 1, P_3}, {2, 1, P_2}, {1, 2, P_5}}},
};

// Rotation counts anticlockwise, so a clockwise turn adds 270: 0 becomes 270, and 90 becomes 0. An
// invalid angle is logged and returned unchanged.
int Turned(int rotation, bool clockwise) {
    if (rotation >= 0 && rotation < 360 && rotation % 90 == 0) return (rotation + (clockwise ? 270 : 90)) % 360;
    Debug::LogError("Invalid rotation: " + std::to_string(rotation));
    return rotation;
}

// Columns to add to bring the piece back between the side walls, or 0 if it fits. A leftmost cell
// in column -2 gives 2; a cell one past `kLastColumn` gives -1.
int WallKick(const BoardTetromino& piece) {
    int left = 0;
    int right = kLastColumn;
    piece.ForEachCell([&](const CellPtr&, Position at) {
        left = std::min(left, at.col);
        right = std::max(right, at.col);
    });
    return left < 0 ? -left : kLastColumn - right;
}

}  // namespace

BoardTetromino::BoardTetromino(TetrominoType type) : type(type) {
    const Shape& shape = kShapes[static_cast<int>(type)];
    size = shape.size;
    x = (BOARD_TILEMAP_WIDTH - size) / 2;
    for (const Shape::Part& part : shape.parts) {
        cells[part.col][part.row] = std::make_shared<Cell>(part.type, part.col, part.row);
        // Compares addresses, so `part` must stay a reference into the table.
        cells[part.col][part.row]->hasIcon = &part == &shape.parts.front();
    }
}

BoardTetromino BoardTetromino::Rotated(bool clockwise) const {
    BoardTetromino turned = *this;
    // The copy still shares the old cells; without this they would stay beside the turned ones.
    turned.cells = {};
    ForEachCell([&](const CellPtr& cell, Position at) {
        const int c = at.col - x;
        const int r = at.row - y;
        // In a box of 3, the cell at column 1, row 0 goes to (2, 1) clockwise and to (0, 1)
        // anticlockwise.
        CellPtr& copy = clockwise ? turned.cells[size - 1 - r][c] : turned.cells[r][size - 1 - c];
        copy = cell->Clone();
        copy->rotation = Turned(cell->rotation, clockwise);
    });
    turned.x += WallKick(turned);
    return turned;
}

// Places come from the box index plus `x` and `y`, not from the cell's own `col` and `row`, which
// start out relative to the box.
void BoardTetromino::ForEachCell(engine::FunctionRef<void(const CellPtr&, Position)> visit) const {
    for (int c = 0; c < size; ++c) {
        for (int r = 0; r < size; ++r) {
            if (cells[c][r]) visit(cells[c][r], {x + c, y + r});
        }
    }
}

}  // namespace BlockBoard
