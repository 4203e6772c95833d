/*
 * Runs the game as a small state machine around the blocker panel. OnCreate lays the grid and
 * connects the events, and OnStart needs both for the first level. While playing, OnUpdate steers
 * the paddle; Halt stops time and raises the panel for a pause, a win or a loss, until a fresh
 * press reaches HandleWaitingPress. Hits and catches arrive as events that change the score and
 * send pieces back to their pools, and the level ends when no brick or no ball is left in play.
 */
#include "games/hosttests/bricks/BrickGenerator.h"

#include "games/hosttests/achievements/Achievements.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace com::ostrin::achievementstest {
namespace {

using engine::Random;

// Reading, writing and declaring the best score share this key; a changed value would leave the
// stored score behind.
constexpr std::string_view kHighScoreKey = "HighScore";
/// For a hit on a brick of each colour.
constexpr int kScores[kBrickColorCount] = {10, 15, 20, 25, 50};

Achievements& Book() { return engine::Use<Achievements>(); }

}  // namespace

void BrickGenerator::Describe(engine::Type<BrickGenerator>& type) {
    type.Field("BrickPrefab", &BrickGenerator::BrickPrefab)
        .Field("BallPrefab", &BrickGenerator::BallPrefab)
        .Field("BonusPrefab", &BrickGenerator::BonusPrefab)
        .Field("MinXPadding", &BrickGenerator::MinXPadding)
        .Field("MinYPadding", &BrickGenerator::MinYPadding)
        .Field("BrickWidth", &BrickGenerator::BrickWidth)
        .Field("BrickHeight", &BrickGenerator::BrickHeight)
        .Field("CurrentFigure", &BrickGenerator::CurrentFigure)
        .Field("HighScoreText", &BrickGenerator::HighScoreText)
        .Field("ScoreText", &BrickGenerator::ScoreText)
        .Field("Bonuses", &BrickGenerator::Bonuses)
        .Field("Balls", &BrickGenerator::Balls)
        .Field("Board", &BrickGenerator::board)
        .Field("WallbreakerTime", &BrickGenerator::WallbreakerTime)
        .Field("DoubleScoreTime", &BrickGenerator::DoubleScoreTime)
        .Field("WallbreakerImage", &BrickGenerator::WallbreakerImage)
        .Field("DoubleScoreImage", &BrickGenerator::DoubleScoreImage)
        .Field("BottomEdge", &BrickGenerator::bottomEdge)
        .Field("GameBlocker", &BrickGenerator::GameBlocker)
        .Field("PointerSensor", &BrickGenerator::PointerSensor);
}

void BrickGenerator::DeclareStoredRecords() {
    engine::StoredRecords::Declare({.kind = engine::StoredRecord::Kind::Number, .name = std::string(kHighScoreKey)});
}

void BrickGenerator::OnCreate() {
    LayBrickGrid();
    HighScore = engine::StoredSettings::GetInt(kHighScoreKey);
    ShowScores();
    WallbreakerImage->fillAmount = DoubleScoreImage->fillAmount = 0;

    board->BonusHit.Add(this, &BrickGenerator::ConsumeBonus);
    bottomEdge->BallHit.Add(this, &BrickGenerator::RemoveBall);
    bottomEdge->BonusHit.Add(this, &BrickGenerator::HideBonus);
    GameBlocker->RestartLevel.Add(this, &BrickGenerator::RestartLevel);
    engine::Screen::Changed().Add(this, &BrickGenerator::FollowScreen);
}

// Works out positions only. Bricks already shown stay where they are, and the new points serve the
// next GenerateLevel.
void BrickGenerator::LayBrickGrid() {
    const engine::Vec2 size = rect().size();
    const engine::Vec3 centre = transform().position();
    XPoints = BrickCentres(centre.x, size.x, BrickWidth, MinXPadding);
    YPoints = BrickCentres(centre.y, size.y, BrickHeight, MinYPadding);
}

void BrickGenerator::FollowScreen() {
    // The layout has already moved each piece by its own anchor: the paddle keeps to the bottom, the bricks to the
    // top, and the balls to the middle.
    LayBrickGrid();
    const engine::Rect field = engine::Rect::MinMax({}, engine::Screen::Size());
    for (const engine::Ref<Ball>& ball : balls.inPlay()) {
        // Only in Start does the ball still rest on the paddle. After a win or a loss the new
        // level begins in the same call that sets Playing.
        if (state == GameState::Start) {
            ball->SetPosition(board->GetShooterPosition());
        } else {
            ball->KeepInside(field);
        }
    }
}

