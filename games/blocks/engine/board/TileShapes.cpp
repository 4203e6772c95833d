/*
 * Picks the type a cell should take once parts of its piece are gone. The tables say which
 * neighbours still count as joined, and which type follows when a link is lost. CutPiece finds the
 * table that holds the cell's type, and a Cutter tests the links against the matrix. The result is
 * only returned; neither the matrix nor the cell changes.
 */
#include "games/blocks/engine/board/TileShapes.h"

#include <algorithm>
#include <map>
#include <vector>
#include "games/blocks/engine/board/TileNames.h"

namespace BlockBoard {
namespace {

using Type = Cell::Type;
using Types = std::vector<Type>;
using enum Type;

// Directions in a piece's own frame.
constexpr Position U{0, -1}, D{0, 1}, L{-1, 0}, R{1, 0};

// A side in the piece's own frame and the neighbour types that hold there. They include types a
// neighbour may already have been cut to, such as L_C below L_2.
struct Link {
    Position side;
    Types accepts;
};

/// An end of a bar or an arm: it stays while its one link holds.
const std::map<Type, Link> kEnds = {
    {I2_1, {R, {I2_2}}},
    {I2_2, {L, {I2_1}}},
    {I3_1, {R, {I3_2, I3_3}}},
    {I3_3, {L, {I3_2, I3_1}}},
    {I_1, {R, {I_2, I_3}}},
    {I_3, {L, {I_2, I_1}}},
    {L_2, {D, {L_1, L_C}}},
    {L_3, {L, {L_1, L_B}}},
    {L_B, {R, {L_3}}},
    {L_C, {U, {L_2}}},
    {T_2, {L, {T_1, T_B, T_C, T_3}}},
    {T_3, {R, {T_1, T_B, T_D, T_2}}},
    {T_4, {D, {T_1, T_C, T_D, T_E}}},
    {P_2, {L, {P_1, P_3, P_B, P_D, P_E, P_F, P_H, P_J}}},
    {P_3, {R, {P_1, P_2, P_B, P_C, P_D, P_G, P_I, P_J}}},
    {P_4, {D, {P_1, P_5, P_C, P_D, P_E, P_G, P_H, P_K}}},
    {P_5, {U, {P_1, P_4, P_B, P_C, P_E, P_F, P_I, P_K}}},
    {O_F, {L, {O_G}}},
    {O_G, {R, {O_F}}},
    {O_H, {U, {O_I}}},
    {O_I, {D, {O_H}}},
    {C_2, {D, {C_1, C_3, C_D}}},
    {C_B, {R, {C_1, C_4, C_C}}},
    {C_C, {L, {C_3, C_4, C_B}}},
    {C_D, {U, {C_2}}},
};

/// A middle or a corner: it stays while both links hold, and becomes an end when only one does.
struct Joint {
    Link first;
    // Used when only the first link holds: an I_2 that keeps just its left neighbour becomes I_3,
    // the end that links left.
    Type firstOnly;
    Link second;
    Type secondOnly;
};

const std::map<Type, Joint> kJoints = {
    {I3_2, {{L, {I3_1}}, I3_3, {R, {I3_3}}, I3_1}}, {I_2, {{L, {I_1, I_2}}, I_3, {R, {I_2, I_3}}, I_1}},
    {L_1, {{U, {L_2}}, L_C, {R, {L_3}}, L_B}},      {O_B, {{U, {O_I}}, O_H, {R, {O_F}}, O_G}},
    {O_C, {{U, {O_I}}, O_H, {L, {O_G}}, O_F}},      {O_D, {{D, {O_H}}, O_I, {R, {O_F}}, O_G}},
    {O_E, {{L, {O_G}}, O_F, {D, {O_H}}, O_I}},      {C_1, {{L, {C_4, C_B}}, C_C, {U, {C_2}}, C_D}},
    {C_3, {{R, {C_4, C_C}}, C_B, {U, {C_2}}, C_D}}, {C_4, {{L, {C_3, C_B}}, C_C, {R, {C_1, C_C}}, C_B}},
};

/// A corner of a whole square, which also looks across the diagonal.
struct Corner {
    Joint sides;
    Type alsoSecondAlone;  ///< The second link accepts it while the first does not hold.
    Type opposite;
    // Used when both sides hold but the diagonal does not: an O_1 without its O_3 becomes O_C.
    Type withoutOpposite;
};

const std::map<Type, Corner> kCorners = {
    {O_1, {{{U, {O_2, O_I, O_E}}, O_H, {L, {O_4, O_G}}, O_F}, O_B, O_3, O_C}},
    {O_2, {{{L, {O_3, O_D, O_G}}, O_F, {D, {O_1, O_H}}, O_I}, O_C, O_4, O_E}},
    {O_3, {{{D, {O_4, O_B, O_H}}, O_I, {R, {O_2, O_F}}, O_G}, O_E, O_1, O_D}},
    {O_4, {{{R, {O_1, O_C, O_F}}, O_G, {U, {O_3, O_I}}, O_H}, O_D, O_2, O_B}},
};

/// The centre of a T or a plus. `forms` is indexed by the arms that are left, a bit for each.
struct Centre {
    std::vector<Link> arms;
    Types forms;
};

// Bit i of the index stands for arms[i], so three arms need 8 forms and four need 16. In the first
// entry, index 3 is up and right, T_C, and index 7 is the full T_1.
const Centre kCentres[] = {
    {{{U, {T_4}}, {R, {T_2}}, {L, {T_3}}}, {T_A, T_E, T_3, T_C, T_2, T_D, T_B, T_1}},
    {{{U, {P_4}}, {R, {P_2}}, {L, {P_3}}, {D, {P_5}}},
     {P_A, P_5, P_3, P_H, P_2, P_G, P_J, P_D, P_4, P_K, P_F, P_E, P_I, P_C, P_B, P_1}},
};

class Cutter {
public:
    Cutter(const Matrix& map, Position at, const Cell& cell) : map(map), at(at), cell(cell) {}

