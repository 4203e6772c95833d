/*
 * Plays the block game through a test rig and checks its rules: scoring, hazards, power-ups, lock
 * timing, popups, saves and the tuning table. The tests share a fixture that draws a board, hands
 * the player a chosen piece, drops it, then lets the rig's time run until the next piece or a
 * named object appears. Begin or Launch has to come before the first use of game(), because
 * Game::instance() is still null just after Play is pressed. Scores and cells are mostly read
 * straight from the game, while texts, popups and pixels are read from the screen, which can lag
 * behind it.
 */
#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "games/blocks/engine/input/Keyboard.h"
#include "games/blocks/engine/rules/HazardCell.h"
#include "games/blocks/shell/screens/GuiGame.h"
#include "games/blocks/tests/Table.h"
#include "platform/input/Input.h"

namespace BlockBoard {
namespace {

using Plinkett::GuiGame;
using testing::ElementsAre;
using enum HazardType;
using enum TetrominoType;

// Drawings list rows from the top down and rest on the floor at the left, with short rows padded
// by empty cells. This one fills columns 0 and 1 of rows 18 and 19, the two by two place that a
// hazard takes.
const Drawing kSquare = {"##", "##"};

/// Staged boards in the running sample.
class Rules : public Table {
protected:
    // Replaces the board but keeps the score, energy, falling piece and the turn count of this
    // fixture; Restart is the way to a fresh game.
    void Stage(const Drawing& rows) {
        Fill(game().map(), rows);
        Redraw();
    }
    // Fill and SetCell write to the map behind the game's back, so the game is told by hand and
    // the tile of each cell is refreshed.
    void Redraw() {
        game().OnTetrominoMoved();
        game().map().ForEachCell([](Cell& cell) { game().GamePlatform().UpdateTile(cell.col, cell.row); });
    }
    /// Gives the player this piece, with its leftmost cell in `col`. A bar stands upright.
    void Give(TetrominoType type, int col) {
        // The reference is bound to the game's own falling block, so setting x below moves the
        // real piece.
        BoardTetromino& piece = game().fallingBlock() = BoardTetromino(type).Rotated(false);
        // A turned piece has an empty first column in its grid, hence the minus one: a bar meant
        // for column 8 gets x 7. The square has no such gap, so its x is the column itself.
        piece.x = type == O ? col : col - 1;
        game().OnTetrominoMoved();
    }
    // Returns without running any time. What the drop changes at once can be read straight away;
    // WaitForPiece is needed before the next landing.
    void Land(TetrominoType type, int col) {
        Give(type, col);
        game().DropTetromino();
    }
    // Passes turns without filling a row. The two-cell bars go to columns 3, 4, 5, 6, 7 and then 3
    // again, so columns 0 to 2 and 8 stay as they were staged. The counter runs on between calls,
    // which keeps the bars level over a whole test.
    void Turns(int count) {
        for (int i = 0; i < count; ++i) {
            Land(I2, 3 + nextColumn++ % 5);
            WaitForPiece();
        }
    }
    /// It stands in the bottom-left corner, and its countdown has run out.
    void Strike(HazardType type) {
        Stage(kSquare);
        game().SpawnHazard(type);
        // The countdown takes four turns. After three the effect must still be off, which is also
        // the moment to picture the countdown; the fourth sets it off and brings up the hazard's
        // banner.
        Turns(3);
        EXPECT_FALSE(game().isHazardFxActive());
        rig.Screenshot("blocks-hazard-" + LetterOf(type));
        Turns(1);
        EXPECT_TRUE(rig.IsShown("Hazard" + LetterOf(type) + "/Body"));
    }
    // Skips the buttons, and returns once the helper's sequence is over and the game is back to
    // normal. Energy is set to 100 first, so what remains is 100 less the cost. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void Buy(Powerup pu) {
        game().SetEnergy(100);
        ASSERT_TRUE(game().CanActivatePowerup(pu, false));
        game().OnActivatePowerup(pu);
        rig.RunUntil([] { return game().GameState() == Game::State::NORMAL; });
    }
    // The cell must hold a block that a bomb accepts, or the tap is refused and no bomb appears.
    void PlantBomb(int col, int row) {
        Buy(Powerup::BOMB);
        rig.Tap(PointOf(col, row));
        rig.RunUntilShown("Bomb");
    }
    void Restart() {
        GuiGame::instance()->ResetGame();
        rig.Step();
    }
    // Gives only the rows from the top of the stack down to the floor, nine characters each, so
    // its size is the height of the stack.
    static Drawing Board() { return DrawingOf(game().map()); }
    static Cell::Type TypeAt(int col, int row) { return game().map().GetCell(col, row)->type; }

