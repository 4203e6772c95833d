/*
 * Works out where bricks go, without creating any. BrickCentres turns a side of the area into
 * coordinates, and CellsOf picks the column and row indexes that a figure fills, for the caller to
 * look up in them.
 */
#include "games/hosttests/bricks/Figure.h"

namespace com::ostrin::achievementstest {
namespace {

constexpr int kMostBricksInALine = 256;

bool HasBrick(Figure figure, Cell cell, int rows, engine::RandomStream& random) {
    const bool isOddColumn = cell.x % 2 == 1;
    const bool isOddRow = cell.y % 2 == 1;
    // Rounds down: of 5 rows, the lower 2 count.
    const bool isLowerHalf = cell.y < rows / 2;
    switch (figure) {
        case Figure::Full: return true;
        case Figure::Quarter: return isOddColumn && isOddRow;
        case Figure::InterlacedX: return isOddColumn;
        case Figure::InterlacedY: return isOddRow;
        // The reverse of Quarter: only cells odd in both directions stay empty.
        case Figure::Windows: return !isOddColumn || !isOddRow;
        case Figure::Random: return random.Range(0, 2) == 1;
        case Figure::Music: return random.Range(0, 2) == 1 || isLowerHalf;
        case Figure::Half: return isLowerHalf;
        case Figure::None: break;
    }
    return false;
}

}  // namespace

// Rows run from the bottom up within each column, which Music relies on: its bars fill the lower
// half, then grow by even chance until the first miss.
std::vector<Cell> CellsOf(Figure figure, int columns, int rows, engine::RandomStream& random) {
    std::vector<Cell> cells;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (HasBrick(figure, {x, y}, rows, random)) {
                cells.push_back({x, y});
            } else if (figure == Figure::Music) {
                break;  // Its columns are bars, without gaps.
            }
        }
    }
    return cells;
}

std::vector<float> BrickCentres(float areaCentre, float areaLength, float brickLength, float minPadding) {
    // One padding is added to the length because n bricks have only n - 1 gaps.
    const int fitting = engine::Math::FloorToInt((minPadding + areaLength) / (minPadding + brickLength));
    // A single brick goes in the middle; the step below would divide by zero for it.
    if (fitting < 2) return {areaCentre};
    const int count = std::min(fitting, kMostBricksInALine);
    // Shares the spare length among the gaps. For a length of 620, bricks of 100 and padding of
    // 20, 5 fit, the step is 130, and the centres run from -260 to 260 around the area's.
    const float step = brickLength + (areaLength - count * brickLength) / (count - 1);
    std::vector<float> centres;
    for (int i = 0; i < count; ++i) centres.push_back(areaCentre - areaLength / 2 + step * i + brickLength / 2);
    return centres;
}

}  // namespace com::ostrin::achievementstest
