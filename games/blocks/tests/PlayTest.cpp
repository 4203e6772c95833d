#include <filesystem>
#include <fstream>
#include <functional>
#include "games/blocks/shell/hud/AdviceManager.h"
#include "games/blocks/shell/hud/HudGame.h"
#include "games/blocks/tests/Table.h"
#include "testing/rig/Sight.h"
#include "tools/content/Palette.h"

namespace BlockBoard {
namespace {

using engine::Vec2;

struct Move {
    int turns = 0;
    int x = 0;
};

/// Low, and without holes under it.
Move BestMove(const Game& game, BoardTetromino piece) {
    Move best;
    int bestWorth = std::numeric_limits<int>::min();
    for (int turns = 0; turns < 4; ++turns, piece = piece.Rotated(true)) {
        for (int x = -2; x <= kLastColumn; ++x) {
            GameBase trial(game.tuning);
            trial.map() = game.map();
            trial.fallingBlock() = piece;
            trial.fallingBlock().x = x;
            if (trial.CheckCollision(0, 0)) continue;
            trial.OnTetrominoMoved();
            trial.fallingBlock().y += trial.shadowGap();

            int worth = 0;
            const std::vector<Position> places = trial.PlaceFallingTetromino();
            for (const auto [col, row] : places)
                worth += row - (row < kLastRow && !trial.map().GetCell(col, row + 1) ? 8 : 0);
            if (worth > bestWorth) best = {turns, x};
            bestWorth = std::max(worth, bestWorth);
        }
    }
    return best;
}

/// Of those within `area`.
int ChangedPixels(const engine::Bitmap& before, const engine::Bitmap& after, engine::Rect area) {
    int changed = 0;
    for (int y = int(area.y); y < int(area.yMax()); ++y) {
        for (int x = int(area.x); x < int(area.xMax()); ++x) changed += after.GetPixel(x, y) != before.GetPixel(x, y);
    }
    return changed;
}

class Blocks : public Table {
protected:
    /// As long as the finger is down, the offset from where it landed counts.
    void Slide(Vec2 pixels) {
        rig.Press(kMiddle);
        rig.MoveTo(kMiddle + pixels, 0.05f);
        rig.Step(6);
        rig.Release();
        rig.Step(2);
    }
    void Turn() {
        rig.Tap(kMiddle);
        rig.Step(3);
    }
    void Drop() {
        rig.Tap(PointOf(4, 21));
        rig.RunFor(0.15f);
    }
    /// Closes any advice that comes first.
    void WaitForTurn() {
        while (!rig.TryRunUntil([] { return game().IsInPlay() || game().isOver(); }, 0.5f)) {
            if (rig.IsShown("mcGuiTxtInfo")) DismissAdvice();
        }
    }
    void PlayWell() {
        const Move move = BestMove(game(), game().fallingBlock());
        for (int i = 0; i < move.turns; ++i) Turn();
        const int steps = move.x - game().fallingBlock().x;
        if (steps != 0) Slide({45.f * steps + (steps > 0 ? 25 : -25), 0});
        Drop();
        rig.RunFor(0.3f);
        WaitForTurn();
    }
    void AwaitPrompt(const std::string& text) {
        rig.RunUntil([&] { return rig.TextOf("mcGuiTxtTutorial") == text; });
        rig.RunFor(1.1f);
    }

    /// Through the lesson's first three prompts.
    void ToTheDropPrompt() {
        AwaitPrompt("Swipe sideways to move");
        Slide({-102, 0});
        AwaitPrompt("Tap to turn");
        Turn();
        AwaitPrompt("Swipe down to hurry");
        Slide({0, -76});
        AwaitPrompt("Touch under the board to drop");
    }