    // Bars landed so far by Turns; neither Stage nor Restart sets it back.
    int nextColumn = 0;
};

// Each staged row lacks only column 8, so one upright bar of four completes them together. Two
// rows give 1000 points plus 50 for the drop, 1050 in all, and 24 energy. The game counts both at
// once, but the energy text follows only when the coins arrive.
TEST_F(Rules, RowsEarnScoreEnergyAndLevels) {
    Begin();
    const struct {
        int rows, score, energy;
    } cases[] = {{1, 400, 10}, {2, 1000, 24}, {3, 3000, 42}, {4, 12000, 64}};
    for (const auto [rows, score, energy] : cases) {
        Restart();
        Stage(Drawing(rows, "########"));
        Land(I, 8);
        EXPECT_EQ(game().stats().score, score + 50);
        EXPECT_EQ(game().Energy(), energy);
        EXPECT_EQ(rig.TextOf("mcGuiTxtEnergy"), "0") << "the coins are still in flight";
        rig.RunFor(2);
        EXPECT_EQ(rig.TextOf("mcGuiTxtEnergy"), std::to_string(energy));
    }

    // One row was filled by a bomb's debris.
    Restart();
    // The bottom row is already full, so the bar rests on it in rows 15 to 18 and five rows clear
    // together. They score the 12000 of four rows plus twice 50, and they complete the level's
    // goal of five, so the line count starts again at 0.
    Stage({"########", "########", "########", "########", "#########"});
    Land(I, 8);
    rig.RunFor(0.3f);
    rig.Screenshot("blocks-level-up");
    EXPECT_EQ(game().stats().score, 12000 + 2 * 50);
    EXPECT_EQ(rig.TextOf("mcGuiTxtLevelNumber"), "1");
    EXPECT_EQ(rig.TextOf("mcGuiTxtLinesNumber"), "0/5");
    rig.RunFor(2);
    EXPECT_TRUE(rig.IsShown("Duck_04/Body"));
    EXPECT_FALSE(rig.IsShown("Duck_01/Body"));
}

// Where the four tiles of a landed square meet, the square shows its own colour: no dot of the board's ink.
TEST_F(Rules, TheSquareShowsNoHoleInItsMiddle) {
    Begin();
    Land(O, 0);
    WaitForPiece();
    // Halfway between two diagonal cells lies the corner that the four tiles share.
    const engine::Vec2 middle = (PointOf(0, kLastRow - 1) + PointOf(1, kLastRow)) / 2;
    const float cell = PointOf(1, kLastRow).x - PointOf(0, kLastRow).x;
    const engine::Bitmap shown = rig.Pixels();
    // The colour to compare with is taken about a third of a cell to the right, well away from
    // that corner.
    const engine::Color32 face = shown.GetPixel(int(middle.x + cell * 0.35f), int(middle.y));
    int unlike = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) unlike += shown.GetPixel(int(middle.x) + dx, int(middle.y) + dy) != face;
    }
    EXPECT_EQ(unlike, 0) << "pixels of the 25 in the square's middle differ from its face";
}

// Two new rows come in from below and lift the square from rows 18 and 19 to rows 16 and 17, where
// its cells are now plain hazard blocks. The new rows are the last two of the four on the board,
// and each has one to three holes so that it can't clear by itself. The effect stays active for
// one more turn and ends with the second.
TEST_F(Rules, TheCrabPushesInRowsWithHoles) {
    Begin();
    Strike(MOAR_BLOCKS);
    EXPECT_EQ(TypeAt(0, 16), Cell::Type::HAZARD_BLOCK);
    EXPECT_EQ(TypeAt(1, 17), Cell::Type::HAZARD_BLOCK);
    for (const std::string& row : {Board()[2], Board()[3]})
        EXPECT_THAT(std::ranges::count(row, '.'), testing::AnyOf(1, 2, 3));
    Turns(1);
    EXPECT_TRUE(game().isHazardFxActive());
    Turns(1);
    EXPECT_FALSE(game().isHazardFxActive());
}

