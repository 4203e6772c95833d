#pragma once

#include <vector>

#include "platform/core/Random.h"

namespace com::ostrin::achievementstest {

/// The patterns in which a level's bricks are laid.
enum class Figure { None = -1, Full, Quarter, InterlacedX, InterlacedY, Windows, Random, Music, Half };
inline constexpr int kFigureCount = 8;

struct Cell {
    int x = 0;
    int y = 0;  ///< 0 is the bottom row.
};

std::vector<Cell> CellsOf(Figure figure, int columns, int rows, engine::RandomStream& random);

/// The centres of as many bricks as fit along one side of an area, the outer ones touching its edges.
std::vector<float> BrickCentres(float areaCentre, float areaLength, float brickLength, float minPadding);

}  // namespace com::ostrin::achievementstest