    static constexpr Vec2 kMiddle{360, 700};
};

TEST_F(Blocks, IsPlayedByTouchFromTheTutorialToTheScoreCard) {
    rig.Launch("blocks");
    rig.RunUntilShown("mcGuiLoading");
    rig.RunFor(0.2f);
    rig.Screenshot("blocks-loader");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(0.5f);
    rig.Screenshot("blocks-menu");
    Press("mcGuiBtnPlay");
    WaitForPiece();

    // Nothing works before it has been taught.
    BoardTetromino& piece = game().fallingBlock();
    EXPECT_EQ(piece.type, TetrominoType::I2);
    Slide({-80, 0});
    Press("mcGuiBtnPause");
    EXPECT_EQ(piece.x, 3);
    AwaitPrompt("Swipe sideways to move");
    rig.Screenshot("blocks-tutorial");
    EXPECT_EQ(piece.y, 3);
    Slide({-102, 0});
    EXPECT_EQ(piece.x, 1);
    Turn();
    EXPECT_TRUE(piece.cells[1][1]);
    AwaitPrompt("Tap to turn");
    Turn();
    EXPECT_FALSE(piece.cells[1][1]);
    AwaitPrompt("Swipe down to hurry");
    Slide({0, -76});
    EXPECT_EQ(piece.y, 11);
    AwaitPrompt("Touch under the board to drop");
    rig.Screenshot("blocks-tutorial-drop");
    EXPECT_FALSE(Saved().isTutorialDone);
    Drop();
    EXPECT_TRUE(Saved().isTutorialDone);
    EXPECT_EQ(rig.TextOf("mcGuiTxtScoreNumber"), "50");

    for (int turn = 0; turn < 30 && !rig.IsShown("mcGuiBtnPowerUp03"); ++turn) PlayWell();
    EXPECT_GE(game().stats().lines, 2);
    WaitForTurn();
    rig.Screenshot("blocks-play");
    const int energy = game().Energy();
    Press("mcGuiBtnPowerUp03");
    rig.RunFor(2.5f);
    EXPECT_EQ(game().Energy(), energy - 20);
    int col = 0;
    while (!game().map().GetCell(col, kLastRow)) ++col;
    rig.Tap(PointOf(col, kLastRow));
    rig.RunUntilShown("Bomb");

    Press("mcGuiBtnPause");
    const int row = piece.y;
    rig.Screenshot("blocks-pause");
    Press("mcGuiBtnHelp");
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollL"));
    for (int sheet = 1; sheet < 11; ++sheet) Press("mcGuiBtnScrollR");
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollR"));
    EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), "Bomb");
    rig.Screenshot("blocks-help");
    Press("mcGuiBtnCancel");
    Press("mcGuiBtnQuit");
    rig.Screenshot("blocks-confirm");
    Press("mcGuiBtnNo");
    EXPECT_EQ(piece.y, row);
    Press("mcGuiBtnResume");
    rig.RunUntil([&] { return piece.y > row; }, 1.1f);

    for (int turn = 0; turn < 60 && !game().isOver(); ++turn) {
        Drop();
        WaitForTurn();
    }
    rig.RunUntilShown("mcGuiBtnHome");
    rig.Screenshot("blocks-score-card");
    EXPECT_GT(Saved().highScore, 800);
    EXPECT_EQ(rig.TextOf("SScreen_GuiPopupScoreCard/mcGuiTxtScoreNumber"), std::to_string(Saved().highScore));
    EXPECT_EQ(Saved().maxLines, game().stats().lines);
    Press("mcGuiBtnHome");
    Press("mcGuiBtnPlay");
    WaitForPiece();
    EXPECT_EQ(rig.TextOf("mcGuiTxtScoreNumber"), "0");

    rig.Relaunch();
    Press("mcGuiBtnPlay");
    WaitForPiece();
    EXPECT_FALSE(game().TutorialActive());
}

