#pragma once

namespace BlockBoard {

/// `C` is a U of five cells and `P` a plus. These two are the complex pieces.
enum class TetrominoType { I2, I3, I, O, T, L, C, P };
inline constexpr int TETROMINO_TYPES = 8;
inline constexpr int TETROMINO_SIMPLE_TYPES = 6;

enum class HazardType { DECORATION = -1, MOAR_BLOCKS, HIDE_BLOCKS, INVISIBILITY, INVERT_CONTROLS, TOTAL_TYPES };

enum class Powerup {
    BLOCK,    ///< Holds every hazard's countdown for some turns.
    TANTRUM,  ///< Removes the four bottom rows.
    BOMB,
};

}  // namespace BlockBoard
