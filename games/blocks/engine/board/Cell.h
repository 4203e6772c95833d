#pragma once

#include <memory>
#include <string>

namespace BlockBoard {

/// One occupied position of the board or of a piece. An empty position holds no cell.
class Cell {
public:
    /// Numbered members are the cells of whole pieces. Lettered ones are what is left of a piece; "_A" stands alone.
    // clang-format off
    enum class Type {
        EMPTY = -1, WHITE, BOMB, HAZARD_BLOCK,
        HAZARD_A, HAZARD_B, HAZARD_C, HAZARD_D, HAZARD_1, HAZARD_2, HAZARD_3,
        I2_1 = 10, I2_2, I2_A,
        I3_1, I3_2, I3_3, I3_A,
        I_1, I_2, I_3, I_A,
        L_1, L_2, L_3, L_A, L_B, L_C,
        T_1, T_2, T_3, T_4, T_A, T_B, T_C, T_D, T_E,
        O_1 = 40, O_2, O_3, O_4, O_A, O_B, O_C, O_D, O_E, O_F, O_G, O_H, O_I,
        P_1 = 70, P_2, P_3, P_4, P_5, P_A, P_B, P_C, P_D, P_E, P_F, P_G, P_H, P_I, P_J, P_K,
        C_1 = 90, C_2, C_3, C_4, C_A, C_B, C_C, C_D,
    };
    // clang-format on
    enum class OnAirState { UNCHECKED, CHECKING, ON_AIR, GROUNDED };

    explicit Cell(Type type, int col = 0, int row = 0) : type(type), col(col), row(row) {}
    Cell(const Cell&) = default;
    virtual ~Cell() = default;

    std::shared_ptr<Cell> Clone() const { return std::make_shared<Cell>(*this); }
    /// A part of a live hazard. The plain blocks that hazards leave behind are not.
    bool isHazardCell() const { return type >= Type::HAZARD_A && type <= Type::HAZARD_3; }

    Type type;
    bool hidden = false;
    int col;  ///< The matrix keeps both up to date.
    int row;
    int rotation = 0;  ///< Degrees anticlockwise: 0, 90, 180 or 270.
    bool hasIcon = false;
    OnAirState onAirState = OnAirState::UNCHECKED;
};

using CellPtr = std::shared_ptr<Cell>;

struct Position {
    int col = 0;
    int row = 0;

    bool operator==(const Position&) const = default;
};

}  // namespace BlockBoard
