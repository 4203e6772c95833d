#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/dj/flow/LevelData.h"
#include "games/dj/flow/TunzelAnalytics.h"
#include "games/dj/progress/Progression.h"
#include "games/dj/requests/AudienceRequestManager.h"
#include "games/dj/session/SessionRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"

namespace Dj {

class AudienceRequestUI;
class AvatarList;
class EffectControl;
class EffectPanel;
class EndGamePanel;
class GameplayHUD;
class HTPAccessPanel;
class HTPPanel;
class HypeFeedback;
class IntroPanel;
class LoopManager;
class PauseMenu;
class ResultsPanel;
class SongPanel;
class UnlockPanel;

/// What a stage object shows of the player and the crowd.
class StageReferences final : public engine::Component {
public:
    static void Describe(engine::Type<StageReferences>& type);

    engine::Ref<engine::Image> m_avatarImage;             ///< Where the player's DJ avatar is shown; may be absent.
    engine::Ref<engine::Image> m_hypeFill1, m_hypeFill2;  ///< The crowd's meters; either may be absent.
    /// The front and back rows of the crowd, bobbing in loops; either may be absent.
    engine::Ref<engine::TweenAnimation> m_audienceAnimFront, m_audienceAnimBack;
};

/// Runs one game in the game scene: intro, play and results, the clock, the score and its stars, and the session
/// recording. The menus choose the level, the stage and the mode before the scene loads; the manager hands the
/// panels and managers their work when the scene starts. The intro and the pause menu stop the time scale, and the
/// music is held apart from it.
class GameManager final : public engine::Component {
public:
    enum class GameState { NONE, INTRO, GAMEPLAY, RESULTS };

    static void Describe(engine::Type<GameManager>& type);

    /// What the menus chose for the coming game; it lasts across scene loads, and is dropped with the launch.
    static const std::optional<LevelData>& CurrentLevel();
    /// Also sets the level's name and cutscene name.
    static void SetLevelData(std::optional<LevelData> level);
    static const std::string& LevelName();
    static const std::string& LevelCutsceneName();
    static GameStageEnum LevelStage();
    static void SetLevelStage(GameStageEnum stage);
    static GameplayTypeEnum GameMode();
    static void SetGameMode(GameplayTypeEnum mode);
    static const std::optional<SessionRecorder::SessionData>& SessionPlaybackData();
    static void SetSessionPlaybackData(SessionRecorder::SessionData session);

    /// Before the first frame: the loop manager takes the level's song and the game waits at its intro.
    void Begin(LoopManager& loops, LevelData level, GameplayTypeEnum mode);
    /// A saved session replayed over its level: it lasts as long as it was played.
    void BeginPlayback(LoopManager& loops, LevelData level, SessionRecorder::SessionData session,
                       std::vector<SongData> songs);
    void SetGameState(GameState state);

    void OnIntroClick();
    void OnPause();
    void OnResume();
    /// Freestyle ends with its results; the other modes leave the game, with the time scale running again.
    void OnQuit();
    void OnWinCheat();
    void OnHTPAccess();
    void OnSaveSession() { TrySaveSession(); }
    /// Whether the jam was written.
    bool TrySaveSession();
    void SaveRecording() { OnSaveSession(); }
    void OnResultsExit() { ReturnToMenu(); }
    void OnResultsReplay();
    void OnDismissUnlockPanel();
    void ShowSongSelection();
    /// A song picked in the song panel.
    void SelectSong(const SongData& song);
    /// A request was fulfilled in the slot shown by `requestUI`, which may be absent.
    void OnRequestSuccess(int points, const engine::SceneObject* requestUI = nullptr);
    void OnSuccessFeedbackComplete(int points);
    /// Takes a failed request's points off the score, never below 0. The request manager reports no failure: a
    /// request that times out shows it in its slot and costs nothing, so nothing in play calls this.
    void OnRequestFailure();
    /// The song has changed on its bar: endless requests draw from its loops.
    void OnSongChange(const SongData& song);

    GameState State() const { return state; }
    int Score() const { return score; }
    int ScoreDisplay() const { return scoreDisplay; }
    float TimeRemaining() const { return timeRemaining; }
    SessionRecorder& Recorder() { return recorder; }
    const AudienceRequestManager& Requests() const { return requests; }

    /// Told which menu scene to load when the game is left; by default the app's loading screen loads it.
    std::function<void(const std::string& scenePath)> leave;

    engine::Ref<LoopManager> m_loopManager;
    engine::Ref<StoryProgression> m_storyProgression;
    engine::Ref<Unlocks> m_unlocks;
    engine::Ref<AvatarList> m_avatars;
    std::vector<RequestScoreZone> m_scoreZones;
    int m_scorePerFailure = 100;
    EndlessRequestSettings m_endlessRequests;
    std::vector<SongData> m_songs;
    LevelData m_debugLevelData;
    engine::Ref<PauseMenu> m_pauseMenu;
    engine::Ref<IntroPanel> m_introPanel;
    engine::Ref<ResultsPanel> m_resultsPanel;
    engine::Ref<EndGamePanel> m_endGamePanel;
    engine::Ref<UnlockPanel> m_unlockPanel;
    engine::Ref<SongPanel> m_songPanel;
    engine::Ref<EffectPanel> m_effectPanel;
    engine::Ref<HTPPanel> m_htpPanel;
    engine::Ref<HTPAccessPanel> m_htpAccessPanel;
    engine::Ref<engine::SceneObject> m_songButton;
    engine::Ref<GameplayHUD> m_hud;
    engine::Ref<HypeFeedback> m_hypeFeedback;
    std::vector<engine::Ref<engine::SceneObject>> m_stages;
    std::vector<engine::Ref<EffectControl>> m_fxButtons;
    std::vector<engine::Ref<AudienceRequestUI>> m_requestSlots;
    engine::Ref<engine::AudioSource> m_crowdSFX;
    engine::Ref<engine::AudioSource> m_requestCheer;  ///< Played on every fulfilled request.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void StartScene();
    void HandOutCallbacks();
    void ShowAvatar(const StageReferences* stage);
    /// The level's page, the first time it is met.
    void ShowLevelHowToPlay(const std::string& page);
    /// How long the game lasts: a story level's time limit, a replay's recorded length, or no limit.
    float LevelSeconds() const;
    void EnterIntro();
    void EnterResults();
    void ReturnToMenu();
    void Leave(const std::string& scene);
    std::vector<UnlockItem> UnlockedNow() const;
    std::vector<AudioLoopType> SongLoopTypes() const;
    const engine::SceneObject* SlotView(const RequestSlot& slot) const;

    engine::Ref<LoopManager> loops;
    LevelData level;
    GameplayTypeEnum mode = GameplayTypeEnum::Endless;
    GameState state = GameState::NONE;
    SessionRecorder recorder;
    AudienceRequestManager requests{0};
    std::vector<UnlockItem> m_allUnlocks;
    float levelSeconds = 0;
    float timeRemaining = 0;
    /// Seconds of the show played, from the tap on the intro card: the music is held before it, and what follows
    /// the show's end is no part of a jam.
    float secondsPlayed = 0;
    int score = 0;
    int scoreDisplay = 0;
    int scoreTarget = 0;
    int requestCounter = 0;
    int stars = 0;
    bool begun = false;
};

}  // namespace Dj
