/*
 * Tests the board's rules on a `GameBase`, without screens or touches. The fixture's `map` refers
 * to the game's own matrix, so a test can draw or clear the stack through it while the game turns,
 * lands and scores pieces against the same cells. Most board tests set up a stack or a piece, make
 * one change and compare the result with a drawing or with tile names. A long random run then
 * checks that the same operations keep the board consistent when mixed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include "games/blocks/engine/board/GameBase.h"
#include "games/blocks/engine/board/TileNames.h"
#include "games/blocks/engine/board/TileShapes.h"
#include "games/blocks/tests/Drawing.h"
#include "testing/fixture/TestEngine.h"

namespace BlockBoard {
namespace {

using testing::ElementsAre;
using enum TetrominoType;

constexpr TetrominoType kAllPieces[] = {I2, I3, I, O, T, L, C, P};

// Small round numbers, so that expected values can be worked out by hand. One level-up admits the
// first complex piece and two admit both, hence the paired `OnNextLevel` calls below.
Plinkett::GameData Tuning() {
    Plinkett::GameData tuning;
    tuning.levelUpDelayFactor = 0.5f;
    tuning.minimumLevelUpDelay = 100;
    tuning.minimumComplexPiece = 3;
    tuning.maximumComplexPiece = 6;
    tuning.levelForCPieces = 1;
    tuning.levelForCrossPieces = 2;
    return tuning;
}

std::vector<Position> PlacesOf(const BoardTetromino& piece) {
    std::vector<Position> places;
    piece.ForEachCell([&](const CellPtr&, Position at) { places.push_back(at); });
    return places;
}

/// One pass over the board, as the view makes it. Gives the names of the types, column by column.
std::string Cut(Matrix& map) {
    std::string names;
    map.ForEachCell([&](Cell& cell) {
        // The new type is stored before the next cell is judged, so `CutPiece` has to give the
        // right answer beside neighbours that are already renamed.
        cell.type = CutPiece(map, cell.col, cell.row, cell);
        names += (names.empty() ? "" : " ") + NameOf(cell.type);
    });
    return names;
}

class Board : public testing::Test {
protected:
    Board() { game.Reset({.isTutorialDone = true}); }

    // The turns happen where a new piece starts, so the board must be clear there. Callers move
    // the piece afterwards through the reference, which skips the collision check.
    BoardTetromino& Piece(TetrominoType type, int clockwiseTurns = 0) {
        game.fallingBlock() = BoardTetromino(type);
        for (int i = 0; i < clockwiseTurns; ++i) game.RotateTetromino(true);
        return game.fallingBlock();
    }

    rig::TestEngine engine;
    GameBase game{Tuning()};
    // Must follow `game`, which it is bound to. Assigning `{}` through it empties the game's
    // board.
    Matrix& map = game.map();
};

TEST_F(Board, KicksATurningPieceOffTheWallsButNotOffTheFloorOrTheStack) {
    // The upright piece fills column 2 of its box, so x = -2 puts it in column 0. Lying down needs
    // columns 0 to 3, so the turn has to push x to 0. It then lies in row 1, 18 above the last
    // row, 19.
    Piece(I, 1).x = -2;
    ASSERT_TRUE(game.RotateTetromino(false));
    EXPECT_THAT(PlacesOf(game.fallingBlock()),
                ElementsAre(Position{0, 1}, Position{1, 1}, Position{2, 1}, Position{3, 1}));
    EXPECT_EQ(game.shadowGap(), 18);

    // Here the piece stands in column 8, the last one. Lying down at x = 6 would reach column 9,
    // so it is pushed left to 5.
    Piece(I, 1).x = 6;
    EXPECT_EQ(game.fallingBlock().cells[2][0]->rotation, 270);
    ASSERT_TRUE(game.RotateTetromino(true));
    EXPECT_THAT(PlacesOf(game.fallingBlock()),
                ElementsAre(Position{5, 2}, Position{6, 2}, Position{7, 2}, Position{8, 2}));

    Fill(map, {"....#"});
    // Turned upright, the first piece would reach row 20, below the floor, and the second the cell
    // at column 4, row 19. Both turns must be refused and leave the piece as it was.
    for (const Position box : {Position{0, 18}, Position{3, 17}}) {
        BoardTetromino& piece = Piece(I3);
        piece.x = box.col;
        piece.y = box.row;
        const std::vector<Position> before = PlacesOf(piece);
        EXPECT_FALSE(game.RotateTetromino(true));
        EXPECT_FALSE(game.RotateTetromino(false));
        EXPECT_EQ(PlacesOf(piece), before);
    }
}

TEST_F(Board, GeneratorAvoidsItsHistoryAndFeedsBackWhatIsMissing) {
    Generator generator(5);
    generator.SetHistory({I2, I3});
    generator.AddPool(O, 1);
    EXPECT_EQ(generator.Get(), O);
    generator.AddPool(L, 1);
    EXPECT_EQ(generator.Get(), L);
    // O was in the history, so L was the only choice. The place L left in the pool went to O.
    EXPECT_THAT(generator.pool(), ElementsAre(O, O));
    generator.AddPool(T, 1);
    EXPECT_EQ(generator.Get(), T);
    EXPECT_THAT(generator.history(), ElementsAre(L, T));
    EXPECT_EQ(generator.Get(), O);
    // O's place goes to L, which has now waited longer than T. The order is left open because
    // either O may have been drawn.
    EXPECT_THAT(generator.pool(), testing::UnorderedElementsAre(O, O, L));

    Generator cornered;
    cornered.SetHistory({C});
    cornered.AddPool(C, 1);
    // The pool holds only what the history forbids, and a piece must still come out.
    EXPECT_EQ(cornered.Get(), C);
    EXPECT_TRUE(engine.log.Has("<color=cyan>19{6 } <color=magenta>[6 ]</color> 6</color>"));
}

TEST_F(Board, SpacesComplexPieces) {
    for (int i = 0; i < 100; ++i) ASSERT_LT(game.GetNextBlockType(), C);
    game.OnNextLevel();
    game.OnNextLevel();
    // Runs through the first complex piece, so that the count below starts right after one and the
    // first gap is a whole one.
    while (game.GetNextBlockType() < C) {
    }

    std::set<int> gaps;
    std::set<TetrominoType> seen;
    for (int i = 0, simple = 0; i < 1000; ++i) {
        const TetrominoType type = *seen.insert(game.GetNextBlockType()).first;
        if (type >= C) gaps.insert(simple);
        simple = type >= C ? 0 : simple + 1;
    }
    // The minimum of 3 is included and the maximum of 6 is not.
    EXPECT_THAT(gaps, ElementsAre(3, 4, 5));
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(Board, ScoresByRowsAndLevelAndSpeedsUp) {
    std::vector<std::int64_t> scores;
    std::vector<int> delays;
    for (const int rows : {1, 2, 3, 4, 5}) {
        const std::int64_t before = game.stats().score;
        game.OnFilledRows(rows);
        scores.push_back(game.stats().score - before);
        game.OnNextLevel();
        delays.push_back(game.fallingDelay());
    }
    // The first factor is the level's, which grows by one each round. Five rows earn the same base
    // as four.
    EXPECT_THAT(scores, ElementsAre(400, 2 * 1000, 3 * 3000, 4 * 12000, 5 * 12000));
    // The delay halves from 1000; the fourth step would give 62.5 and is held at the minimum of
    // 100.
    EXPECT_THAT(delays, ElementsAre(500, 250, 125, 100, 100));

    // In 64 bits the product would be a little over 850, and round up to 851.
    Plinkett::GameData gentle = Tuning();
    gentle.levelUpDelayFactor = 0.85f;
    GameBase other(gentle);
    other.OnNextLevel();
    EXPECT_EQ(other.fallingDelay(), 850);
}

TEST_F(Board, RepeatsHeldInput) {
    struct Held : GameBase {
        using GameBase::GameBase;
        int After(int elapsed) {
            ProcessDelayedAutoShift(elapsed);
            // Clears the events, so each call reports only what came up since the last one.
            return std::exchange(m_events, NONE);
        }
    } held(Tuning());
    for (const auto event : {Held::MOVE_LEFT, Held::MOVE_RIGHT, Held::ROTATE_CW, Held::ROTATE_CCW, Held::QUIT})
        held.OnEventStart(event);
    // Presses count at once, before any repeat is due.
    EXPECT_EQ(held.After(199), Held::MOVE_LEFT | Held::MOVE_RIGHT | Held::ROTATE_CW);
    EXPECT_EQ(held.After(1), Held::MOVE_LEFT);
    EXPECT_EQ(held.After(39), Held::NONE);
    EXPECT_EQ(held.After(1), Held::MOVE_LEFT);
    held.OnEventEnd(Held::MOVE_LEFT);
    EXPECT_EQ(held.After(135), Held::ROTATE_CW);
    // Right was held all along, but its wait of 200 starts again when left is let go: 135 + 65.
    EXPECT_EQ(held.After(65), Held::MOVE_RIGHT);
}

TEST_F(Board, WholePiecesKeepTheirShapesInEveryRotation) {
    for (const TetrominoType type : kAllPieces) {
        for (int turns = 0; turns < 4; ++turns) {
            map = {};
            Piece(type, turns);
            game.PlaceFallingTetromino();
            map.ForEachCell(
                [&](Cell& cell) { EXPECT_EQ(CutPiece(map, cell.col, cell.row, cell), cell.type) << turns; });
        }
    }
}

TEST_F(Board, CutsWhatIsLeftOfAPiece) {
    // Pieces land at the top of the board, so `clearedRow` is also a row of the piece's box. Tiles
    // are named as in the unturned piece: the right cell left of a turned O is `O_I`, as is the
    // top right cell of the unturned O below.
    const struct {
        TetrominoType type;
        int turns, clearedRow;
        const char* left;
    } cases[] = {
        {I, 1, 3, "I_1 I_2 I_3"},     {I3, 1, 0, "I3_1 I3_3"},  {T, 0, 0, "T_3 T_B T_2"}, {T, 0, 1, "T_A"},
        {O, 0, 0, "O_G O_F"},         {O, 1, 0, "O_H O_I"},     {P, 0, 1, "P_4 P_5"},     {L, 0, 0, "L_B L_3"},
        {P, 0, 2, "P_3 P_4 P_D P_2"}, {C, 0, 1, "C_B C_4 C_C"}, {C, 0, 2, "C_A C_A"},
    };
    for (const auto& [type, turns, clearedRow, left] : cases) {
        map = {};
        Piece(type, turns);
        game.PlaceFallingTetromino();
        map.RemoveRow(clearedRow, [](Cell&) {});
        EXPECT_EQ(Cut(map), left);
    }

    map = {};
    Piece(O);
    game.PlaceFallingTetromino();
    map.SetCell(3, 0, nullptr);
    EXPECT_EQ(Cut(map), "O_G O_I O_C");

    map = {};
    Piece(I2);
    game.PlaceFallingTetromino();
    // Neighbours of one type but different rotation don't join, so each becomes a single tile.
    map.GetCell(3, 1)->rotation = 90;
    EXPECT_EQ(Cut(map), "I2_A I2_A");
}

TEST_F(Board, OnlyCellsWithNoPathToTheFloorFall) {
    const Drawing hanging = {"####.....", ".#.#.....", "##.#.....", "...#....."};
    Fill(map, hanging);
    EXPECT_FALSE(map.CheckCellsOnAir());

    // This cell was the only link to column 3, which stands on the floor. The part to its left
    // falls one row as a whole and keeps its hole.
    map.SetCell(2, 16, nullptr);
    while (map.CheckCellsOnAir()) map.MoveOnAirCells();
    EXPECT_THAT(DrawingOf(map), ElementsAre("...#.....", "##.#.....", ".#.#.....", "##.#....."));
}

TEST_F(Board, ABlastLowersThreeColumnsAndFillersAvoidGaps) {
    Fill(map, {"#........", "###......", "###....##"});
    map.Blast({0, 19}, [](Cell&) {});
    // The blast clears columns 0 and 1 in rows 18 and 19. The cell at row 17 comes down two rows,
    // while column 2 lies outside and stays.
    EXPECT_THAT(DrawingOf(map), ElementsAre("..#......", "#.#....##"));
    map.DropCells();
    // Columns 0, 2, 3, 4, 5 and 7 gain one cell each; 1, 6 and 8 gain none.
    EXPECT_THAT(DrawingOf(map), ElementsAre("..#......", "#.#....#.", "#.####.##"));
}

TEST_F(Board, RandomMovesNeverOverlapOrLoseACell) {
    engine::RandomStream random(7);
    game.OnNextLevel();
    game.OnNextLevel();
    int expected = 0;
    int landings = 0;
    const auto destroy = [&](Cell&) { --expected; };
    for (int move = 0; move < 20000; ++move) {
        BoardTetromino& piece = game.fallingBlock();
        // 0 and 1 go left, 2 and 3 right, 4 and 5 down, 6 and 7 turn.
        const int action = random.Range(0, 8);
        const int dx = action < 2 ? -1 : action < 4 ? 1 : 0;
        if (action >= 6) {
            game.RotateTetromino(action == 6);
        } else if (!game.CheckCollision(dx, !dx)) {
            piece.x += dx;
            piece.y += !dx;
        } else if (dx == 0) {
            expected += std::ssize(game.PlaceFallingTetromino());
            // Thins the stack until the top six rows are empty, so that the next piece has room.
            // `destroy` keeps `expected` in step with every cell removed.
            while (map.GetTopRow() < 6) {
                if (random.Range(0, 2) == 0) map.RemoveRow(random.Range(1, 20), destroy);
                map.Blast({random.Range(0, 9), random.Range(0, 20)}, destroy);
                while (map.CheckCellsOnAir()) map.MoveOnAirCells();
            }
            ASSERT_EQ(CountCells(map), expected) << "move " << move;
            Cut(map);
            map.ForEachCell([&](Cell& cell) {
                // A cell stores its own place, which must match the slot that holds it after all
                // the shifting.
                EXPECT_EQ(map.GetCell(cell.col, cell.row).get(), &cell);
                EXPECT_TRUE(!cell.hasIcon || !IconName(cell.type).empty()) << NameOf(cell.type);
            });
            game.TakeNextTetromino();
            ++landings;
        }
        ASSERT_FALSE(game.CheckCollision(0, 0)) << "move " << move;
    }
    // Guards against a run that passes because hardly any piece landed.
    EXPECT_GT(landings, 500);
}

TEST_F(Board, HazardsAreDrawnByWeight) {
    Plinkett::DataLevel level;
    EXPECT_EQ(level.GetRandomHazardType(), HazardType::HIDE_BLOCKS);
    level.AddProbHazardType(HazardType::MOAR_BLOCKS, 3);
    level.AddProbHazardType(HazardType::HIDE_BLOCKS, -2);
    level.AddProbHazardType(HazardType::INVISIBILITY, 1);
    int drawn[4] = {};
    for (int i = 0; i < 2000; ++i) ++drawn[static_cast<int>(level.GetRandomHazardType())];
    // A negative weight counts as none, so the shares are 3 and 1 of 4: about 1500 and 500 of 2000
    // draws.
    EXPECT_NEAR(drawn[0], 1500, 80);
    EXPECT_EQ(drawn[0] + drawn[2], 2000);
}

}  // namespace
}  // namespace BlockBoard