TEST_F(Rules, HazardRowsCanFallOntoTheStack) {
    Begin();
    Stage({"#"});
    // Called directly, this adds two rows that take between 0.6 and 1 second to arrive. Afterwards
    // each cell but the staged one has a hazard object on the screen.
    game().CreateHazardRow();
    rig.RunFor(0.6f);
    EXPECT_EQ(Board().size(), 1u);
    rig.RunFor(0.4f);
    EXPECT_EQ(Board().size(), 3u);
    EXPECT_EQ(std::ssize(rig.FindAll("Hazard")), CountCells(game().map()) - 1);
}

// The check over all samples starts without a save, and seldom gets past the tutorial.
TEST_F(Rules, RandomPlayAmongHazardsAndPowerupsNeverFailsOrSticks) {
    Begin();
    // The fixed seed makes each run play the same turns. There is no expectation in the loop: the
    // test has to get through its 150 turns.
    engine::RandomStream random(3);
    for (int turn = 0; turn < 150; ++turn) {
        if (game().isOver()) Press("mcGuiBtnNext");
        if (random.Range(0, 3) == 0) game().SpawnHazard(static_cast<HazardType>(random.Range(0, 4)));
        game().SetEnergy(100);
        const auto pu = static_cast<Powerup>(random.Range(0, 3));
        if (random.Range(0, 3) == 0 && game().CanActivatePowerup(pu, false)) Buy(pu);
        // After a bomb is bought the game waits for a target, so random cells are tried until one
        // is accepted. The limit keeps an unlucky search from running on for ever.
        for (int taps = 0; taps < 5000 && game().isAwatingSpawingBomb(); ++taps) {
            game().SpawnBomb(random.Range(0, 9), random.Range(0, 20));
        }
        rig.Step(random.Range(0, 30));
        const int dx = random.Range(-4, 5);
        for (int step = 0; step < std::abs(dx); ++step) game().MoveTetromino(dx > 0 ? 1 : -1, 0);
        if (game().IsInPlay()) game().DropTetromino();
        WaitForPiece();
    }
}

TEST_F(Rules, TheOtherHazardsLastTheirTurns) {
    Begin();
    // While the blocks are hidden, their objects are gone from the screen and a bomb can't be
    // bought. Two turns later the four cells of the square are back.
    Strike(HIDE_BLOCKS);
    rig.Screenshot("blocks-hidden");
    EXPECT_THAT(rig.FindAll("Hazard"), testing::IsEmpty());
    EXPECT_TRUE(SceneFx("aniFxBlockHide1").IsPlaying());
    EXPECT_FALSE(SceneFx("aniFxBlockHide2").IsPlaying());
    EXPECT_FALSE(game().CheckPowerUpCondition(Powerup::BOMB));
    Turns(2);
    EXPECT_EQ(rig.FindAll("Hazard").size(), 4u);

    Strike(INVISIBILITY);
    // The falling piece blinks: from the moment it vanishes it stays away for about half a second,
    // so it is still hidden after 0.45 s and back after 0.55 s.
    rig.RunUntil([] { return !game().showFallingBlock(); }, 1);
    rig.RunFor(0.45f);
    EXPECT_FALSE(game().showFallingBlock());
    rig.RunFor(0.1f);
    EXPECT_TRUE(game().showFallingBlock());
    Turns(2);
    EXPECT_FALSE(game().isInvisibilityOn());

    Strike(INVERT_CONTROLS);
    BoardTetromino& piece = game().fallingBlock() = BoardTetromino(T);
    // The orders keep their usual names, but the expected column and rotation are those of the
    // opposite orders.
    game().OnEventStart(Game::MOVE_RIGHT);
    game().OnEventStart(Game::ROTATE_CW);
    rig.Step();
    EXPECT_EQ(piece.x, 2);
    EXPECT_EQ(piece.cells[1][1]->rotation, 90);
    Turns(2);
    EXPECT_FALSE(game().isControlInverted());
}

TEST_F(Rules, ClearingARowThroughAHazardEndsIt) {
    Begin();
    // The hazard's main cell is its top left one, at column 0, row 18. First only row 19 clears,
    // which ends the hazard without counting it; then row 18 clears with the main cell and the
    // count becomes 1. The game isn't restarted in between, so this order matters: the first pass
    // has to leave the count at 0.
    for (const bool throughMainCell : {false, true}) {
        Stage(throughMainCell ? Drawing{"########.", "##......#"} : Drawing{"##", "########"});
        game().SpawnHazard(HIDE_BLOCKS);
        ASSERT_EQ(TypeAt(0, 18), Cell::Type::HAZARD_C);
        Land(I2, 8);
        WaitForPiece();
        EXPECT_EQ(game().stats().hazards, throughMainCell ? 1 : 0);
        // Either way one row of the hazard is left, lying on the floor as plain hazard blocks,
        // with no countdown for a lock to hold.
        EXPECT_EQ(TypeAt(0, 19), Cell::Type::HAZARD_BLOCK);
        EXPECT_FALSE(game().CheckPowerUpCondition(Powerup::BLOCK));
    }
}