// The lesson's prompts wait for the child, but the Drop button works all the while: a child who presses it under the
// first prompt stacks pieces up to the prompt's card, and sees them there through it.
TEST_F(Blocks, ThePiecesDroppedUnderALessonsPromptShowThroughItsCard) {
    constexpr float kLeastLight = 0.6f;  ///< Of what a cell shows with the card away.
    rig.Launch("blocks");
    Press("mcGuiBtnPlay");
    WaitForPiece();
    AwaitPrompt("Swipe sideways to move");
    const engine::Rect card = rig::Sight::PicturesArea(rig.Find("mcGuiBlackBg")).value_or(engine::Rect{});
    ASSERT_GT(card.width * card.height, 0) << "the prompt has no card";
    std::vector<Vec2> covered;
    for (int drop = 0; drop < 20 && covered.empty() && !game().isOver(); ++drop) {
        Press("mcGuiBtnDrop");
        WaitForPiece();
        for (int row = 0; row <= kLastRow; ++row)
            for (int col = 0; col <= kLastColumn; ++col)
                if (game().map().GetCell(col, row) && card.Contains(PointOf(col, row)))
                    covered.push_back(PointOf(col, row));
    }
    ASSERT_FALSE(covered.empty()) << "no piece reached the card";
    EXPECT_EQ(rig.TextOf("mcGuiTxtTutorial"), "Swipe sideways to move");
    rig.Screenshot("blocks-tutorial-stacked");
    const engine::Bitmap shown = rig.Pixels();
    rig.Find("mcGuiBlackBg").SetActive(false);
    const engine::Bitmap away = rig.Pixels();
    const auto light = [](engine::Color32 pixel) { return pixel.r + pixel.g + pixel.b; };
    for (const Vec2 at : covered) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        EXPECT_GE(light(shown.GetPixel(x, y)), kLeastLight * light(away.GetPixel(x, y)))
            << "the card hides the piece at " << at.x << ", " << at.y;
    }
}

// At the lesson's drop step the strip under the board shines and a hand points at it, and the strip's middle stays
// in sight: no sparkle of the shine and no finger of the hand passes over it, and the hand is whole.
TEST_F(Blocks, TheDropLessonsShineAndHandLeaveTheStripUnderTheBoardInSight) {
    rig.Launch("blocks");
    Press("mcGuiBtnPlay");
    WaitForPiece();
    ToTheDropPrompt();
    engine::ParticleSystem& shine = rig.Find<engine::ParticleSystem>("aniFxBarShineTutorial");
    ASSERT_GT(shine.particleCount(), 0) << "the strip does not shine";
    engine::SceneObject& hand = rig.Find("KINETRA_gui_hud_tutorial_tap_hold/hand");
    rig.Screenshot("blocks-tutorial-drop-shine");
    const engine::Rect screen{0, 0, kReferenceScreen.x, kReferenceScreen.y};
    const engine::Rect handArea = rig::Sight::AreaOf(hand).value_or(engine::Rect{});
    EXPECT_EQ(handArea.Intersection(screen), handArea) << "the hand is cut off by the screen's edge";

    // The middle of the strip, painted on the board's frame.
    constexpr engine::Vec3 kMiddleLow{-2.8f, -10.3f, 17}, kMiddleHigh{2.8f, -9.7f, 17};
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Rect middle =
        engine::Rect::MinMax(camera.WorldToScreenPoint(kMiddleLow).xy(), camera.WorldToScreenPoint(kMiddleHigh).xy());
    for (engine::SceneObject* over : {&shine.object(), &hand}) {
        const engine::Bitmap shown = rig.Pixels();
        over->SetActive(false);
        EXPECT_EQ(ChangedPixels(shown, rig.Pixels(), middle), 0)
            << over->name() << " passes over the strip under the board";
    }
}