    Type Cut(const Link& end) const { return Holds(end) ? cell.type : LoneTypeOf(cell.type); }

    Type Cut(const Joint& joint) const {
        if (Holds(joint.first)) return Holds(joint.second) ? cell.type : joint.firstOnly;
        return Holds(joint.second) ? joint.secondOnly : LoneTypeOf(cell.type);
    }

    Type Cut(const Corner& corner) const {
        const auto& [first, firstOnly, second, secondOnly] = corner.sides;
        // Must precede the plain joint test, whose second link does not list this type. When O_2
        // is gone, O_4 may already have become O_B, and O_1 must still turn into O_F beside it.
        if (!Holds(first) && Holds({second.side, {corner.alsoSecondAlone}})) return secondOnly;
        if (const Type bySides = Cut(corner.sides); bySides != cell.type) return bySides;
        const Position diagonal{first.side.col + second.side.col, first.side.row + second.side.row};
        return Holds({diagonal, {corner.opposite}}) ? cell.type : corner.withoutOpposite;
    }

    Type Cut(const Centre& centre, std::size_t arms) const {
        for (std::size_t i = 0; i < centre.arms.size(); ++i) {
            // Bits are only cleared, so a lost arm does not come back. T_1 starts at 7; without
            // its left arm, bit 2, it drops to 3 and becomes T_C.
            if (!Holds(centre.arms[i])) arms &= ~(std::size_t{1} << i);
        }
        return centre.forms[arms];
    }

private:
    bool Holds(const Link& link) const {
        Position side = link.side;
        // A quarter turn takes right to up and up to left, so at 90 a link to the right looks at
        // the cell above.
        for (int turned = 0; turned < cell.rotation; turned += 90) side = {side.row, -side.col};
        return map.CellOfRotationAndTypes(at.col + side.col, at.row + side.row, cell.rotation, link.accepts);
    }

    const Matrix& map;
    Position at;
    const Cell& cell;
};

}  // namespace

Type CutPiece(const Matrix& map, int col, int row, const Cell& cell) {
    // Holds turns in steps of 90 and cannot place the sides for other angles, so such a cell
    // becomes a single square.
    if (cell.rotation < 0 || cell.rotation >= 360 || cell.rotation % 90 != 0) return LoneTypeOf(cell.type);

    const Cutter cutter(map, {col, row}, cell);
    // Ends go first: T_2, T_3 and P_2 to P_5 also stand among the centre forms, where their link
    // would accept fewer types.
    if (kEnds.contains(cell.type)) return cutter.Cut(kEnds.at(cell.type));
    if (kJoints.contains(cell.type)) return cutter.Cut(kJoints.at(cell.type));
    if (kCorners.contains(cell.type)) return cutter.Cut(kCorners.at(cell.type));
    for (const Centre& centre : kCentres) {
        const auto form = std::ranges::find(centre.forms, cell.type);
        if (form != centre.forms.end()) return cutter.Cut(centre, form - centre.forms.begin());
    }
    return cell.type;
}

}  // namespace BlockBoard