TEST_F(Rules, HazardsComeFromLevelOneAndAreExplainedOnce) {
    Begin({.isTutorialDone = true});
    game().OnNextLevel();
    Stage(kSquare);
    Turns(3);
    // The fourth landing brings the hazard along with its advice, which pauses the game. The test
    // therefore waits for the text here, and for the next piece only after the advice is
    // dismissed.
    Land(I2, 8);
    rig.RunUntilShown("mcGuiTxtInfo", 2);
    rig.RunFor(0.2f);
    rig.Screenshot("blocks-advice");
    rig.Tap(rig.ScreenPoint(0.5f, 0.3f));
    rig.RunFor(0.3f);
    EXPECT_TRUE(game().isPaused()) << "too early to close";
    DismissAdvice();
    WaitForPiece();
    // Each explained hazard sets one bit. Which hazard comes isn't fixed by the test, so the bits
    // are counted rather than compared.
    EXPECT_EQ(std::popcount<unsigned>(Saved().hazardsRegistered), 1);
}

TEST_F(Rules, TheLockHoldsACountdown) {
    Begin();
    Stage(kSquare);
    game().SpawnHazard(INVERT_CONTROLS);
    Buy(Powerup::BLOCK);
    EXPECT_EQ(game().Energy(), 80);
    EXPECT_FALSE(game().CheckPowerUpCondition(Powerup::BLOCK));
    rig.RunUntil([&] { return rig.Find<engine::ParticleSystem>("Block3").IsPlaying(); }, 2);
    rig.RunFor(0.5f);
    rig.Screenshot("blocks-locked");
    // The hazard would strike on the fourth turn and the lock holds it for three, so six turns
    // pass quietly and the seventh inverts the controls.
    Turns(3 + 3);
    EXPECT_FALSE(game().isControlInverted());
    Turns(1);
    EXPECT_TRUE(game().isControlInverted());
}

// The crab's countdown stands out from the orange block that a child drops onto the crab: its digit is drawn in a
// colour far lighter or darker than whatever lies under it.
TEST_F(Rules, TheCrabsCountdownStandsOutFromTheBlockOnIt) {
    constexpr float kLeastContrast = 4.5f;  ///< Between the digit and what lies under it, as for small text.
    Begin();
    Stage(kSquare);
    game().SpawnHazard(MOAR_BLOCKS);
    Land(O, 0);
    rig.RunUntilShown("KINETRA_mcGuiMessageHazard/mcGuiTxtScore", 1);
    rig.RunFor(0.3f);
    rig.Screenshot("blocks-hazard-countdown");
    // It stands on the crab, at the middle of its two by two cells, and not over the block above them.
    const HazardCell* crab = nullptr;
    // The first hazard cell found, going down each column from the left, is the crab's top left
    // one, which the middle computed below relies on. The pointer is only borrowed from the board.
    for (int col = 0; !crab && col < 10; ++col)
        for (int row = 0; !crab && row < 20; ++row)
            crab = dynamic_cast<const HazardCell*>(game().map().GetCell(col, row).get());
    ASSERT_TRUE(crab) << "the board holds no crab";
    const engine::Vec2 middle = (PointOf(crab->col, crab->row) + PointOf(crab->col + 1, crab->row + 1)) / 2;
    const float cell = std::abs(PointOf(crab->col + 1, crab->row).x - PointOf(crab->col, crab->row).x);
    const engine::Vec2 badge = rig::DrawnArea(rig, "KINETRA_mcGuiMessageHazard/mcGuiBase").center();
    EXPECT_LT((badge - middle).Length(), cell / 2)
        << "the countdown stands at " << badge.x << ", " << badge.y << ", away from the middle of the crab at "
        << middle.x << ", " << middle.y << " (a cell is " << cell << " pixels)";
    engine::SceneObject& digit = rig.Find("KINETRA_mcGuiMessageHazard/mcGuiTxtScore");
    const engine::Rect area = rig::InkedArea(digit);
    const engine::Bitmap shown = rig.Pixels();
    // Two pictures are taken with no time run between them, one with the digit and one without.
    // The pixels that differ are the digit's, and the second picture shows what lies under each.
    digit.SetActive(false);
    const engine::Bitmap under = rig.Pixels();

    // Relative luminance, from 0 for black to 1 for white: each channel is made linear before the
    // weights are applied.
    const auto luminance = [](engine::Color32 pixel) {
        const auto linear = [](int channel) {
            const float c = channel / 255.f;
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
    };
    std::vector<float> contrasts;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            if (shown.GetPixel(x, y) == under.GetPixel(x, y)) continue;
            const float one = luminance(shown.GetPixel(x, y)), other = luminance(under.GetPixel(x, y));
            const float light = std::max(one, other), dark = std::min(one, other);
            // The ratio is 1 for equal shades and 21 for white against black, whichever of the two
            // is the digit.
            contrasts.push_back((light + 0.05f) / (dark + 0.05f));
        }
    }
    // Must stop the test here, since the middle element read below doesn't exist when no pixel
    // differs.
    ASSERT_GT(contrasts.size(), 50u) << "the countdown draws no digit";
    // The digit's core, not its smoothed rim: the better half of its pixels.
    std::ranges::nth_element(contrasts, contrasts.begin() + contrasts.size() / 2, std::greater{});
    // The values are partitioned from high to low, so at least half of the pixels reach the
    // contrast at the middle index.
    EXPECT_GE(contrasts[contrasts.size() / 2], kLeastContrast)
        << "the countdown's digit is hard to tell from the block";
}

