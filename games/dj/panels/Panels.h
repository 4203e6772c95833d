#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/dj/flow/TunzelAnalytics.h"
#include "games/dj/progress/Progression.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"

namespace Dj {

using Handler = std::function<void()>;
/// Saves the jam, and says whether it was written.
using SaveHandler = std::function<bool()>;

/// The card before play: the level and its goal. Any click on it starts the play.
class IntroPanel final : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<IntroPanel>& type);

    void Initialize(const std::string& levelName, const std::string& goal, GameplayTypeEnum mode);
    void SetClickHandler(Handler handler) { m_clickHandler = std::move(handler); }
    void OnPointerClick(const engine::PointerEvent&) override;

    engine::Ref<engine::Text> m_levelText, m_goalInfoText, m_goalText;
    engine::Ref<engine::SceneObject> m_goalInfo;
    engine::Ref<engine::AudioClip> cheerSFX;

private:
    void OnUpdate() override;

    Handler m_clickHandler;
    std::string m_levelNameString, m_goalString;
};

/// Opened from the HUD's pause button. Its buttons call what the game manager handed it.
class PauseMenu final : public engine::Component {
public:
    static void Describe(engine::Type<PauseMenu>& type);

    void SetPauseMenuHandlers(Handler pause, Handler resume, Handler quit, Handler win, Handler htp,
                              SaveHandler saveSession);
    void PauseGame();
    void ShowMenu();
    void HideMenu();
    void ResumeGame();
    void QuitGame();
    void WinLevel();
    void ShowHTPAccess();
    void SaveSession();

    engine::Ref<engine::SceneObject> m_winButton;
    engine::Ref<engine::AudioClip> buttonSFX;
    engine::Ref<engine::Text> m_exitText;
    std::string m_freestyleExitText = "End jam";
    engine::Event<> onSessionSaved;  ///< Once the jam is written, and only then.

private:
    void OnStart() override;

    Handler m_pauseHandler, m_resumeHandler, m_quitHandler, m_winHandler, m_htpHandler;
    SaveHandler m_saveSessionHandler;
};

/// The score and stars of a game, or a closing line after a freestyle jam or a replay.
class ResultsPanel final : public engine::Component {
public:
    static void Describe(engine::Type<ResultsPanel>& type);

    void Initialize(int score, int scoreTarget, int stars, GameplayTypeEnum mode);
    void SetButtonHandlers(Handler exit, Handler replay, SaveHandler saveSession);
    void ExitGame();
    void ReplayGame();
    void SaveSession();

    engine::Ref<engine::Text> m_scoreText, m_headerText, m_exitButtonText;
    engine::Ref<engine::SceneObject> m_score, m_stars, m_saveSessionButton, m_star1, m_star2, m_star3;
    engine::Ref<engine::AudioSource> m_voSource;
    std::vector<engine::Ref<engine::AudioClip>> m_victoryVO;
    std::string m_playbackExitText = "Exit", m_playbackHeaderText = "Playback Over";
    std::string m_freestyleExitText = "Exit", m_freestyleHeaderText = "Freestyle over";
    engine::Event<> onSessionSaved;  ///< Once the jam is written, and only then.

private:
    Handler m_exitHandler, m_replayHandler;
    SaveHandler m_saveSessionHandler;
};

/// One row of the unlock panel: "2 Samples".
class UnlockPanelItem final : public engine::Component {
public:
    static void Describe(engine::Type<UnlockPanelItem>& type);

    void Initialize(int count, const std::string& typeWord, bool pluralise, bool show);

    engine::Ref<engine::Text> m_text;
};

/// What a result has unlocked, counted by type.
class UnlockPanel final : public engine::Component {
public:
    static void Describe(engine::Type<UnlockPanel>& type);

    void Initialize(const std::vector<UnlockItem>& items, Handler dismiss);
    void ClickCloseButton();

    engine::Ref<UnlockPanelItem> m_songUnlocks, m_sampleUnlocks, m_fxUnlocks, m_venueUnlocks, m_loopUnlocks;

private:
    Handler m_dismissCallback;
};

/// Shown over the results when they opened the endless mode; the next new touch closes it.
class EndGamePanel final : public engine::Component {
public:
    static void Describe(engine::Type<EndGamePanel>& type);

private:
    void OnUpdate() override;
};

}  // namespace Dj
