#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "games/match3/board/Level.h"
#include "platform/core/Random.h"

namespace Match3 {

struct Cell {
    int x = 0;  ///< Column, from the left.
    int y = 0;  ///< Row, from the top: pieces fall towards larger y.
    auto operator<=>(const Cell&) const = default;
};

/// What the goals are measured against.
struct GameState {
    int score = 0;
    int collected[kColourCount] = {};  ///< Pieces of each colour cleared.
    int collectables = 0;
    int movesLeft = 0;
    float secondsLeft = 0;

    bool Meets(const Goal& goal) const;
};

/// One wave of a cascade as the view plays it: the board as the wave begins, and once its pieces have fallen and new
/// ones dropped in. Both hold the pieces row by row from the top.
struct WaveMotion {
    std::vector<Piece> before;
    std::vector<Piece> after;
    std::vector<int> fell;  ///< By cell, after the wave: how many rows its piece fell; new pieces fall from above.
};

/// What one move, booster or conversion did, wave by wave, for the view to animate and the character to react to.
struct Turn {
    std::vector<std::vector<Cell>> waves;  ///< The cells cleared by each wave of the cascade, sorted.
    std::vector<WaveMotion> motion;        ///< By wave.
    int largestMatch = 0;                  ///< Pieces in the longest line matched.
    int matches = 0;                       ///< Lines matched over the whole cascade.
    bool reshuffled = false;
};

/// A match-3 board: pure rules, no scene. Every call leaves it settled: no hole, no standing match, and a move left
/// (a stuck board reshuffles). The README gives the rules.
class Board {
public:
    /// Random tiles are filled from the level's colours so that none match at the start.
    Board(const Level& level, std::uint64_t seed);

    int width() const { return level.width; }
    int height() const { return level.height; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width() && cell.y < height(); }
    bool Playable(Cell cell) const { return Contains(cell) && level.TileAt(cell.x, cell.y).playable; }
    const Piece& At(Cell cell) const { return pieces.at(Index(cell)); }
    /// Row by row from the top.
    const std::vector<Piece>& Pieces() const { return pieces; }
    const GameState& state() const { return game; }
    GameState& state() { return game; }
    bool ended() const { return over; }

    /// Swaps two neighbours. Refused (nothing changes, no move spent) unless it makes a match or combines specials.
    std::optional<Turn> Swap(Cell a, Cell b);
    /// A booster that the level allows; Switch takes a neighbour as `other`. Spends no move.
    std::optional<Turn> UseBooster(Booster booster, Cell at, Cell other = {});
    /// Counts down a timed level.
    void Tick(float seconds);
    /// Moves or whole seconds left.
    int LimitLeft() const;
    /// Each move left becomes a row or column special on a random plain piece, and all of them go off.
    Turn ConvertRemainingMoves();
    /// No more moves are taken.
    void End() { over = true; }

    std::optional<std::pair<Cell, Cell>> FindMove() const;
    bool HasStandingMatch() const;
    /// Mixes the plain pieces until a move exists and nothing matches.
    void Reshuffle();

private:
    struct Run {
        Cell start;
        int length;
        bool across;
    };

    std::size_t Index(Cell cell) const {
        if (!Contains(cell)) throw std::out_of_range("a cell off the board");
        return static_cast<std::size_t>(cell.y * width() + cell.x);
    }
    Piece& Mutable(Cell cell) { return pieces.at(Index(cell)); }
    Piece RandomPiece(bool allowCollectable);
    void FillWithoutMatches();
    std::vector<Run> Runs() const;
    /// Whether `cell` stands in a line of three once `a` and `b` have traded pieces (pass a == b for none).
    bool MatchesAt(Cell cell, Cell a, Cell b) const;
    bool SwapWorks(Cell a, Cell b) const;
    bool Combines(const Piece& a, const Piece& b) const;
    void Settle(Turn& turn, std::vector<Cell> swapped);
    void FallAndCollect();
    /// Clears a wave, lets the pieces fall and new ones drop in, and records the motion.
    void ClearAndFall(std::vector<Cell> cells, std::vector<std::pair<Cell, Piece>> made, Turn& turn);
    void ClearWave(std::vector<Cell> cells, std::vector<std::pair<Cell, Piece>> made, Turn& turn);
    void Spread(std::vector<Cell>& cells) const;
    std::vector<Cell> EffectOf(Cell at, Piece piece) const;
    std::vector<Cell> ComboOf(Cell a, Cell b);
    std::vector<Cell> AllOfColour(int colour) const;
    int CommonestColour() const;
    void Fall();
    bool CollectAtBottom();
    int CollectablesOnBoard() const;

    Level level;
    std::vector<Piece> pieces;
    std::vector<int> fell;  ///< By cell, while a wave falls: how many rows the piece there has fallen.
    GameState game;
    engine::RandomStream random;
    bool over = false;
};

}  // namespace Match3