// Bought as a child buys them, on the buttons: the energy shown drops by the cost. The bomb takes a tap only once its
// helper's sequence has ended, two seconds after the press: its helper's words, spoken in that time, ask for no tap
// that would be lost, and the first tap after it on a grey hazard block places the bomb.
TEST_F(Rules, ThePowerUpButtonsSpendTheEnergyShownAndTheBombTakesTheFirstTapOnAGreyBlock) {
    Begin();
    Stage({"##", "######"});
    game().SpawnHazard(INVERT_CONTROLS);
    // Turns an ordinary block, apart from the hazard itself, into the grey kind. It is the bomb's
    // target later on.
    game().map().SetCell(5, 19, std::make_shared<Cell>(Cell::Type::HAZARD_BLOCK));
    Redraw();
    game().SetEnergy(100);
    // Gives the energy text time to catch up with the value set above.
    rig.RunFor(1);
    ASSERT_EQ(rig.TextOf("mcGuiTxtEnergy"), "100");

    Press("mcGuiBtnPowerUp01");
    rig.RunUntil([] { return game().GameState() == Game::State::NORMAL; });
    EXPECT_EQ(rig.TextOf("mcGuiTxtEnergy"), "80");

    Press("mcGuiBtnPowerUp03");
    const std::string words = rig.TextOf("mcGuiTxtDialog");
    EXPECT_EQ(words.find("Tap"), std::string::npos) << "\"" << words << "\" while a tap places nothing";
    // Waiting for a target isn't enough by itself, because the helper's sequence may still be
    // running; the state has to be normal too.
    rig.RunUntil([] { return game().isAwatingSpawingBomb() && game().GameState() == Game::State::NORMAL; });
    rig.Tap(PointOf(5, 19));
    rig.RunUntilShown("Bomb");
    EXPECT_EQ(TypeAt(5, 19), Cell::Type::BOMB);
    EXPECT_EQ(rig.TextOf("mcGuiTxtEnergy"), "60");
}

// The taps that look for the bomb's cell are no moves: neither those it refuses nor the one that places it turn or
// move the falling piece.
TEST_F(Rules, TheTapsThatPlaceTheBombLeaveTheFallingPieceAsItWas) {
    Begin();
    Stage({"######"});
    Give(L, 3);
    Buy(Powerup::BOMB);
    const BoardTetromino& piece = game().fallingBlock();
    // Writes the piece's grid column by column and then its x. The row is left out, since falling
    // is neither a turn nor a move. The piece is read through a reference, so each call sees its
    // present state.
    const auto shape = [&] {
        std::string cells;
        for (const auto& column : piece.cells) {
            for (const CellPtr& cell : column) cells += cell ? '#' : '.';
        }
        return cells + " at column " + std::to_string(piece.x);
    };
    const std::string before = shape();
    // Column 8 of the floor is empty and is refused; column 2 holds a block and takes the bomb.
    rig.Tap(PointOf(8, 19));
    rig.Step(2);
    rig.Tap(PointOf(2, 19));
    rig.RunUntilShown("Bomb");
    rig.RunFor(0.5f);
    EXPECT_EQ(shape(), before) << "the taps that placed the bomb moved the piece";
}

