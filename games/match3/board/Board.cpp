/*
 * Runs the rules of a match-3 board: swaps, boosters, cascades, goals and limits. Swap, UseBooster
 * and ConvertRemainingMoves change pieces and end in Settle, which clears lines wave by wave until
 * none stands and reshuffles if no move is left. ClearAndFall is one wave: Spread widens the cells
 * by the specials they hit, ClearWave scores and empties them, and FallAndCollect refills the
 * columns. The Turn handed back records the waves for the caller, while score and counts gather in
 * game.
 */
#include "games/match3/board/Board.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Log.h"

namespace Match3 {
namespace {

constexpr int kPiecePoints = 10;  ///< A cleared piece, times the wave of the cascade that cleared it.
constexpr int kCollectablePoints = 100;
constexpr int kMaxCollectablesOnBoard = 2;  ///< More could leave no move that a reshuffle can mend.
constexpr int kShuffleTries = 100;
constexpr int kMatchLength = 3;

bool IsStriped(Special special) { return special == Special::Row || special == Special::Column; }

void SortUnique(std::vector<Cell>& cells) {
    std::ranges::sort(cells);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

}  // namespace

bool GameState::Meets(const Goal& goal) const {
    switch (goal.kind) {
        case Goal::Kind::Colour:
            return goal.colour >= 0 && goal.colour < kColourCount && collected[goal.colour] >= goal.amount;
        case Goal::Kind::Score: return score >= goal.amount;
        case Goal::Kind::Collectable: return collectables >= goal.amount;
    }
    return false;
}

Board::Board(const Level& level, std::uint64_t seed) : level(level), random(seed) {
    pieces.resize(static_cast<std::size_t>(width() * height()));
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) Mutable({x, y}) = level.TileAt(x, y).piece;
    FillWithoutMatches();
    Turn opening;
    Settle(opening, {});  // Given tiles may stand in a line: they clear before play, for no score.
    // Settle scores and counts while it clears, so the state is made anew after it. Its search for
    // a move also covers the opening board.
    game = GameState{};
    game.movesLeft = level.moves;
    game.secondsLeft = static_cast<float>(level.seconds);
}

// The checks run in this order, so a random number for the collectable is drawn only when one may
// appear. With a fixed seed, changing the order changes the draws that follow. The level must list
// at least one colour.
Piece Board::RandomPiece(bool allowCollectable) {
    if (allowCollectable && level.collectableChance > 0 && CollectablesOnBoard() < kMaxCollectablesOnBoard &&
        random.Unit() < level.collectableChance)
        return {PieceKind::Collectable};
    return {PieceKind::Normal,
            level.colours.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(level.colours.size()))))};
}

int Board::CollectablesOnBoard() const {
    return static_cast<int>(std::ranges::count(pieces, PieceKind::Collectable, &Piece::kind));
}

void Board::FillWithoutMatches() {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Tile& tile = level.TileAt(x, y);
            if (!tile.playable || !tile.random) continue;
            // Start from a random colour and take the first that stands in no line.
            const int count = static_cast<int>(level.colours.size());
            // With five colours and a first of 3 the tries go 3, 4, 0, 1, 2. If all of them stand
            // in a line the last one stays, and clearing it is left to Settle.
            const int first = random.Range(0, count);
            for (int step = 0; step < count; ++step) {
                Mutable({x, y}) = {PieceKind::Normal, level.colours[static_cast<std::size_t>((first + step) % count)]};
                if (!MatchesAt({x, y}, {x, y}, {x, y})) break;
            }
        }
    }
}

