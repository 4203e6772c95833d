/*
 * Checks the match-3 board and the reader of its level files. Most board cases lay out a small
 * board as text, make one swap or use one booster, and compare the first wave of cleared cells
 * with a list built from rows, columns and squares; later waves depend on the pieces that refill
 * the board, so they are left alone. One long run of random turns checks what must hold after each
 * turn. The level cases parse short texts and compare either the fields or the start of the error
 * message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <set>

#include "games/match3/board/Board.h"
#include "platform/core/Json.h"

namespace Match3 {
namespace {

// Cells run from 0 to 5 each way, with row 0 at the top, so each layout needs six rows of six
// tokens.
constexpr int kSide = 6;

/// A 6 by 6 board. Cells marked "_" hold yellow, green, blue and purple in a pattern that never lines up, so only the
/// red and orange pieces that a case lays out can match.
Board Lay(std::vector<std::string> marked, std::uint64_t seed = 7) {
    // This order repeats after four cells of a row, and the 2 * y below shifts the next row by
    // two: y g b p y g, then b p y g b p. No neighbours are alike across or down.
    static constexpr char kBackground[] = {'y', 'g', 'b', 'p'};
    engine::Json rows = engine::Json::Array();
    for (int y = 0; y < kSide; ++y) {
        std::string row;
        // Tokens are split at spaces. A row short of one leaves a token empty, and the parser then
        // refuses the level for its width; a missing row throws from `at`.
        std::istringstream tokens(marked.at(static_cast<std::size_t>(y)));
        for (int x = 0; x < kSide; ++x) {
            std::string token;
            tokens >> token;
            if (token == "_") token = std::string(1, kBackground[(x + 2 * y) % 4]);
            row += token + " ";
        }
        rows.Add(row);
    }
    const engine::Json level = {
        {"id", 1},
        {"width", kSide},
        {"height", kSide},
        {"tiles", rows},
        {"moves", 20},
        {"goals", engine::Json::Array({engine::Json{{"score", 100}}})},
        {"colours", engine::Json::Array({"red", "orange", "yellow", "green", "blue", "purple"})},
        {"stars", engine::Json::Array({100, 200, 300})},
        {"boosters", engine::Json::Array({"ember", "switch", "wand", "staff"})}};
    return Board(Level::Parse("Levels/test.json", level.Dump()), seed);
}

std::vector<Cell> Rows(std::initializer_list<int> rows) {
    std::vector<Cell> cells;
    for (int y : rows)
        for (int x = 0; x < kSide; ++x) cells.push_back({x, y});
    return cells;
}

std::vector<Cell> Columns(std::initializer_list<int> columns) {
    std::vector<Cell> cells;
    for (int x : columns)
        for (int y = 0; y < kSide; ++y) cells.push_back({x, y});
    return cells;
}

// Cells past the edge are dropped: reach 1 about (0,5) gives four cells, reach 2 about (3,3) all
// 25.
std::vector<Cell> Square(Cell centre, int reach) {
    std::vector<Cell> cells;
    for (int y = centre.y - reach; y <= centre.y + reach; ++y)
        for (int x = centre.x - reach; x <= centre.x + reach; ++x)
            if (x >= 0 && y >= 0 && x < kSide && y < kSide) cells.push_back({x, y});
    return cells;
}

// The set drops cells that two parts share, so a row and a column make 11 cells, not 12. It also
// sorts by Cell's own order, in which the waves are compared; a square, built row by row, must
// pass through here even on its own.
std::vector<Cell> Union(std::vector<std::vector<Cell>> parts) {
    std::set<Cell> cells;
    for (const auto& part : parts) cells.insert(part.begin(), part.end());
    return {cells.begin(), cells.end()};
}

std::string Name(Cell cell) { return fmt::format("({},{})", cell.x, cell.y); }

TEST(Board, RefusesASwapThatMatchesNothing) {
    Board board = Lay({"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ r _ _ _", "r r o _ _ _"});
    // Swapping yellow and blue here brings no three alike together, and the next pair is two cells
    // apart; neither may cost a move.
    const std::vector<Cell> far = {{4, 0}, {4, 1}};
    EXPECT_FALSE(board.Swap(far[0], far[1]));
    EXPECT_FALSE(board.Swap({0, 0}, {2, 0})) << "not neighbours";
    EXPECT_EQ(board.state().movesLeft, 20);

    const auto turn = board.Swap({2, 4}, {2, 5});
    ASSERT_TRUE(turn);
    EXPECT_THAT(turn->waves.at(0), testing::ElementsAre(Cell{0, 5}, Cell{1, 5}, Cell{2, 5}));
    EXPECT_EQ(board.state().movesLeft, 19);
    // Index 0 is red. These are lower bounds, because pieces that fall in may match again and add
    // to both.
    EXPECT_GE(board.state().collected[0], 3);
    EXPECT_GE(board.state().score, 30);
}

TEST(Board, LongerAndCrossingLinesLeaveSpecials) {
    // The special appears on the cell that the swapped red moves to and then falls. In "four down"
    // that is (5,4), and since (5,5) below it is cleared too, it rests at (5,5).
    const struct {
        const char* what;
        std::vector<std::string> rows;
        Cell from, to;
        Piece made;
        Cell lands;  ///< Where the special rests once the pieces have fallen.
        int largest;
    } cases[] = {
        {"four across",
         {"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ r _ _ _", "r r o r _ _"},
         {2, 4},
         {2, 5},
         {PieceKind::Normal, 0, Special::Row},
         {2, 5},
         4},
        {"four down",
         {"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ r", "_ _ _ _ _ r", "_ _ _ _ r o", "_ _ _ _ _ r"},
         {4, 4},
         {5, 4},
         {PieceKind::Normal, 0, Special::Column},
         {5, 5},
         4},
        {"a corner",
         {"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ r _ _ _", "_ _ r _ _ _", "r r o r _ _"},
         {3, 5},
         {2, 5},
         {PieceKind::Normal, 0, Special::Wrapped},
         {2, 5},
         3},
        {"five",
         {"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ r _ _ _", "r r o r r _"},
         {2, 4},
         {2, 5},
         {PieceKind::Normal, -1, Special::ColourBomb},
         {2, 5},
         5},
    };
    for (const auto& [what, rows, from, to, made, lands, largest] : cases) {
        Board board = Lay(rows);
        const auto turn = board.Swap(from, to);
        ASSERT_TRUE(turn) << what;
        EXPECT_EQ(turn->largestMatch, largest) << what;
        EXPECT_EQ(board.At(lands), made) << what;
    }
}

TEST(Board, EachSpecialClearsWhatItsRuleSays) {
    // The special stands at the left end of a line that a swap completes in the bottom row.
    const std::vector<Cell> line = {{0, 5}, {1, 5}, {2, 5}};
    // The line itself clears too: the column adds five cells to its three, and the square, cut by
    // the corner, adds (0,4) and (1,4).
    const struct {
        const char* special;
        std::vector<Cell> cleared;
    } cases[] = {
        {"r-", Rows({5})},
        {"r|", Union({line, Columns({0})})},
        {"r*", Union({line, Square({0, 5}, 1)})},
    };
    for (const auto& [special, cleared] : cases) {
        Board board = Lay({"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ r _ _ _",
                           fmt::format("{} r o _ _ _", special)});
        const auto turn = board.Swap({2, 4}, {2, 5});
        ASSERT_TRUE(turn) << special;
        EXPECT_EQ(turn->waves.at(0), cleared) << special;
    }

    // What a special clears sets off the specials in it: here the row piece reaches a column piece, or a colour bomb,
    // which takes the commonest colour: the nine reds outnumber every other colour left on the board.
    const std::vector<Cell> reds = {{0, 0}, {2, 0}, {4, 0}, {1, 2}, {3, 2}, {5, 2}};
    // Both effects belong to the first wave. `reds` lists the six away from the bottom row; the
    // other three are the line, already among the row's cells.
    const struct {
        const char* reached;
        std::vector<Cell> cleared;
    } chains[] = {
        {"b|", Union({Rows({5}), Columns({4})})},
        {"@", Union({Rows({5}), reds})},
    };
    for (const auto& [reached, cleared] : chains) {
        Board board = Lay({"r _ r _ r _", "_ _ _ _ _ _", "_ r _ r _ r", "_ _ _ _ _ _", "_ _ r _ _ _",
                           fmt::format("r- r o _ {} _", reached)});
        const auto turn = board.Swap({2, 4}, {2, 5});
        ASSERT_TRUE(turn) << reached;
        EXPECT_EQ(turn->waves.at(0), cleared) << reached;
    }
}

TEST(Board, TwoSpecialsSwappedTogetherCombine) {
    const Cell from{2, 3}, to{3, 3};
    const auto all = Union({Rows({0, 1, 2, 3, 4, 5})});
    // Without a bomb, the shapes centre on `to`. A row and a column piece clear 11 cells; a row
    // and a wrapped piece clear three rows and three columns, 36 less the 9 counted twice: 27.
    const struct {
        const char* pair;
        const char* extra;  ///< A piece laid at the top left.
        std::vector<Cell> cleared;
    } cases[] = {
        {"r- o|", "_", Union({Rows({3}), Columns({3})})},
        {"r- o*", "_", Union({Rows({2, 3, 4}), Columns({2, 3, 4})})},
        {"r* o*", "_", Union({Square(to, 2)})},
        {"@ r-", "r", Union({Rows({0, 3})})},  // Every red piece becomes a row special and goes off.
        {"@ r*", "r", Union({Square({0, 0}, 1), Square(from, 1)})},  // Or a wrapped one.
        {"@ @", "_", all},
    };
    for (const auto& [pair, extra, cleared] : cases) {
        Board board = Lay({fmt::format("{} _ _ _ _ _", extra), "_ _ _ _ _ _", "_ _ _ _ _ _",
                           fmt::format("_ _ {} _ _", pair), "_ _ _ _ _ _", "_ _ _ _ _ _"});
        // After the swap the first piece stands on `to` and the second on `from`, so the square of
        // the wrapped red that met a bomb is centred on `from`.
        const auto turn = board.Swap(from, to);
        ASSERT_TRUE(turn) << pair;
        EXPECT_EQ(turn->waves.at(0), cleared) << pair;
    }

    // A colour bomb and a plain piece clear that piece's colour, and the bomb.
    Board board = Lay({"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ @ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _"});
    // Read before the swap, which clears and refills the board. The piece is green, as (3 + 6) % 4
    // is 1, and the layout holds nine greens, so ten cells go with the bomb's.
    const int colour = board.At(to).colour;
    std::vector<Cell> cleared = {from};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (board.At({x, y}).colour == colour) cleared.push_back({x, y});
    const auto turn = board.Swap(from, to);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->waves.at(0), Union({cleared}));
    EXPECT_GE(board.state().collected[colour], static_cast<int>(cleared.size()) - 1) << "the bomb has no colour";
}

TEST(Board, AStuckBoardReshufflesItsPieces) {
    // Three colours in stripes that no single swap can line up.
    const std::vector<std::string> stuck = {"r o y r o y", "o y r o y r", "r o y r o y",
                                            "o y r o y r", "r o y r o y", "o y r o y r"};
    // The letters become the colours' numbers, red 0, orange 1 and yellow 2: twelve of each.
    std::multiset<int> before;
    for (const std::string& row : stuck)
        for (char letter : row)
            if (letter != ' ') before.insert(letter == 'r' ? 0 : letter == 'o' ? 1 : 2);
    // Laying out the board is enough to set off the reshuffle. The level allows six colours, so
    // new pieces in place of the old ones could bring in others and break the equality below.
    Board board = Lay(stuck);
    std::multiset<int> after;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) after.insert(board.At({x, y}).colour);
    EXPECT_EQ(after, before) << "a reshuffle keeps the pieces";
    EXPECT_TRUE(board.FindMove());
    EXPECT_FALSE(board.HasStandingMatch());
}

TEST(Board, ThousandsOfRandomSwapsLeaveItSettled) {
    // The # cells are holes in the board, the dots random pieces. The limit is in seconds, so no
    // count of moves ends the run.
    const char* text = R"({"id": 3, "width": 8, "height": 8, "seconds": 600,
        "tiles": ["# . . . . . . #", ". . . . . . . .", ". . . # # . . .", ". . . . . . . .",
                  ". . . . . . . .", ". . . # . . . .", ". . . . . . . .", ". . . . . . . ."],
        "goals": [{"collectables": 50}], "colours": ["red", "green", "blue", "yellow"],
        "stars": [1, 2, 3], "collectableChance": 0.05, "boosters": ["ember", "switch", "wand", "staff"]})";
    const Level level = Level::Parse("Levels/3.json", text);
    Board board(level, 11);
    engine::RandomStream random(5);
    const Cell steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    int swaps = 0, boosters = 0, specials = 0;
    // Refused swaps do not count, so the attempts have a ceiling of their own to keep a broken
    // board from looping for ever.
    for (int attempt = 0; attempt < 200'000 && swaps < 3000; ++attempt) {
        const Cell at{random.Range(0, 8), random.Range(0, 8)};
        const Cell step = steps[random.Range(0, 4)];
        // May lie off the board, at -1 or 8; such a swap is to be refused like one that matches
        // nothing.
        const Cell next{at.x + step.x, at.y + step.y};
        std::optional<Turn> turn;
        if (random.Range(0, 50) == 0) {
            turn = board.UseBooster(static_cast<Booster>(random.Range(0, 4)), at, next);
            boosters += turn.has_value();
        } else {
            turn = board.Swap(at, next);
            swaps += turn.has_value();
        }
        if (!turn) continue;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const Piece& piece = board.At({x, y});
                // Holes stay empty, and the other cells are filled again once the turn is over.
                ASSERT_EQ(piece.IsEmpty(), !board.Playable({x, y})) << Name({x, y}) << " after swap " << swaps;
                // Counts sightings, not pieces: a special that stands through ten turns adds ten.
                specials += piece.special != Special::None;
            }
        }
        ASSERT_FALSE(board.HasStandingMatch()) << "after swap " << swaps;
        ASSERT_TRUE(board.FindMove()) << "after swap " << swaps;
    }
    EXPECT_EQ(swaps, 3000);
    EXPECT_GT(boosters, 10);
    EXPECT_GT(specials, 100) << "specials were made along the way";
    EXPECT_GT(board.state().collectables, 0);
}

TEST(Board, BoostersAndTheEndOfALevel) {
    const std::vector<std::string> plain = {"_ _ _ _ _ _", "_ _ _ _ _ _", "_ _ _ _ _ _",
                                            "_ _ _ _ _ _", "_ _ r _ _ _", "r r o _ _ _"};
    // Only the switch is given a second cell. Ember clears a square of nine cells, the staff a row
    // and a column, eleven.
    const struct {
        Booster booster;
        Cell at, other;
        std::vector<Cell> cleared;
    } cases[] = {
        {Booster::Ember, {3, 2}, {}, Union({Square({3, 2}, 1)})},
        {Booster::Staff, {3, 2}, {}, Union({Rows({2}), Columns({3})})},
        {Booster::Switch, {4, 0}, {4, 1}, {}},                  // A free swap that matches nothing.
        {Booster::Wand, {2, 4}, {}, {{0, 5}, {1, 5}, {2, 4}}},  // The three reds.
    };
    for (const auto& [booster, at, other, cleared] : cases) {
        Board board = Lay(plain);
        const auto turn = board.UseBooster(booster, at, other);
        ASSERT_TRUE(turn) << kBoosterNames[static_cast<int>(booster)];
        // The switch leaves no wave, and `at(0)` would throw on an empty list.
        EXPECT_EQ(turn->waves.empty() ? std::vector<Cell>{} : turn->waves.at(0), cleared);
        EXPECT_EQ(board.state().movesLeft, 20) << "boosters spend no move";
    }

    Board board = Lay(plain);
    board.Swap({2, 4}, {2, 5});
    // The swap has used one move of 20, so 19 are left to turn into specials, each of which clears
    // at least its own cell.
    const Turn converted = board.ConvertRemainingMoves();
    EXPECT_EQ(board.LimitLeft(), 0);
    EXPECT_GE(converted.waves.at(0).size(), 19u) << "each move left became a special that went off";
    board.End();
    // Ember is allowed and (3,3) is on the board, so the level's end is the one reason to refuse.
    EXPECT_FALSE(board.UseBooster(Booster::Ember, {3, 3}));
}

TEST(Level, ReadsEveryField) {
    const Level level = Level::Parse("Levels/2.json", R"({"id": 2, "width": 3, "height": 3, "moves": 12,
        "tiles": ["r- # c", ". @ g*", "b| . ."], "goals": [{"colour": "green", "amount": 9}, {"score": 500}],
        "colours": ["red", "green", "blue"], "stars": [100, 200, 400], "awardSpecials": true,
        "collectableChance": 0.25, "boosters": ["wand"]})");
    EXPECT_EQ(level.id, 2);
    EXPECT_EQ(level.moves, 12);
    EXPECT_EQ(level.TileAt(0, 0).piece, (Piece{PieceKind::Normal, 0, Special::Row}));
    EXPECT_FALSE(level.TileAt(1, 0).playable);
    EXPECT_EQ(level.TileAt(2, 0).piece.kind, PieceKind::Collectable);
    EXPECT_TRUE(level.TileAt(0, 1).random);
    EXPECT_EQ(level.TileAt(1, 1).piece.special, Special::ColourBomb);
    // Colours have fixed numbers, whatever the level's own list: green is 3, though it is second
    // in this one.
    EXPECT_EQ(level.TileAt(2, 1).piece, (Piece{PieceKind::Normal, 3, Special::Wrapped}));
    EXPECT_EQ(level.TileAt(0, 2).piece, (Piece{PieceKind::Normal, 4, Special::Column}));
    ASSERT_EQ(level.goals.size(), 2u);
    EXPECT_EQ(level.goals[0].kind, Goal::Kind::Colour);
    EXPECT_EQ(level.goals[0].colour, 3);
    EXPECT_EQ(level.goals[1].amount, 500);
    EXPECT_EQ(level.stars[2], 400);
    EXPECT_TRUE(level.awardSpecialsForMoves);
    EXPECT_FLOAT_EQ(level.collectableChance, 0.25f);
    EXPECT_TRUE(level.Allows(Booster::Wand));
    EXPECT_FALSE(level.Allows(Booster::Ember));
}

// Each goal takes a place in the start popup: a level names each kind once, so no file can ask for more.
TEST(Level, HoldsAtMostOneGoalOfEachKindAndRefusesAFileOfMore) {
    const auto fileWith = [](std::string_view goals) {
        return fmt::format(R"({{"id": 4, "width": 3, "height": 3, "tiles": ["r g b", ". . .", "r g b"], "moves": 5,
            "goals": [{}], "colours": ["red", "green", "blue"], "stars": [1, 2, 3]}})",
                           goals);
    };
    // Six colours, the collectables and the score make eight. Goals may name a colour that the
    // level's list leaves out, as orange is here.
    const std::string everyKind = R"({"colour": "red", "amount": 1}, {"colour": "orange", "amount": 1},
        {"colour": "yellow", "amount": 1}, {"colour": "green", "amount": 1}, {"colour": "blue", "amount": 1},
        {"colour": "purple", "amount": 1}, {"collectables": 2}, {"score": 9})";
    EXPECT_EQ(Level::Parse("Levels/4.json", fileWith(everyKind)).goals.size(), 8u);

    // The count is checked before repeats: this list, like the one with a ninth goal, names the
    // score again and is still reported for its length.
    std::string many = everyKind;
    for (int goal = 0; goal < 100'000; ++goal) many += R"(, {"score": 9})";
    // Places count from 1, and a repeat is judged by kind and colour, so two score goals clash
    // although their amounts differ.
    const struct {
        std::string goals, error;
    } cases[] = {
        {R"({"score": 9}, {"score": 10})", "Levels/4.json: goals 2: named twice"},
        {R"({"collectables": 2}, {"colour": "red", "amount": 3}, {"collectables": 1})",
         "Levels/4.json: goals 3: named twice"},
        {R"({"colour": "red", "amount": 3}, {"colour": "blue", "amount": 3}, {"colour": "red", "amount": 1})",
         "Levels/4.json: goals 3: named twice"},
        {everyKind + R"(, {"score": 9})", "Levels/4.json: goals: 9 goals, but a level has at most 8"},
        {many, "Levels/4.json: goals: 100008 goals, but a level has at most 8"},
    };
    for (const auto& [goals, error] : cases) {
        try {
            Level::Parse("Levels/4.json", fileWith(goals));
            ADD_FAILURE() << "no error for " << error;
        } catch (const engine::FormatError& failure) {
            EXPECT_THAT(failure.what(), testing::StartsWith(error));
        }
    }
}

TEST(Level, NamesTheFileAndThePlaceOfAFault) {
    // `rest` goes in after the tiles, so a case can change the limit or add a field.
    const auto fileWith = [](std::string_view tiles, std::string_view rest = R"("moves": 5)") {
        return fmt::format(R"({{"id": 4, "width": 3, "height": 3, "tiles": {}, {}, "goals": [{{"score": 9}}],
            "colours": ["red", "green", "blue"], "stars": [1, 2, 3]}})",
                           tiles, rest);
    };
    // Rows and columns in the messages count from 1. The value 3e38 is beyond what an int holds
    // and has to give the same message as -1. The last text is cut short, so it is written out
    // whole instead of coming from `fileWith`.
    const struct {
        std::string text, error;
    } cases[] = {
        {fileWith(R"(["r g b", ". # .", "r g x"])"), "Levels/4.json: tiles row 3 column 3: unknown tile \"x\""},
        {fileWith(R"(["r g b", ". # .", "r g"])"), "Levels/4.json: tiles row 3: 2 tiles, but the width is 3"},
        {fileWith(R"(["r g b", "r g b"])"), "Levels/4.json: tiles: 2 rows, but the height is 3"},
        {fileWith(R"(["r g b", ". . .", "r g b-"])", R"("moves": 5, "seconds": 9)"),
         "Levels/4.json: limit: a level has either \"moves\" or \"seconds\""},
        {fileWith(R"(["r g b", ". . .", "r g b"])", R"("moves": -1)"),
         "Levels/4.json: moves: expected a whole number from 1 to 999"},
        {fileWith(R"(["r g b", ". . .", "r g b"])", R"("moves": 3e38)"),
         "Levels/4.json: moves: expected a whole number from 1 to 999"},
        {fileWith(R"(["r g b", ". . .", "r g b"])", R"("moves": 5, "boosters": ["ember", "hammer"])"),
         "Levels/4.json: boosters 2: unknown booster \"hammer\""},
        {"{\"id\": ", "Levels/4.json: text: "},
    };
    for (const auto& [text, error] : cases) {
        try {
            Level::Parse("Levels/4.json", text);
            ADD_FAILURE() << "no error for " << error;
        } catch (const engine::FormatError& failure) {
            // Only the start is compared, as the message for the broken text may go on after
            // "text: ".
            EXPECT_THAT(failure.what(), testing::StartsWith(error));
        }
    }
}

}  // namespace
}  // namespace Match3
