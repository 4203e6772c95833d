#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Match3 {

/// What a special piece does when it is cleared.
enum class Special : std::uint8_t {
    None,
    Row,         ///< Clears its row.
    Column,      ///< Clears its column.
    Wrapped,     ///< Clears the 3 by 3 square around it.
    ColourBomb,  ///< Clears every piece of one colour. It has no colour of its own.
};

enum class PieceKind : std::uint8_t {
    Empty,        ///< A playable cell with nothing in it, only while the board settles.
    Normal,       ///< A coloured piece, plain or special.
    Collectable,  ///< Matches nothing; collected when it reaches the bottom of its column.
};

struct Piece {
    PieceKind kind = PieceKind::Empty;
    int colour = -1;  ///< Index into `kColourNames`; -1 for a colour bomb, a collectable or an empty cell.
    Special special = Special::None;

    bool operator==(const Piece&) const = default;
    bool IsEmpty() const { return kind == PieceKind::Empty; }
    bool Matches(const Piece& other) const {
        return kind == PieceKind::Normal && other.kind == PieceKind::Normal && colour >= 0 && colour == other.colour;
    }
};

/// The colours a level may use, by name; a tile names a colour by its first letter.
inline constexpr std::string_view kColourNames[] = {"red", "orange", "yellow", "green", "blue", "purple"};
inline constexpr int kColourCount = 6;

enum class Booster : std::uint8_t { Ember, Switch, Wand, Staff };
inline constexpr std::string_view kBoosterNames[] = {"ember", "switch", "wand", "staff"};

struct Goal {
    enum class Kind : std::uint8_t { Colour, Score, Collectable };
    Kind kind = Kind::Score;
    int colour = -1;  ///< For a colour goal.
    int amount = 0;
};

/// A level's starting tile: a hole, a random piece, or a given piece.
struct Tile {
    bool playable = true;
    bool random = true;  ///< Filled from the level's colours when the board is made.
    Piece piece;
};

/// One level file. `Parse` checks it whole; the README lists the format.
struct Level {
    int id = 0;
    int width = 0;
    int height = 0;
    std::vector<Tile> tiles;  ///< Row by row from the top, `width` a row.
    int moves = 0;            ///< The move limit, or 0 when the level is timed.
    int seconds = 0;          ///< The time limit, or 0 when the level counts moves.
    std::vector<Goal> goals;
    std::vector<int> colours;  ///< Those that refills draw from.
    int stars[3] = {};         ///< The scores of one, two and three stars, rising.
    bool awardSpecialsForMoves = false;
    float collectableChance = 0;  ///< Of each refilled piece, in [0, 1].
    std::vector<Booster> boosters;

    bool CountsMoves() const { return moves > 0; }
    bool Allows(Booster booster) const;
    const Tile& TileAt(int x, int y) const { return tiles.at(static_cast<std::size_t>(y * width + x)); }

    /// Throws `engine::FormatError` whose text starts with `file` and names the place that is wrong.
    static Level Parse(std::string_view file, std::string_view text);
};

inline constexpr int kMaxBoardSide = 12;
inline constexpr int kMinBoardSide = 3;

}  // namespace Match3