// Reads the board as if the pieces at a and b had changed places, without moving them; the same
// cell given twice reads the board as it stands. Counts outward both ways along each axis, so a
// piece with one match on its left and one on its right makes 1 + 1 + 1 = 3.
bool Board::MatchesAt(Cell cell, Cell a, Cell b) const {
    const auto pieceAt = [&](Cell at) -> const Piece& { return At(at == a ? b : at == b ? a : at); };
    const Piece& piece = pieceAt(cell);
    if (piece.kind != PieceKind::Normal || piece.colour < 0) return false;
    const auto lineThrough = [&](int dx, int dy) {
        int length = 1;
        for (int sign : {-1, 1}) {
            for (Cell at{cell.x + sign * dx, cell.y + sign * dy}; Playable(at) && pieceAt(at).Matches(piece);
                 at = {at.x + sign * dx, at.y + sign * dy})
                ++length;
        }
        return length;
    };
    return lineThrough(1, 0) >= kMatchLength || lineThrough(0, 1) >= kMatchLength;
}

bool Board::Combines(const Piece& a, const Piece& b) const {
    if (a.kind != PieceKind::Normal || b.kind != PieceKind::Normal) return false;
    if (a.special == Special::ColourBomb || b.special == Special::ColourBomb) return true;
    return a.special != Special::None && b.special != Special::None;
}

bool Board::SwapWorks(Cell a, Cell b) const {
    if (!Playable(a) || !Playable(b) || std::abs(a.x - b.x) + std::abs(a.y - b.y) != 1) return false;
    if (At(a).IsEmpty() || At(b).IsEmpty()) return false;
    return Combines(At(a), At(b)) || MatchesAt(a, a, b) || MatchesAt(b, a, b);
}

std::optional<std::pair<Cell, Cell>> Board::FindMove() const {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            // Looking right and down meets each neighbouring pair once, as a swap is the same both
            // ways. At the edge this asks about cells off the board, which Playable has to refuse.
            for (const Cell next : {Cell{x + 1, y}, Cell{x, y + 1}})
                if (SwapWorks({x, y}, next)) return std::pair{Cell{x, y}, next};
        }
    }
    return {};
}

// Lists lines of three or more, rows before columns, each at its full length. A cell where a row
// and a column cross is in both runs, and Settle joins those.
std::vector<Board::Run> Board::Runs() const {
    std::vector<Run> runs;
    for (const bool across : {true, false}) {
        const int lines = across ? height() : width(), length = across ? width() : height();
        for (int line = 0; line < lines; ++line) {
            const auto cellAt = [&](int along) { return across ? Cell{along, line} : Cell{line, along}; };
            for (int start = 0; start < length;) {
                int end = start + 1;
                if (Playable(cellAt(start)) && At(cellAt(start)).colour >= 0)
                    while (end < length && Playable(cellAt(end)) && At(cellAt(end)).Matches(At(cellAt(start)))) ++end;
                if (end - start >= kMatchLength) runs.push_back({cellAt(start), end - start, across});
                start = end;
            }
        }
    }
    return runs;
}

bool Board::HasStandingMatch() const { return !Runs().empty(); }

std::vector<Cell> Board::AllOfColour(int colour) const {
    std::vector<Cell> cells;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (At({x, y}).kind == PieceKind::Normal && At({x, y}).colour == colour) cells.push_back({x, y});
    return cells;
}

// Of equally common colours the lowest index wins, and with no coloured piece at all the result is
// 0.
int Board::CommonestColour() const {
    int counts[kColourCount] = {};
    for (const Piece& piece : pieces)
        if (piece.kind == PieceKind::Normal && piece.colour >= 0) ++counts[piece.colour];
    return static_cast<int>(std::ranges::max_element(counts) - std::begin(counts));
}

// Cells may lie off the board or on holes; Spread drops them. A plain piece gives nothing, so a
// chain ends there.
std::vector<Cell> Board::EffectOf(Cell at, Piece piece) const {
    std::vector<Cell> cells;
    const auto square = [&](int reach) {
        for (int y = at.y - reach; y <= at.y + reach; ++y)
            for (int x = at.x - reach; x <= at.x + reach; ++x) cells.push_back({x, y});
    };
    switch (piece.special) {
        case Special::None: break;
        case Special::Row:
            for (int x = 0; x < width(); ++x) cells.push_back({x, at.y});
            break;
        case Special::Column:
            for (int y = 0; y < height(); ++y) cells.push_back({at.x, y});
            break;
        case Special::Wrapped: square(1); break;
        case Special::ColourBomb: cells = AllOfColour(CommonestColour()); break;
    }
    return cells;
}