// On a tall stack the next piece may come already resting on it. Its lock wait starts when it comes, not at the last
// step of the piece dropped before it, so one touch under the board lands one piece.
TEST_F(Rules, APieceThatComesRestingOnTheStackWaitsItsWholeLockTime) {
    Begin();
    Drawing stack;
    // The single hole moves one column along with each row, from 0 to 8 and then round again, so
    // no row is full.
    for (int row = 0; row < 12; ++row) stack.push_back(std::string(9, '#').replace(row % 9, 1, "."));
    // The drop is made at three different moments of the piece's life, so that a lock wait carried
    // over from the old piece would show in at least one of them.
    for (const float played : {0.3f, 0.6f, 0.9f}) {
        Stage(stack);
        rig.RunFor(played);
        const int pieces = game().stats().totalPieces;
        // Row 21 lies below the board, whose last row is 19; a tap there drops the piece.
        rig.Tap(PointOf(4, 21));
        rig.RunUntil([&] { return game().stats().totalPieces > pieces && game().IsInPlay(); });
        // Puts the new piece over the stack, then lowers it row by row until one more step would
        // collide, so that it is already resting.
        Give(O, 3);
        while (!game().CheckCollision(0, 1)) ++game().fallingBlock().y;
        game().OnTetrominoMoved();
        rig.RunFor(0.9f);
        EXPECT_EQ(game().stats().totalPieces, pieces + 1)
            << "after a drop " << played << " s into its piece, the next, come resting, locked within 0.9 s";
        rig.RunUntil([&] { return game().stats().totalPieces > pieces + 1 && game().IsInPlay(); });
    }
}

TEST_F(Rules, TheTantrumOutlastsAPause) {
    Begin();
    Stage({"##", "#", "#", "#", "###"});
    game().SetEnergy(40);
    Press("mcGuiBtnPowerUp02");
    // Pauses between the order to clear the rows and the clearing itself, so the wait has to
    // survive the pause. The four lowest rows go only after the game resumes, for 40 energy and no
    // score.
    rig.RunUntil([] { return game().IsPending(Game::CLEAR_ROWS); });
    rig.Tap("mcGuiBtnPause");
    Press("mcGuiBtnResume");
    EXPECT_EQ(Board().size(), 5u);
    rig.RunFor(1);
    EXPECT_THAT(Board(), ElementsAre("##......."));
    EXPECT_EQ(game().Energy(), 0);
    EXPECT_EQ(game().stats().score, 0);
}

TEST_F(Rules, TheBombGoesOffWithTheNextPieceAndLooseCellsFall) {
    Begin();
    Stage({"#####", ".#", "###", "###", "###"});
    Buy(Powerup::BOMB);
    const int row = game().fallingBlock().y;
    // Column 6 of the floor is empty, so the bomb is refused. The falling piece stays on its row
    // for as long as a target is awaited.
    game().SpawnBomb(6, 19);
    rig.RunFor(2);
    EXPECT_EQ(game().fallingBlock().y, row);
    rig.Tap(PointOf(1, 18));
    rig.Step(2);
    EXPECT_FALSE(game().CheckPowerUpCondition(Powerup::BOMB)) << "one is on its way";
    rig.RunUntilShown("Bomb");
    EXPECT_EQ(TypeAt(1, 18), Cell::Type::BOMB);
    Land(I2, 8);
    WaitForPiece();
    // The blast takes columns 0 to 2 of rows 17 to 19. The two rows above hang together and fall
    // three rows as one, so the gap under column 0 remains. The bar that landed in column 8 is
    // untouched.
    EXPECT_THAT(Board(), ElementsAre("#####...#", ".#......#"));

    // Its row is cleared first.
    Stage({"###", "########"});
    PlantBomb(1, 19);
    Land(I2, 8);
    WaitForPiece();
    // Row 19 clears with the bomb in it and the row above comes down as "###.....#". The
    // remembered bomb still goes off there and takes columns 0 to 2.
    EXPECT_THAT(Board(), ElementsAre("........#"));
}