// Until the lesson's last step, a touch under the board drops nothing: the strip there then shows no words that ask
// for one. The lesson's own prompt asks for it when the touch works.
TEST_F(Blocks, TheStripUnderTheBoardAsksForNoDropThatTheLessonStillRefuses) {
    rig.Launch("blocks");
    Press("mcGuiBtnPlay");
    WaitForPiece();
    constexpr engine::Vec3 kStripLow{-4.5f, -10.9f, 17}, kStripHigh{4.5f, -9.1f, 17};
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Rect strip =
        engine::Rect::MinMax(camera.WorldToScreenPoint(kStripLow).xy(), camera.WorldToScreenPoint(kStripHigh).xy());
    // The words are drawn in ink; the strip itself is a light wash of it.
    const auto inkedPixels = [&] {
        const engine::Bitmap shown = rig.Pixels();
        const engine::Color32 ink = engine::Color32::From(content::kInk);
        int inked = 0;
        for (int y = int(strip.y); y < int(strip.yMax()); ++y)
            for (int x = int(strip.x); x < int(strip.xMax()); ++x)
                inked += rig::detail::Near(shown.GetPixel(x, y), ink);
        return inked;
    };
    const struct {
        const char* prompt;
        std::function<void()> answer;
    } steps[] = {{"Swipe sideways to move", [&] { Slide({-102, 0}); }},
                 {"Tap to turn", [&] { Turn(); }},
                 {"Swipe down to hurry", [&] { Slide({0, -76}); }}};
    for (const auto& [prompt, answer] : steps) {
        AwaitPrompt(prompt);
        const int row = game().fallingBlock().y;
        Drop();
        ASSERT_EQ(game().fallingBlock().y, row) << "a touch under the board drops the piece under \"" << prompt << '"';
        EXPECT_EQ(inkedPixels(), 0) << "the strip under the board shows words under \"" << prompt
                                    << "\", where a touch on it drops nothing";
        answer();
    }
    AwaitPrompt("Touch under the board to drop");
    Drop();
    EXPECT_TRUE(Saved().isTutorialDone);
}

// A child who leaves the lesson's last step undone, pressing the Drop button instead of touching under the board,
// plays on until the game is lost: the score card then shows no hand pointing under the board, nor its words.
TEST_F(Blocks, ALessonLeftAtItsDropStepShowsNoHandOrWordsOverTheScoreCard) {
    rig.Launch("blocks");
    Press("mcGuiBtnPlay");
    WaitForPiece();
    ToTheDropPrompt();
    for (int drop = 0; drop < 40 && !game().isOver(); ++drop) {
        Press("mcGuiBtnDrop");
        WaitForPiece();
    }
    rig.RunUntilShown("mcGuiBtnHome");
    rig.RunFor(1);
    rig.Screenshot("blocks-score-card-after-lesson");
    EXPECT_FALSE(Saved().isTutorialDone);
    EXPECT_EQ(rig.TextOf("mcGuiTxtTutorial"), "");
    for (const engine::Ref<engine::SceneObject>& hint : rig.FindAll("KINETRA_gui_hud_tutorial_tap_hold")) {
        const engine::Bitmap shown = rig.Pixels();
        hint->SetActive(false);
        EXPECT_EQ(ChangedPixels(shown, rig.Pixels(), {0, 0, kReferenceScreen.x, kReferenceScreen.y}), 0)
            << "the lesson's hand is drawn over the score card";
    }
    EXPECT_FALSE(rig::Sight::IsShown(rig.Find("aniFxBarShineTutorial")));

    Press("mcGuiBtnNext");
    WaitForPiece();
    AwaitPrompt("Swipe sideways to move");
}