void Board::Spread(std::vector<Cell>& cells) const {
    std::set<Cell> reached;
    // The list grows as specials add their cells, hence the index and the copy of the cell, as
    // push_back can move the storage. The set lets each cell act once, which ends the loop when
    // two striped pieces hit each other. No piece changes here, so all colour bombs in one wave go
    // for the same colour.
    for (std::size_t next = 0; next < cells.size(); ++next) {
        const Cell cell = cells[next];
        if (!Playable(cell) || !reached.insert(cell).second) continue;
        for (const Cell hit : EffectOf(cell, At(cell))) cells.push_back(hit);
    }
    cells.assign(reached.begin(), reached.end());
}

// Expects the swap to be done already: b holds the moved piece, and the row, column and square
// effects centre on it. It also changes specials on the board, so it must run before Spread reads
// them.
std::vector<Cell> Board::ComboOf(Cell a, Cell b) {
    Piece& moved = Mutable(b);
    Piece& other = Mutable(a);
    std::vector<Cell> cells{a, b};
    const auto rowsAndColumns = [&](int reach) {
        for (int line = -reach; line <= reach; ++line) {
            for (int x = 0; x < width(); ++x) cells.push_back({x, b.y + line});
            for (int y = 0; y < height(); ++y) cells.push_back({b.x + line, y});
        }
    };
    const bool bombMoved = moved.special == Special::ColourBomb, bombOther = other.special == Special::ColourBomb;
    if (bombMoved && bombOther) {
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) cells.push_back({x, y});
    } else if (bombMoved || bombOther) {
        Piece& partner = bombMoved ? other : moved;
        // The bomb takes its partner's colour; a special partner turns every piece of that colour into its kind.
        for (const Cell cell : AllOfColour(partner.colour)) {
            // The partner keeps its own special below, so it goes off in Spread along with the
            // pieces turned here.
            if (partner.special != Special::None && At(cell).special == Special::None)
                Mutable(cell).special = partner.special;
            cells.push_back(cell);
        }
    } else if (IsStriped(moved.special) && IsStriped(other.special)) {
        rowsAndColumns(0);
    } else if (moved.special == Special::Wrapped && other.special == Special::Wrapped) {
        for (int y = b.y - 2; y <= b.y + 2; ++y)
            for (int x = b.x - 2; x <= b.x + 2; ++x) cells.push_back({x, y});
    } else {
        rowsAndColumns(1);  // A striped piece and a wrapped one.
    }
    // The two pieces went off together: neither goes off again on its own.
    if (!(bombMoved != bombOther && (bombMoved ? other : moved).special != Special::None)) {
        moved.special = Special::None;
        other.special = Special::None;
    } else {
        (bombMoved ? moved : other).special = Special::None;
    }
    return cells;
}

// The order matters: Spread must see the specials before they are emptied, and the new specials go
// in last so that this wave does not clear them.
void Board::ClearWave(std::vector<Cell> cells, std::vector<std::pair<Cell, Piece>> made, Turn& turn) {
    Spread(cells);
    // Collectables survive a blast and leave through CollectAtBottom instead.
    std::erase_if(cells, [&](Cell cell) { return At(cell).kind != PieceKind::Normal; });
    // The wave is counted within the turn: four pieces in the second wave give 4 * 10 * 2 = 80.
    const int wave = static_cast<int>(turn.waves.size()) + 1;
    for (const Cell cell : cells) {
        Piece& piece = Mutable(cell);
        game.score += kPiecePoints * wave;
        if (piece.colour >= 0) ++game.collected[piece.colour];
        piece = {};
    }
    for (const auto& [cell, piece] : made) Mutable(cell) = piece;
    turn.waves.push_back(std::move(cells));
}