TEST_F(Rules, TheBombNeedsATargetAndDoesNotOutliveItsGame) {
    Begin();
    Stage(kSquare);
    // The hazard takes over the whole square, so the board has no other block left for a bomb.
    game().SpawnHazard(MOAR_BLOCKS);
    game().SetEnergy(100);
    Press("mcGuiBtnPrePowerUp03");
    EXPECT_EQ(rig.TextOf("SScreen_GuiPopupTextAdvice/mcGuiTxtTutorial"), "There is no block to blow up.");
    DismissAdvice();

    // One bomb is remembered from a removed row, and another is in flight.
    Restart();
    Stage({"#", "#", "#", "#", "#"});
    PlantBomb(0, 19);
    // Removes the four lowest rows, with the first bomb in them. One block is left at the bottom
    // for the second bomb to aim at.
    Buy(Powerup::TANTRUM);
    Buy(Powerup::BOMB);
    game().SpawnBomb(0, 19);
    ASSERT_FALSE(game().isAwatingSpawingBomb());
    Restart();
    Stage(kSquare);
    // Leaves time for the old bomb's flight to end, and the landing below brings the next piece,
    // with which a remembered bomb would go off. The new square must survive both.
    rig.RunFor(1.5f);
    Land(I2, 8);
    WaitForPiece();
    EXPECT_THAT(Board(), ElementsAre("##......#", "##......#"));
}

TEST_F(Rules, TheDropButtonActsOnlyOnAPieceInPlay) {
    Launch();
    Press("mcGuiBtnPlay");
    Press("mcGuiBtnDrop");
    ASSERT_FALSE(Game::instance());
    WaitForPiece();
    Press("mcGuiBtnDrop");
    EXPECT_EQ(game().stats().score, 50);
    // Called directly rather than through Buy, which would wait for the helper's sequence to end.
    // The press therefore comes during it and must not score another 50.
    game().OnActivatePowerup(Powerup::BLOCK);
    Press("mcGuiBtnDrop");
    EXPECT_EQ(game().stats().score, 50);
}

TEST_F(Rules, ARestingPieceLocksAfterASecondOfUnpausedTime) {
    Begin();
    // Lowers the piece by its whole distance to the floor, so that it rests at once. The five
    // paused seconds don't count: it is still loose after 0.4 s of play and locked after 1 s.
    game().fallingBlock().y += game().shadowGap();
    rig.Tap("mcGuiBtnPause");
    rig.RunFor(5);
    Press("mcGuiBtnResume");
    rig.RunFor(0.4f);
    EXPECT_EQ(game().stats().totalPieces, 0);
    rig.RunFor(0.6f);
    EXPECT_EQ(game().stats().totalPieces, 1);
}

TEST_F(Rules, AdviceWaitsForOpenPopupsAndIsSavedOnlyWhenShown) {
    Begin({.isTutorialDone = true});
    Stage({"########", "########"});
    // Two rows earn 24 energy, enough for the lock and the bomb at 20 each but not for the tantrum
    // at 40. Two pieces of advice are due, saved as bits 0 and 2, each only when its popup is up.
    Land(I, 8);
    rig.Tap("mcGuiBtnPause");
    rig.RunFor(3);
    EXPECT_EQ(rig.TextOf("mcGuiTxtEnergy"), "24");
    EXPECT_TRUE(game().isPaused());
    EXPECT_EQ(Saved().powerUpsRegistered, 0);

    Press("mcGuiBtnResume");
    EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), "Lock");
    EXPECT_TRUE(game().isPaused());
    EXPECT_EQ(Saved().powerUpsRegistered, 0b001);
    DismissAdvice();
    EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), "Bomb");
    EXPECT_EQ(Saved().powerUpsRegistered, 0b101);
    DismissAdvice();
    EXPECT_TRUE(game().IsInPlay());
}