// Until the game starts, the next piece's box shows one picture: it does not run through the pieces meanwhile.
TEST_F(Blocks, TheNextPiecesBoxStaysStillUntilTheGameStarts) {
    Launch();
    Press("mcGuiBtnPlay");
    rig.RunUntil([] { return Plinkett::HudGame::instance() != nullptr; });
    engine::SceneObject& preview = rig.Find("mcGuiPieces");
    const engine::Rect box = rig::Sight::AreaOf(preview).value_or(engine::Rect{});
    const engine::Bitmap first = rig.Pixels();
    const auto isInPlay = [] { return Game::instance() && game().IsInPlay(); };
    int frames = 0, changed = 0;
    for (rig.Step(); !isInPlay() && changed == 0; rig.Step(), ++frames)
        changed = ChangedPixels(first, rig.Pixels(), box);
    ASSERT_EQ(changed, 0) << "the next piece's box changes " << frames << " frames after the game screen opens";
    EXPECT_GT(frames, 60) << "the game starts at once";

    rig.RunFor(0.1f);
    EXPECT_GT(ChangedPixels(first, rig.Pixels(), box), 0)
        << "the box does not show the next piece once the game has started";
}

// A rascal's page in the help book shows the picture that its warning shows when it first comes onto the board.
TEST_F(Blocks, EachRascalsHelpPageShowsThePictureOfItsWarning) {
    const struct {
        HazardType type;
        int sheet;
    } pages[] = {{HazardType::HIDE_BLOCKS, 5},
                 {HazardType::INVERT_CONTROLS, 6},
                 {HazardType::MOAR_BLOCKS, 7},
                 {HazardType::INVISIBILITY, 8}};
    Begin({.isTutorialDone = true});
    const auto picture = [&] {
        rig.RunFor(0.6f);
        return std::pair{rig.Pixels(), rig::Sight::PicturesArea(rig.Find("mcGuiPanelImage")).value_or(engine::Rect{})};
    };
    for (const auto [type, sheet] : pages) {
        Plinkett::AdviceManager::instance()->ShowHazardAdvice(type);
        rig.RunUntilShown("mcGuiTxtInfo");
        const auto [warning, area] = picture();
        DismissAdvice();

        Press("mcGuiBtnPause");
        Press("mcGuiBtnHelp");
        for (int page = 1; page < sheet; ++page) Press("mcGuiBtnScrollR");
        const auto [help, helpArea] = picture();
        ASSERT_EQ(helpArea, area) << "sheet " << sheet;
        EXPECT_EQ(ChangedPixels(warning, help, area), 0)
            << "sheet " << sheet << " shows another picture than the warning of hazard " << static_cast<int>(type);
        Press("mcGuiBtnCancel");
        Press("mcGuiBtnResume");
        WaitForPiece();
    }
}

class Screens : public Table, public testing::WithParamInterface<Vec2> {
protected:
    Screens() : Table(GetParam()) {}

    /// Over the board's middle, on every shape.
    static Vec2 Middle() { return PointOf(4, 10); }
};

// On every upright phone and tablet, from 3:4 to 9:22, the HUD keeps clear of the board's shown rows, and the side
// characters are whole.
TEST_P(Screens, ShowTheBoardAndTheCharactersUncovered) {
    constexpr int kTopShownRow = 2;  // Those above lie under the HUD, where pieces come in.
    Begin();
    rig.Screenshot("blocks-screen-" + std::to_string(static_cast<int>(GetParam().y)));
    const float halfCell = (PointOf(1, kLastRow) - PointOf(0, kLastRow)).x / 2;
    const engine::Rect board = engine::Rect::MinMax(PointOf(0, kLastRow) - Vec2::One * halfCell,
                                                    PointOf(kLastColumn, kTopShownRow) + Vec2::One * halfCell);
    for (const char* control : {"mcGuiTxtLevelNumber", "mcGuiTxtScoreNumber", "mcGuiTxtLinesNumber", "mcGuiBtnPause",
                                "mcGuiNextBase", "mcGuiBtnPrePowerUp01", "mcGuiBtnPrePowerUp02", "mcGuiBtnPrePowerUp03",
                                "mcGuiBtnDrop", "mcGuiEnergyBar", "mcStar"}) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(rig.Find(control));
        ASSERT_TRUE(area) << control;
        EXPECT_FALSE(area->Overlaps(board)) << control;
    }

    const engine::Rect screen{0, 0, GetParam().x, GetParam().y};
    EXPECT_EQ(board.Intersection(screen), board);
    for (const char* figure : {"Duck_01/Body", "Duck_02/Body"}) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(rig.Find(figure));
        ASSERT_TRUE(area) << figure;
        EXPECT_EQ(area->Intersection(screen), *area) << figure;
    }
}