void Board::Fall() {
    fell.resize(pieces.size());
    for (int x = 0; x < width(); ++x) {
        std::vector<int> rows;  // Playable rows of the column, bottom first: pieces fall past holes.
        for (int y = height() - 1; y >= 0; --y)
            if (Playable({x, y})) rows.push_back(y);
        // This never passes the row being read, so a piece that moves swaps with an empty cell.
        // With rows 3, 2, 1, 0 and only 2 empty, the piece at 1 goes to 2 and the one at 0 goes to
        // 1.
        std::size_t landing = 0;
        for (const int y : rows) {
            if (At({x, y}).IsEmpty()) continue;
            const Cell to{x, rows[landing++]};
            if (to.y == y) continue;
            std::swap(Mutable(to), Mutable({x, y}));
            // Adds to the distance so far, because FallAndCollect may call Fall several times in
            // one wave.
            fell[Index(to)] = fell[Index({x, y})] + to.y - y;
            fell[Index({x, y})] = 0;
        }
        // New pieces come in stacked above the column's top.
        for (int above = 1; landing < rows.size(); ++landing, ++above) {
            // With rows 1 and 0 to fill, both new pieces fall 2: one from row -1 to 1, the other
            // from -2 to 0.
            const Cell to{x, rows[landing]};
            Mutable(to) = RandomPiece(true);
            fell[Index(to)] = to.y + above;
        }
    }
}

// Keeps the board before and after the wave with the distance each piece fell. The picture before
// already has the swap and any changes from ComboOf. Each call adds one entry to waves and one to
// motion, so the two share indexes.
void Board::ClearAndFall(std::vector<Cell> cells, std::vector<std::pair<Cell, Piece>> made, Turn& turn) {
    WaveMotion motion{.before = pieces};
    ClearWave(std::move(cells), std::move(made), turn);
    fell.assign(pieces.size(), 0);
    FallAndCollect();
    motion.after = pieces;
    motion.fell = fell;
    turn.motion.push_back(std::move(motion));
}

bool Board::CollectAtBottom() {
    bool collected = false;
    for (int x = 0; x < width(); ++x) {
        for (int y = height() - 1; y >= 0; --y) {
            if (!Playable({x, y})) continue;
            if (At({x, y}).kind == PieceKind::Collectable) {
                Mutable({x, y}) = {};
                ++game.collectables;
                game.score += kCollectablePoints;
                collected = true;
            }
            break;
        }
    }
    return collected;
}

// A collected piece leaves a gap, so the columns fall again until no collectable sits at the
// bottom.
void Board::FallAndCollect() {
    do Fall();
    while (CollectAtBottom());
}