void BrickGenerator::OnStart() {
    Halt(GameState::Start, "Aloha!", "To play the game Press and Hold your finger on the Screen");
    BeginLevel();
}

void BrickGenerator::OnUpdate() {
    wallbreaker.Advance(engine::Time::Delta(), *WallbreakerImage);
    doubleScore.Advance(engine::Time::Delta(), *DoubleScoreImage);

    const bool isDown = PointerSensor->IsPointerDown;
    if (state == GameState::Playing) {
        // Lifting the finger is what pauses the game; there is no other control for it.
        isDown ? board->MoveBoard(PointerSensor->PointerPosition.x) : Pause();
    } else if (isDown && GameBlocker->IsAchievementsButtonHitted(PointerSensor->PointerPosition)) {
        GameBlocker->ShowAchievements();
    } else {
        GameBlocker->HideAchievements();
        // The press must be fresh: a finger still held down from the play that won or lost the
        // level does not start the next one until it is lifted and pressed again.
        if (isDown && PointerSensor->IsPoinerDownRecently) HandleWaitingPress();
    }
}

void BrickGenerator::OnDestroy() { Book().Save(); }
void BrickGenerator::OnApplicationQuit() { Book().Save(); }

// Loss of focus arrives here too, through OnApplicationFocus, so one switch away from the game may
// save twice. The second call finds the state already Paused and does not halt again.
void BrickGenerator::OnApplicationPause(bool paused) {
    if (!paused) return;
    Book().Save();
    if (state == GameState::Playing) Pause();
}

// Start and Paused go on with the level that is already laid. Win lays a new one but keeps the
// score and the running bonuses; Lose clears those first.
void BrickGenerator::HandleWaitingPress() {
    if (state == GameState::Lose) {
        wallbreaker.Reset();
        doubleScore.Reset();
        Score = 0;
        ShowScores();
    }
    if (state == GameState::Win || state == GameState::Lose) BeginLevel();
    GameBlocker->SetActive(false);
    engine::Time::SetScale(1);
    state = GameState::Playing;
}

// Clear comes first: it gives the old pieces back as spares for the new level, and run later it
// would hide the new ones as well.
void BrickGenerator::BeginLevel() {
    Clear();
    GenerateLevel();
    board->ResetPosition();
    InstantiateNewBall();
}

void BrickGenerator::Pause() {
    Halt(GameState::Paused, "Paused", "To resume the game Press and Hold your finger on the Screen");
    // This has to follow Halt, which hides the slider.
    GameBlocker->ShowRestartSlider();
}

void BrickGenerator::Halt(GameState next, std::string mainText, std::string hintText) {
    engine::Time::SetScale(0);
    state = next;
    GameBlocker->SetMainText(std::move(mainText));
    GameBlocker->SetHintText(std::move(hintText));
    GameBlocker->HideRestartSlider();
    GameBlocker->HideRestartedText();
    GameBlocker->SetActive(true);
}

// Lays no level itself. Setting Lose makes the next fresh press reset the score and bonuses and
// begin a new level, just as after a lost ball.
void BrickGenerator::RestartLevel() {
    GameBlocker->HideRestartSlider();
    GameBlocker->ShowRestartedText();
    state = GameState::Lose;
    Book().LevelLost();
}

// Goes straight to the pools rather than through RemoveBrick and RemoveBall, so emptying the field
// counts as neither a win nor a loss.
void BrickGenerator::Clear() {
    bricks.HideAll();
    bonuses.HideAll();
    balls.HideAll();
}

void BrickGenerator::GenerateLevel() {
    // The figure drawn here replaces whatever CurrentFigure held before.
    CurrentFigure = static_cast<Figure>(Random::Range(0, kFigureCount));
    for (const auto [x, y] : CellsOf(CurrentFigure, std::ssize(XPoints), std::ssize(YPoints), Random::Stream())) {
        InstantiateBrick({XPoints[x], YPoints[y]});
    }
}

