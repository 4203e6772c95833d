/*
 * Turns a cell type into its log name, its tile and icon templates, or the single square of its
 * family. Special types have fixed entries in a table, while the names of piece types are put
 * together from a family prefix and a suffix. The lookups compare enumerators as numbers, so the
 * order of Cell::Type matters.
 */
#include "games/blocks/engine/board/TileNames.h"

#include <algorithm>
#include <vector>

namespace BlockBoard {
namespace {

using Type = Cell::Type;
using enum Type;

// A type whose name and tile are fixed rather than composed.
struct Special {
    Type type;
    const char* name;
    const char* tile;
};

constexpr Special kSpecials[] = {
    {EMPTY, "EMPTY", ""},
    {WHITE, "WHITE", "whiteS"},
    {BOMB, "BOMB", "Bomb"},
    {HAZARD_BLOCK, "HAZARD_BLOCK", "Hazard"},
    {HAZARD_A, "HAZARD_A", "Hazard_piece3A"},
    {HAZARD_B, "HAZARD_B", "Hazard_piece3B"},
    {HAZARD_C, "HAZARD_C", "Hazard_piece3C"},
    {HAZARD_D, "HAZARD_D", "Hazard_piece3D"},
    {HAZARD_1, "HAZARD_1", "Hazard_piece1"},
    {HAZARD_2, "HAZARD_2", "Hazard_piece2"},
    {HAZARD_3, "HAZARD_3", "Hazard_piece4"},
};

/// The types of one piece: the numbered ones from `first`, then the lettered ones from `lone` to `last`.
struct Family {
    const char* name;
    const char* tilePrefix;
    // The range from first to last is inclusive, and families must not overlap, as FindFamily
    // returns the first match.
    Type first, lone, last;

    std::string Suffix(Type type) const {
        // An offset of 2 gives "3" for a numbered type and "C" for a lettered one, so neither run
        // may have gaps in the enumeration.
        const int offset = static_cast<int>(type) - static_cast<int>(type < lone ? first : lone);
        return {static_cast<char>((type < lone ? '1' : 'A') + offset)};
    }
};

constexpr Family kFamilies[] = {
    {"I2", "I2", I2_1, I2_A, I2_A}, {"I3", "I3", I3_1, I3_A, I3_A}, {"I", "I4", I_1, I_A, I_A},
    {"L", "L", L_1, L_A, L_C},      {"T", "T", T_1, T_A, T_E},      {"O", "O", O_1, O_A, O_I},
    {"P", "+", P_1, P_A, P_K},      {"C", "C", C_1, C_A, C_D},
};

// These belong to a family, yet IconName returns an empty string for them.
constexpr Type kNeverWithIcon[] = {I2_2, I3_2, I3_3, I_2, I_3, L_1, L_3, L_B, L_C,
                                   T_4,  O_1,  O_2,  O_4, C_1, C_2, C_4, C_C};

const Special* FindSpecial(Type type) {
    const Special* found = std::ranges::find(kSpecials, type, &Special::type);
    return found == std::end(kSpecials) ? nullptr : found;
}

const Family* FindFamily(Type type) {
    for (const Family& family : kFamilies) {
        if (type >= family.first && type <= family.last) return &family;
    }
    return nullptr;
}

}  // namespace

std::string NameOf(Type type) {
    if (const Special* special = FindSpecial(type)) return special->name;
    const Family* family = FindFamily(type);
    // A type in neither table is logged as its number.
    return family ? family->name + ("_" + family->Suffix(type)) : std::to_string(static_cast<int>(type));
}

std::string TileName(Type type, bool isShadow) {
    if (const Special* special = FindSpecial(type)) return special->tile;
    const Family* family = FindFamily(type);
    if (!family) return {};
    // Only numbered types have a separate shadow tile: T_2 gives T_piece2S, while T_B gives
    // T_pieceB either way.
    return family->tilePrefix + ("_piece" + family->Suffix(type)) + (isShadow && type < family->lone ? "S" : "");
}

std::string IconName(Type type) {
    const Family* family = FindFamily(type);
    if (!family || std::ranges::count(kNeverWithIcon, type) > 0) return {};
    return std::string(family->tilePrefix) + "_piece_icon";
}

Type LoneTypeOf(Type type) {
    const Family* family = FindFamily(type);
    return family ? family->lone : type;
}

}  // namespace BlockBoard