// The swapped cells come with the preferred one first. They are emptied after the first wave,
// since later lines come from the cascade and not from the move.
void Board::Settle(Turn& turn, std::vector<Cell> swapped) {
    for (std::vector<Run> runs = Runs(); !runs.empty(); runs = Runs(), swapped.clear()) {
        // Lines that share a piece are one group, and a group of more than three pieces leaves a special behind.
        std::vector<int> groupOf(runs.size());
        for (std::size_t run = 0; run < runs.size(); ++run) groupOf[run] = static_cast<int>(run);
        const auto cellsOf = [&](const Run& run) {
            std::vector<Cell> cells;
            for (int step = 0; step < run.length; ++step)
                cells.push_back(run.across ? Cell{run.start.x + step, run.start.y}
                                           : Cell{run.start.x, run.start.y + step});
            return cells;
        };
        for (std::size_t one = 0; one < runs.size(); ++one) {
            for (std::size_t two = one + 1; two < runs.size(); ++two) {
                const auto first = cellsOf(runs[one]), second = cellsOf(runs[two]);
                const bool touch =
                    std::ranges::any_of(first, [&](Cell c) { return std::ranges::find(second, c) != second.end(); });
                if (!touch) continue;
                // Relabels the whole group, so lines also join through a third: if 0 meets 2 and 1
                // meets 2, all three end up in group 1.
                const int from = groupOf[two], to = groupOf[one];
                for (int& group : groupOf)
                    if (group == from) group = to;
            }
        }
        std::vector<Cell> cleared;
        std::vector<std::pair<Cell, Piece>> made;
        for (std::size_t group = 0; group < runs.size(); ++group) {
            std::vector<Cell> cells;
            std::vector<const Run*> members;
            for (std::size_t run = 0; run < runs.size(); ++run) {
                if (groupOf[run] != static_cast<int>(group)) continue;
                members.push_back(&runs[run]);
                for (const Cell cell : cellsOf(runs[run])) cells.push_back(cell);
            }
            if (members.empty()) continue;
            SortUnique(cells);
            turn.matches += static_cast<int>(members.size());
            const Run& longest = **std::ranges::max_element(members, {}, &Run::length);
            turn.largestMatch = std::max(turn.largestMatch, longest.length);
            cleared.insert(cleared.end(), cells.begin(), cells.end());

            const int colour = At(cells.front()).colour;
            Piece special{PieceKind::Normal, colour};
            // The longest line decides first: five or more give a colour bomb, even in a cross.
            // After that, two lines of 3 that cross give a wrapped piece and a lone line of 4 a
            // striped one, while a lone 3 leaves nothing.
            if (longest.length >= 5)
                special = {PieceKind::Normal, -1, Special::ColourBomb};
            else if (members.size() > 1)
                special.special = Special::Wrapped;
            else if (longest.length == 4)
                special.special = longest.across ? Special::Row : Special::Column;
            else
                continue;
            // It stays where the child moved a piece to, else where the lines cross, else second in the line.
            auto place = std::ranges::find_if(swapped, [&](Cell c) { return std::ranges::binary_search(cells, c); });
            Cell at = place != swapped.end() ? *place : cellsOf(longest).at(1);
            if (place == swapped.end() && members.size() > 1) {
                for (const Cell cell : cells) {
                    const auto inRuns = std::ranges::count_if(members, [&](const Run* run) {
                        const std::vector<Cell> line = cellsOf(*run);
                        return std::ranges::find(line, cell) != line.end();
                    });
                    if (inRuns > 1) at = cell;
                }
            }
            made.push_back({at, special});
        }
        ClearAndFall(std::move(cleared), std::move(made), turn);
    }
    if (!FindMove()) {
        Reshuffle();
        turn.reshuffled = true;
    }
}

void Board::Reshuffle() {
    // Only plain pieces take part: specials and collectables stay put, and the first round of
    // tries keeps the number of each colour.
    std::vector<Cell> plain;
    std::vector<int> colours;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Piece& piece = At({x, y});
            if (!Playable({x, y}) || piece.kind != PieceKind::Normal || piece.special != Special::None) continue;
            plain.push_back({x, y});
            colours.push_back(piece.colour);
        }
    }
    const auto settled = [&] { return !HasStandingMatch() && FindMove(); };
    for (int attempt = 0; attempt < kShuffleTries; ++attempt) {
        for (int left = static_cast<int>(colours.size()); left > 1; --left)
            std::swap(colours[static_cast<std::size_t>(left - 1)],
                      colours[static_cast<std::size_t>(random.Range(0, left))]);
        for (std::size_t at = 0; at < plain.size(); ++at) Mutable(plain[at]).colour = colours[at];
        if (settled()) return;
    }
    // The mix of colours itself allows no move: draw new colours for the plain pieces.
    for (int attempt = 0; attempt < kShuffleTries; ++attempt) {
        for (const Cell cell : plain) Mutable(cell) = RandomPiece(false);
        if (settled()) return;
    }
    engine::Log::Warning("The match-3 board has no move even after a reshuffle");
}