void BrickGenerator::InstantiateBrick(engine::Vec2 position) {
    Brick& brick = bricks.GetNew(*BrickPrefab, transform());
    // A brick from the pool keeps its subscription. Adding another at each reuse would count one
    // hit several times.
    if (brick.BrickHitted.IsEmpty()) brick.BrickHitted.Add(this, &BrickGenerator::CountHit);
    brick.SetPosition(position);
    brick.SetColor(static_cast<BrickColor>(Random::Range(0, kBrickColorCount)));
    brick.Show();
}

void BrickGenerator::InstantiateBonus(engine::Vec2 position) {
    Bonus& bonus = bonuses.GetNew(*BonusPrefab, *Bonuses);
    bonus.SetPosition(position);
    bonus.SetBonusType(static_cast<BonusType>(Random::Range(0, kBonusTypeCount)));
    bonus.Show();
}

void BrickGenerator::InstantiateNewBall() {
    Ball& ball = balls.GetNew(*BallPrefab, *Balls);
    ball.SetPosition(board->GetShooterPosition());
    // Showing the ball launches it through Ball::OnEnable, so it is placed beforehand. GetNew has
    // already put it in play, and the count reported next includes it.
    ball.Show();
    Book().BallAdded(std::ssize(balls.inPlay()));
}

// A hit scores for the present colour and lowers it by one step; a white brick goes. With the
// wallbreaker on, the loop runs down to white in one hit: a red brick gives 25 + 20 + 15 + 10 = 70
// points before any doubling.
void BrickGenerator::CountHit(Brick& hittedBrick) {
    // Two balls can strike in one step, and the first may have removed the brick.
    if (!hittedBrick.object().activeSelf()) return;
    do {
        const BrickColor color = hittedBrick.CurrentColor();
        AddScore(kScores[static_cast<int>(color)]);
        // White is the lowest colour, with the value 0, so it must leave before the subtraction
        // below.
        if (color == BrickColor::White) return RemoveBrick(hittedBrick);

        hittedBrick.SetColor(static_cast<BrickColor>(static_cast<int>(color) - 1));
        // `color` still holds the colour from before the hit, so the bonus drops as the brick
        // turns from rainbow to red.
        if (color == BrickColor::Rainbow) {
            InstantiateBonus(hittedBrick.transform().position().xy());
            Book().BonusBrickBroken();
        }
    } while (wallbreaker.IsOn());
}

void BrickGenerator::AddScore(int points) {
    if (doubleScore.IsOn()) points *= 2;
    Score += points;
    // Updates the field and the stored value together, and only when the record is beaten, not
    // when it is equalled. It comes before ShowScores so that both texts are current.
    if (Score > HighScore) engine::StoredSettings::SetInt(kHighScoreKey, HighScore = Score);
    ShowScores();
    Book().ScoreObtained(points, HighScore);
}

void BrickGenerator::ShowScores() {
    ScoreText->text = std::to_string(Score);
    HighScoreText->text = std::to_string(HighScore);
}

void BrickGenerator::RemoveBrick(Brick& hittedBrick) {
    HideBrick(hittedBrick);
    Book().BrickBroken();
    // Halt raises the panel, so if the last brick and the last ball go in the same step, the first
    // result stands and the second is ignored.
    if (!bricks.inPlay().empty() || GameBlocker->IsActive()) return;
    Halt(GameState::Win, "Cleared!", "To load next level Press and Hold your finger on the Screen");
    Book().LevelCompleted();
}

void BrickGenerator::RemoveBall(Ball& ball) {
    HideBall(ball);
    if (!balls.inPlay().empty() || GameBlocker->IsActive()) return;
    Halt(GameState::Lose, "You've lost!", "To restart the game Press and Hold your finger on the Screen");
    Book().LevelLost();
}

// A faster speed reaches only the balls now in play, not those added later. The timed bonuses add
// up: a wallbreaker of 5 seconds caught with 3 left runs for 8.
void BrickGenerator::ConsumeBonus(Bonus& bonus) {
    switch (bonus.CurrentBonusType()) {
        case BonusType::FastBalls:
            for (const engine::Ref<Ball>& ball : balls.inPlay()) ball->DoubleSpeed();
            break;
        case BonusType::WallBreaker: wallbreaker.Extend(WallbreakerTime); break;
        case BonusType::DoubleScore: doubleScore.Extend(DoubleScoreTime); break;
        case BonusType::AddNewBall: InstantiateNewBall(); break;
    }
    HideBonus(bonus);
}

}  // namespace com::ostrin::achievementstest