TEST_F(Rules, ALossUnderABannerWaitsForItAndShowsTheRecord) {
    Plinkett::SaveObject save = kVeteran;
    save.highScore = 100;
    Begin(save);
    Strike(INVERT_CONTROLS);
    // Sixteen rows in column 0 reach up to row 4, so the bar dropped there ends the game while the
    // hazard's banner is still up.
    Stage(Drawing(16, "#"));
    Land(I2, 0);
    rig.RunFor(2.5f);
    EXPECT_EQ(game().GameState(), Game::State::ENDING);
    EXPECT_TRUE(SceneFx("aniFxLosing").IsPlaying());
    rig.RunUntilShown("mcGuiBtnNext", 1);
    EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), "Amazing!");
    EXPECT_EQ(rig.TextOf("mcGuiTxtNewRecord"), "New record!");
    // Five drops at 50 each: four turns in Strike and the last bar. That beats the saved 100.
    EXPECT_EQ(Saved().highScore, 250);

    Press("mcGuiBtnNext");
    EXPECT_TRUE(game().IsInPlay());
    EXPECT_TRUE(game().map().IsEmptyBoard());
    EXPECT_FALSE(SceneFx("aniFxLosing").IsPlaying());
}

TEST_F(Rules, CanBeRestartedAndLeftBeforeItHasBegun) {
    Launch();
    Press("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiBtnPause");
    GuiGame::instance()->ResetGame();
    rig.Tap("mcGuiBtnPause");
    Press("mcGuiBtnSound");
    EXPECT_TRUE(Pavo::SApplication::GetMuteBg());
    Press("mcGuiBtnQuit");
    Press("mcGuiBtnYes");
    rig.RunUntilShown("mcGuiBtnPlay");
}

TEST_F(Rules, AnEffectStopsAfterItsDurationAndGoesAfterAnother) {
    Begin();
    // The reference turns false once the effect is gone, which happens about two seconds after its
    // creation.
    const engine::Ref<Pavo::Effect> effect = Platform::CreateCellEffect("aniFxHazardAppear", 4, 10);
    rig.RunFor(1.95f);
    EXPECT_TRUE(effect);
    rig.RunFor(0.15f);
    EXPECT_FALSE(effect);
}

TEST_F(Rules, TheTuningTableNeedsEveryKey) {
    Begin();
    engine::Json config = Pavo::SApplication::GetJSONData("config");
    // Merging into the game section changes one key and keeps the others. The fraction is cut off,
    // not rounded: 250.9 becomes 250.
    config.Merge({{"game", engine::Json(config["game"]).Merge({{"maxEnergy", 250.9}})}});
    EXPECT_EQ(Plinkett::GameData(config).maxEnergy, 250);
    EXPECT_EQ(Plinkett::GameData(config).GetTurnsToHazard(99), 4);

    // The error is announced before the table is built, as building it logs the missing key and
    // then throws.
    rig.log.AllowError("invalid key: probHazard");
    config.Set("level", engine::Json::Array({engine::Json{{"turnsToHazard", 3}}}));
    EXPECT_THROW(Plinkett::GameData{config}, Pavo::AssertionFailure);
}

TEST_F(Rules, TheTuningTableRefusesAHazardWeightThatNoDrawCanSum) {
    Begin();
    engine::Json config = Pavo::SApplication::GetJSONData("config");
    const auto level = [](int extraBlocks) {
        return engine::Json{{"turnsToHazard", 3},
                            {"probHazard", 100},
                            {"probInvisibleBoard", 2},
                            {"probInvertControls", -1},
                            {"probExtraBlocks", extraBlocks},
                            {"probInvisiblePiece", 0}};
    };
    config.Set("level", engine::Json::Array({level(-2'000'000'000)}));  // weights below 1 add nothing
    EXPECT_EQ(Plinkett::GameData(config).GetTurnsToHazard(0), 3);

    config.Set("level", engine::Json::Array({level(2'000'000'000)}));
    std::string said;
    // Caught by hand so that the message can be compared. If nothing is thrown, the text stays
    // empty and the comparison fails.
    try {
        Plinkett::GameData{config};
    } catch (const engine::FormatError& refused) {
        said = refused.what();
    }
    EXPECT_EQ(said, "level: probExtraBlocks is 2000000000, outside 1 to 1000000");
}

TEST_F(Rules, KeysMoveThePieceAndServeDevelopers) {
    Begin();
    Give(O, 3);
    // Between them the three keys move the piece one column left, raise the level to 1 and fill
    // the energy to 100.
    for (const engine::Key key : {engine::Key::A, engine::Key::Digit0, engine::Key::Digit4}) {
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyDown, .key = key});
    }
    rig.Step();
    ProcessKeys(game());
    rig.Step();
    EXPECT_EQ(game().fallingBlock().x, 2);
    EXPECT_EQ(game().stats().level, 1);
    EXPECT_EQ(game().Energy(), 100);
}

}  // namespace
}  // namespace BlockBoard