// An empty result means that the swap was refused, and neither the board nor the move count has
// changed.
std::optional<Turn> Board::Swap(Cell a, Cell b) {
    if (over || !SwapWorks(a, b)) return {};
    if (level.CountsMoves()) --game.movesLeft;
    std::swap(Mutable(a), Mutable(b));
    Turn turn;
    if (Combines(At(a), At(b))) {
        ClearAndFall(ComboOf(a, b), {}, turn);
        Settle(turn, {});
    } else {
        // The piece from a now stands at b, so b comes first as the place for a new special.
        Settle(turn, {b, a});
    }
    return turn;
}

std::optional<Turn> Board::UseBooster(Booster booster, Cell at, Cell other) {
    // Unlike Swap, a booster takes no move from the limit, and Switch may leave two pieces swapped
    // with no line made.
    if (over || !level.Allows(booster) || !Playable(at) || At(at).kind != PieceKind::Normal) return {};
    Turn turn;
    std::vector<Cell> cells;
    switch (booster) {
        case Booster::Ember:
            for (int y = at.y - 1; y <= at.y + 1; ++y)
                for (int x = at.x - 1; x <= at.x + 1; ++x) cells.push_back({x, y});
            break;
        case Booster::Switch: {
            if (!Playable(other) || At(other).IsEmpty() || std::abs(at.x - other.x) + std::abs(at.y - other.y) != 1)
                return {};
            std::swap(Mutable(at), Mutable(other));
            if (!Combines(At(at), At(other))) {
                Settle(turn, {other, at});
                return turn;
            }
            cells = ComboOf(at, other);
            break;
        }
        case Booster::Wand:
            // A colour bomb has no colour of its own, so the commonest one is taken, and adding
            // the chosen cell clears the bomb as well. For other pieces the cell is listed twice,
            // which Spread reduces to once.
            cells = AllOfColour(At(at).colour >= 0 ? At(at).colour : CommonestColour());
            cells.push_back(at);
            break;
        case Booster::Staff:
            for (int x = 0; x < width(); ++x) cells.push_back({x, at.y});
            for (int y = 0; y < height(); ++y) cells.push_back({at.x, y});
            break;
    }
    ClearAndFall(std::move(cells), {}, turn);
    Settle(turn, {});
    return turn;
}

void Board::Tick(float seconds) {
    if (over || level.CountsMoves()) return;
    game.secondsLeft = std::max(0.f, game.secondsLeft - seconds);
}

int Board::LimitLeft() const {
    // Rounds up, so 0.4 seconds still reads as 1, and 0 appears only when the time is gone.
    return level.CountsMoves() ? game.movesLeft : static_cast<int>(std::ceil(game.secondsLeft));
}

Turn Board::ConvertRemainingMoves() {
    Turn turn;
    std::vector<Cell> converted;
    // Each move left turns one random plain piece into a striped one, and all of them go off in a
    // single wave. Specials are left out of the draw, so no piece is picked twice. If the plain
    // pieces run out first, the unused moves stay in movesLeft.
    while (game.movesLeft > 0) {
        std::vector<Cell> plain;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (At({x, y}).kind == PieceKind::Normal && At({x, y}).special == Special::None)
                    plain.push_back({x, y});
        if (plain.empty()) break;
        const Cell cell = plain[static_cast<std::size_t>(random.Range(0, static_cast<int>(plain.size())))];
        Mutable(cell).special = random.Range(0, 2) == 0 ? Special::Row : Special::Column;
        converted.push_back(cell);
        --game.movesLeft;
    }
    if (converted.empty()) return turn;
    ClearAndFall(std::move(converted), {}, turn);
    Settle(turn, {});
    return turn;
}

}  // namespace Match3
