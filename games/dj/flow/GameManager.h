#pragma once

#include <functional>
#include <string>

#include "games/dj/flow/LevelData.h"
#include "games/dj/flow/TunzelAnalytics.h"
#include "games/dj/session/SessionRecorder.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace Dj {

class LoopManager;

/// Runs one game in the game scene: intro, play and results, the clock, the score and its stars, and the session
/// recording. The intro and the pause menu stop the time scale, and the music is held apart from it.
class GameManager final : public engine::Component {
public:
    enum class GameState { NONE, INTRO, GAMEPLAY, RESULTS };

    static void Describe(engine::Type<GameManager>& type);

    /// Before the first frame: the loop manager takes the level's song and the game waits at its intro.
    void Begin(LoopManager& loops, LevelData level, GameplayTypeEnum mode);
    /// A saved session replayed over its level: it lasts as long as it was played.
    void BeginPlayback(LoopManager& loops, LevelData level, SessionRecorder::SessionData session,
                       std::vector<SongData> songs);
    void SetGameState(GameState state);
    void OnResultsExit() { ReturnToMenu(); }

    void OnIntroClick() { SetGameState(GameState::GAMEPLAY); }
    void OnPause();
    void OnResume();
    /// Freestyle ends with its results; the other modes leave the game, with the time scale running again.
    void OnQuit();
    void OnWinCheat();
    /// A song picked in the song panel.
    void SelectSong(const SongData& song);
    void OnRequestSuccess(int points);
    void OnRequestFailure();

    GameState State() const { return state; }
    int Score() const { return score; }
    int ScoreDisplay() const { return scoreDisplay; }
    float TimeRemaining() const { return timeRemaining; }
    SessionRecorder& Recorder() { return recorder; }

    int scorePerFailure = 100;
    /// Told which menu scene to load when the game is left.
    std::function<void(const std::string& scenePath)> leave;

private:
    void OnUpdate() override;
    void EnterResults();
    void ReturnToMenu();

    engine::Ref<LoopManager> loops;
    LevelData level;
    GameplayTypeEnum mode = GameplayTypeEnum::Endless;
    GameState state = GameState::NONE;
    SessionRecorder recorder;
    float levelSeconds = 0;
    float timeRemaining = 0;
    int score = 0;
    int scoreDisplay = 0;
    int stars = 0;
};

}  // namespace Dj
