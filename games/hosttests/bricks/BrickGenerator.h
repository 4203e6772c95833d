#pragma once

#include "games/hosttests/bricks/Blocker.h"
#include "games/hosttests/bricks/Board.h"
#include "games/hosttests/bricks/Figure.h"
#include "games/hosttests/bricks/InputSensor.h"
#include "games/hosttests/bricks/TimedBonus.h"

namespace com::ostrin::achievementstest {

/// Runs the brick-breaker. Its own rectangle is the area that the bricks fill. The game plays while a finger is down;
/// in every other state time stands still.
class BrickGenerator final : public engine::Component {
public:
    enum class GameState { Start, Playing, Paused, Win, Lose };

    static void Describe(engine::Type<BrickGenerator>& type);
    /// Declares the best score to the checks over every sample.
    static void DeclareStoredRecords();

    void GenerateLevel();
    void InstantiateBrick(engine::Vec2 position);
    void InstantiateBonus(engine::Vec2 position);
    void InstantiateNewBall();

    void CountHit(Brick& hittedBrick);
    void AddScore(int points);
    void RemoveBrick(Brick& hittedBrick);
    void RemoveBall(Ball& ball);
    void ConsumeBonus(Bonus& bonus);
    void RestartLevel();
    void Clear();

    GameState CurrentGameState() const { return state; }

    engine::Ref<engine::SceneObject> BrickPrefab, BallPrefab, BonusPrefab;
    float MinXPadding = 20, MinYPadding = 20;
    float BrickWidth = 100, BrickHeight = 50;
    Figure CurrentFigure = Figure::None;
    engine::Ref<engine::Text> HighScoreText, ScoreText;
    engine::Ref<engine::Transform> Bonuses, Balls;
    engine::Ref<Board> board;
    float WallbreakerTime = 5, DoubleScoreTime = 10;
    engine::Ref<engine::Image> WallbreakerImage, DoubleScoreImage;
    engine::Ref<BottomEdge> bottomEdge;
    engine::Ref<Blocker> GameBlocker;
    engine::Ref<InputSensor> PointerSensor;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// The centres of the bricks over the area where it now stands.
    void LayBrickGrid();
    /// After a resize: a ball still resting on the paddle goes with it, and one in flight stays in the field.
    void FollowScreen();
    void HandleWaitingPress();
    void BeginLevel();
    void Pause();
    void Halt(GameState next, std::string mainText, std::string hintText);
    void ShowScores();
    void HideBrick(Brick& brick) { bricks.Hide(brick); }
    void HideBonus(Bonus& bonus) { bonuses.Hide(bonus); }
    void HideBall(Ball& ball) { balls.Hide(ball); }

    Pool<Brick> bricks;
    Pool<Bonus> bonuses;
    Pool<Ball> balls;
    std::vector<float> XPoints, YPoints;
    int HighScore = 0, Score = 0;
    TimedBonus wallbreaker, doubleScore;
    GameState state = GameState::Start;
};

}  // namespace com::ostrin::achievementstest