// The stars of a power-up that becomes ready, of one that is pressed and of the energy that arrives burst around the
// button or the bar, and those of the bomb's and the stomp's characters on the board: the score, the level and the
// rows show through all of them.
TEST_P(Screens, PowerUpStarsLeaveTheHudReadable) {
    Begin();
    Plinkett::HudGame& hud = *Plinkett::HudGame::instance();
    const std::function<void()> bursts[] = {
        [&] { hud.CreateEffect("aniFxPowerupActivate", hud.GetControlPosition("mcGuiBtnPowerUp03")); },
        [&] { hud.CreateEffect("aniFxPowerupActive", hud.GetControlPosition("mcGuiBtnPowerUp02")); },
        [&] { hud.CreateEffect("aniFxEnergyUp", hud.GetControlPosition("mcStar")); },
        [&] { rig.Find<engine::ParticleSystem>("aniFxPowerupBChara").Play(); },
        [&] { rig.Find<engine::ParticleSystem>("aniFxPowerupCChara").Play(); },
    };
    const engine::Bitmap before = rig.Pixels();
    for (int burst = 0; burst < std::ssize(bursts); ++burst) {
        bursts[burst]();
        for (const float seconds : {0.1f, 0.3f}) {
            rig.RunFor(seconds);
            const engine::Bitmap during = rig.Pixels();
            for (const char* label : {"mcGuiTxtLevelNumber", "mcGuiTxtScoreNumber", "mcGuiTxtLinesNumber"}) {
                EXPECT_EQ(ChangedPixels(before, during, rig::InkedArea(rig.Find(label))), 0)
                    << "burst " << burst << " covers " << label;
            }
        }
        rig.Screenshot(fmt::format("blocks-burst-{}-{}", burst, GetParam().y));
        rig.RunFor(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Upright, Screens,
                         testing::Values(kReferenceScreen, kTallScreen, Vec2{1080, 2400}, Vec2{1440, 3200},
                                         Vec2{1080, 2520}, Vec2{1536, 2048}, Vec2{1080, 2160}, Vec2{1080, 2640},
                                         Vec2{2048, 2732}),
                         rig::SizeName);

// A finger that goes a little more than some columns to the side moves the piece that many columns, on a phone of any
// height and on a tablet, whether its swipe spans one frame or many, as on a phone that drops frames. A press and its
// release in the strip under the board drop one piece, within one frame or held.
TEST_P(Screens, TheFingerMovesAndDropsThePieceAsFarAsItGoesAtAnyFrameRate) {
    Begin();
    bool right = true;
    for (const int columns : {1, 2, 3}) {
        for (const int frames : {1, 3, 18}) {
            rig.RunUntil([] { return game().IsInPlay() && game().fallingBlock().y >= 1; });
            int side = std::exchange(right, !right) ? 1 : -1;
            if (game().CheckCollision(side * columns, 0)) side = -side;
            const int from = game().fallingBlock().x;
            const Vec2 column = PointOf(1, 8) - PointOf(0, 8);
            rig.Press(Middle());
            rig.MoveTo(Middle() + column * (static_cast<float>(side) * (static_cast<float>(columns) + 0.25f)),
                       static_cast<float>(frames) / 60);
            rig.Release();
            rig.RunFor(0.1f);
            EXPECT_EQ(game().fallingBlock().x - from, side * columns)
                << "a swipe of " << columns << " columns over " << frames << " frames";

            const int pieces = game().stats().totalPieces;
            const Vec2 strip = PointOf(4, 21);
            if (frames == 1) {
                rig.module().Touch(0, orvant::TouchAction::Down, strip.x, strip.y);
                rig.module().Touch(0, orvant::TouchAction::Up, strip.x, strip.y);
                rig.Step(2);
            } else {
                rig.Hold(strip, static_cast<float>(frames) / 12);
            }
            rig.RunFor(1.2f);
            EXPECT_EQ(game().stats().totalPieces - pieces, 1) << "a touch in the strip of " << frames << " frames";
        }
    }
}

// A child who taps Drop as the stack tops out goes on tapping it once the score card rests, and may have a finger
// on it as the game ends: wherever on the button the finger lands or lifts, the card stays and the game is still
// over, until the card's own button starts the next one.
TEST_P(Screens, TouchesOnTheDropButtonLeaveTheScoreCardStanding) {
    Begin();
    const engine::Rect drop = rig::Sight::AreaOf(rig.Find("mcGuiBtnDrop")).value();
    const auto stackIsHigh = [] {
        for (int col = 0; col <= kLastColumn; ++col) {
            if (game().map().GetCell(col, 5)) return true;
        }
        return false;
    };
    while (!game().isOver() && !stackIsHigh()) {
        rig.Tap(drop.center());
        rig.RunFor(0.15f);
        WaitForPiece();
    }
    // Where the card's buttons might lie over it, and held there while the last pieces fall by themselves.
    rig.Press(drop.PointAt({0.1f, 0.5f}));
    rig.RunUntil([] { return game().isOver(); }, 30);
    rig.RunUntilShown("mcGuiBtnHome");
    rig.RunFor(1);
    rig.Release();
    rig.RunFor(1);
    EXPECT_TRUE(game().isOver()) << "a finger held on Drop as the game ended started the next game";

    for (const Vec2 part : {Vec2{0.5f, 0.5f}, Vec2{0.1f, 0.5f}, Vec2{0.9f, 0.5f}, Vec2{0.1f, 0.1f}, Vec2{0.1f, 0.9f}}) {
        const Vec2 at = drop.PointAt(part);
        rig.RunUntilShown("mcGuiBtnHome");
        rig.RunFor(1);
        rig.Tap(at);
        rig.RunFor(1);
        ASSERT_TRUE(game().isOver()) << "a tap on Drop at " << at.x << "," << at.y << " (the button at " << drop.x
                                     << "," << drop.y << " " << drop.width << "x" << drop.height
                                     << ") started the next game";
    }
    Press("mcGuiBtnNext");
    WaitForPiece();
    EXPECT_FALSE(game().isOver());
}

// On a phone that drops frames, a child's next touch may land in the very frame that first sees the last finger gone.
// Each swipe still moves the piece its own column, and the tap after them still turns it.
TEST_F(Blocks, SwipesAndTapsInQuickSuccessionEachCount) {
    Begin();
    const auto sameCells = [](const BoardTetromino& one, const BoardTetromino& other) {
        for (int col = 0; col < TETROMINO_SIZE; ++col) {
            for (int row = 0; row < TETROMINO_SIZE; ++row) {
                if (!one.cells[col][row] != !other.cells[col][row]) return false;
            }
        }
        return true;
    };
    // A piece that a turn shows.
    while (true) {
        rig.RunUntil([] { return game().IsInPlay() && game().fallingBlock().y >= 1; });
        if (!sameCells(game().fallingBlock(), game().fallingBlock().Rotated(true))) break;
        Drop();
    }
    ASSERT_FALSE(game().CheckCollision(3, 0)) << "the piece has no room to the right";
    const BoardTetromino before = game().fallingBlock();
    const Vec2 column = PointOf(1, 8) - PointOf(0, 8);
    const auto touch = [&](orvant::TouchAction action, Vec2 at) { rig.module().Touch(0, action, at.x, at.y); };

    const Vec2 swipe = column * 1.25f;
    for (const Vec2 travel : {swipe, swipe, swipe, Vec2{}}) {
        touch(orvant::TouchAction::Down, kMiddle);
        rig.Step();
        touch(orvant::TouchAction::Move, kMiddle + travel);
        touch(orvant::TouchAction::Up, kMiddle + travel);
        rig.Step();
    }
    rig.Step(2);

    const BoardTetromino& piece = game().fallingBlock();
    EXPECT_EQ(piece.x - before.x, 3) << "of three swipes to the right, one after another";
    EXPECT_TRUE(sameCells(piece, before.Rotated(true))) << "of a tap after them, the piece is not turned";
}

// The build stamp, the request for the game's address and the generator's report of each piece drawn are the game's
// own. Of the screens without a clip name, only the first loader, which comes before any clip file, misses its clip
// "Empty": the sample gives the game screen one.
TEST_F(Blocks, AFirstGameWarnsOnlyOfTheBuildTheAddressThePiecesDrawnAndTheFirstLoadersClip) {
    rig.Launch("blocks");
    Press("mcGuiBtnPlay");
    WaitForPiece();
    rig.RunFor(1);
    const std::string_view expected[] = {"PAVO_BUILD[", "You are trying to get GameURL via SendMessage", "<color=cyan>",
                                         "[Empty]"};
    for (const engine::LogEntry& entry : rig.log.entries) {
        if (entry.level != engine::LogLevel::Warning) continue;
        EXPECT_TRUE(std::ranges::any_of(expected, [&](std::string_view part) {
            return entry.text.find(part) != std::string::npos;
        })) << entry.text;
    }
    EXPECT_EQ(rig.log.Count("GetKinetraFileData [Empty] was not found"), 1);
    EXPECT_EQ(rig.log.Count("clip with name [Empty] no found!"), 1);
}

TEST_F(Blocks, SetsADamagedSaveAsideAndLeavesOtherGamesSavesAlone) {
    const std::filesystem::path data = rig.dataFolder();
    std::filesystem::create_directories(data / "blocks");
    std::ofstream(data / "blocks/save.dat") << "not a record";
    std::ofstream(data / "save.dat") << "towers";
    rig.Launch("blocks");
    rig.RunUntilShown("mcGuiBtnPlay");

    EXPECT_TRUE(rig.log.Has("[WARN] Saved data corrupted. Resetting."));
    EXPECT_FALSE(Saved().isTutorialDone);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "blocks"), {}), 2);
    EXPECT_EQ(std::filesystem::file_size(data / "save.dat"), 6u);

    rig.Exit();
    Launch({.highScore = 900, .dataVersion = 1});
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_EQ(Saved().highScore, 0);
    EXPECT_TRUE(rig.log.Has("[WARN] Saved data out of date. Resetting."));
    EXPECT_TRUE(rig.log.Has("its data version is 1, not 0"));
    // Kept beside the damaged one, and readable by a build that knows its version.
    EXPECT_EQ(Plinkett::SaveManager::Load("blocks/save.dat.damaged2").value_or(Plinkett::SaveObject()).highScore, 900);
}

TEST_F(Blocks, TriesAFailedDownloadAgain) {
    rig.log.AllowError("");
    rig.server.Break("vx_init_assets", rig::Fault::ServerError, 2);
    rig.server.Break("vx_gameplay_common_assets", rig::Fault::ServerError, 2);
    Begin();
    EXPECT_GE(rig.log.Count("Loading failed. Trying again."), 3);
}

TEST_F(Blocks, LeavesWhenADownloadKeepsFailing) {
    rig.log.AllowError("");
    rig.server.Break("vx_gameplay_common_assets", rig::Fault::NotFound);
    Launch();
    Press("mcGuiBtnPlay");
    rig.RunUntilScene("Clean");
    EXPECT_TRUE(rig.log.Has("Loading failed. Leaving the game."));
}

}  // namespace
}  // namespace BlockBoard
