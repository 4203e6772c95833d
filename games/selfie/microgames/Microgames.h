#pragma once

#include <string>
#include <vector>

#include "games/selfie/face/FaceData.h"
#include "platform/flow/GraphTask.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Camera;
class RectTransform;
class AudioClip;
class Animator;
class AudioSource;
class Button;
class Image;
class ParticleSystem;
class Text;
class TimelinePlayer;
}  // namespace engine

namespace Selfie {

class AccessoryData;
class MinigameUIHandler;

/// What every microgame offers the start screen: its look, its interface, and its life from `Init` to `EndGame`.
class IMinigame {
public:
    virtual const engine::Ref<engine::SceneObject>& miniGameUI() const = 0;
    virtual void SetMiniGameUIInstance(MinigameUIHandler& handler) = 0;
    virtual const engine::Ref<engine::Sprite>& logo() const = 0;
    /// Also the key of its high score.
    virtual const std::string& titleText() const = 0;
    virtual const std::string& subText() const = 0;
    virtual bool active() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool hasTutorial() const = 0;
    virtual bool hasPreTutorialUI() const { return false; }
    virtual bool disableFaceTracker() const { return false; }
    virtual bool ducksBottomPanel() const { return false; }
    virtual void Init() = 0;
    virtual void Activate() = 0;
    /// May run twice in a game.
    virtual void EndGame() = 0;
    virtual int GetScore() const = 0;

protected:
    ~IMinigame() = default;
};

/// The microgame among the object's components, or none.
IMinigame* MinigameOn(engine::SceneObject& object);

/// `IMinigame`'s answers from the fields that each microgame `Game` keeps under their usual names (`m_minigameUI`,
/// `m_minigameUIInstance`, `m_logo`, `m_titleText`, `m_subText`, `m_active`, `m_hasTutorial`), on the component
/// class `Base`.
template <class Game, class Base>
class MinigameOf : public Base, public IMinigame {
public:
    const engine::Ref<engine::SceneObject>& miniGameUI() const override { return game().m_minigameUI; }
    void SetMiniGameUIInstance(MinigameUIHandler& handler) override { game().m_minigameUIInstance = handler; }
    const engine::Ref<engine::Sprite>& logo() const override { return game().m_logo; }
    const std::string& titleText() const override { return game().m_titleText; }
    const std::string& subText() const override { return game().m_subText; }
    bool active() const override { return game().m_active; }
    void SetActive(bool active) override { game().m_active = active; }
    bool hasTutorial() const override { return game().m_hasTutorial; }

private:
    Game& game() { return static_cast<Game&>(*this); }
    const Game& game() const { return static_cast<const Game&>(*this); }
};

/// The live score of a microgame's interface.
class UIScorePanel final : public engine::Component {
public:
    static void Describe(engine::Type<UIScorePanel>& type);
    /// A rise or a fall from the score shown is animated as such.
    void SetScore(int newScore);
    void Deactivate() { object().SetActive(false); }
    engine::Ref<engine::Text> m_scoreText;
    engine::Ref<engine::Animator> m_animator;  ///< May be absent: the score then changes without a show.

private:
    int m_score = 0;
};

/// The share of the time that is left, as a bar that shrinks from its widest to its narrowest; it ticks while the game
/// runs, faster near the end, and says that the time is up before it goes.
class UITimer final : public engine::Component {
public:
    static void Describe(engine::Type<UITimer>& type);
    /// Starts the ticking.
    void Init();
    float value = 1;  ///< Written by the microgame every frame: 1 at the start, 0 at the end.
    engine::Ref<engine::RectTransform> m_bar;
    float m_barMin = 0;
    float m_barMax = 0;
    float m_warnTime = 0;  ///< The share of the time from which it warns.
    engine::Ref<engine::Animator> WarnAnimator;
    engine::Ref<engine::AudioSource> m_sFX_Source;
    engine::Ref<engine::AudioClip> m_sfx_timerTick;
    engine::Ref<engine::AudioClip> m_sfx_timesUp;
    engine::Ref<engine::AudioClip> m_VO_timesUp;

private:
    void OnUpdate() override;
};

/// Counts down once, a digit for each of its steps over `m_countDownTime`, with a sound at each step, then says so.
class UICountDownPanel final : public engine::Component {
public:
    static void Describe(engine::Type<UICountDownPanel>& type);
    void Init();
    engine::Event<> OnCountDownFinished;
    engine::Ref<engine::Text> m_ScoreText;  ///< The digit; shown from `Init` until the end.
    float m_countDownTime = 3;
    std::vector<engine::Ref<engine::AudioClip>> m_audioClips;  ///< One a step; a later step replays the last.
    engine::Ref<engine::AudioSource> m_audioSource;
    int m_index = 3;  ///< The digit shown; not reset, so a panel counts down once.
    int m_steps = 3;

private:
    void OnUpdate() override;

    float m_initTime = 0;
    bool m_active = false;
};

/// Moves a picture between two places, by a share.
class UILerpSprite final : public engine::Component {
public:
    static void Describe(engine::Type<UILerpSprite>& type);
    float value = 0;
    engine::Vec2 startPosition;
    engine::Vec2 endPosition;
    engine::Ref<engine::RectTransform> targetRect;

private:
    void OnUpdate() override;
};

/// A bar whose width shows a share.
class UIFillBar final : public engine::Component {
public:
    static void Describe(engine::Type<UIFillBar>& type);
    float value = 0;
    engine::Ref<engine::RectTransform> bar;
    float barMin = 0;
    float barMax = 0;

private:
    void OnUpdate() override;
};

/// The images of an interface template, for its animations; nothing reads them.
class UIImageRefs final : public engine::Component {
public:
    static void Describe(engine::Type<UIImageRefs>& type);
    std::vector<engine::Ref<engine::Image>> image;
};

/// The score at the end: a new best one is greeted as such. When it has shown, the game is finished.
class UIFinalScorePanel final : public engine::Component {
public:
    static void Describe(engine::Type<UIFinalScorePanel>& type);
    /// Compared with the best score before the lobby stores the new one.
    void ShowScore(int newScore);
    void DoneShowingScore();
    engine::Ref<engine::Text> m_scoreText;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::AudioSource> m_audioSource;             ///< Given a high-score voice; the template plays it.
    std::vector<engine::Ref<engine::AudioClip>> m_highScoreVO;  ///< One greets a new best score.
    engine::Ref<engine::SceneObject> m_highScoreBadge;          ///< Shown for a new best score; may be absent.
    float m_showSeconds = 2;                                    ///< Before the panel says it is done.

private:
    void OnCreate() override;
    engine::Routine ShowForAWhile();

    engine::Ref<MinigameUIHandler> m_minigameUIHandler;
};

/// The lives left, as the first that many of its pictures.
class UILivesCounter final : public engine::Component {
public:
    static void Describe(engine::Type<UILivesCounter>& type);
    void setLives(int lives);
    std::vector<engine::Ref<engine::Image>> liveimgs;
};

class MiniGameHandler;
class CheckTutorialPlayed;

/// On the root of a microgame's interface: its tutorial, countdown, timer and score panels.
class MinigameUIHandler final : public engine::Component {
public:
    static void Describe(engine::Type<MinigameUIHandler>& type);

    void PrepareMinigame();
    void ShowTutorial();
    void DismissTutorialScreen();
    engine::Ref<UITimer> GetTimer() const;
    engine::Ref<UIScorePanel> GetScorePanel() const;
    engine::Ref<UIFinalScorePanel> GetFinalScorePanel() const;
    void OnMiniGameExit();
    void OnMiniGameFinished();
    void ToggleExitButton(bool interactable);

    engine::Ref<MiniGameHandler> MGH;
    engine::Ref<engine::Button> ExitButton;
    engine::Ref<engine::Text> TutorialText;
    engine::Ref<engine::SceneObject> m_tutorialScreen;
    engine::Ref<engine::AudioClip> m_pretutorialVO;
    engine::Ref<engine::AudioClip> m_tutorialVO;
    std::string m_tutorialTrigger;  ///< Of the tutorial's animation; empty for none.
    engine::Ref<UITimer> m_timer;
    engine::Ref<UIScorePanel> m_scorePanel;
    engine::Ref<UIFinalScorePanel> m_finalScorePanel;
    engine::Ref<UICountDownPanel> m_countdownPanel;
    bool isPlayingAudio = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartCountdown();
    void OnCountdownFinished();
    engine::Routine WaitThenCount(float seconds);
};

/// The start screen of the worn microgame: its title, best and last scores, and the button that starts it.
class MiniGameHandler final : public engine::Component {
public:
    static void Describe(engine::Type<MiniGameHandler>& type);

    /// The object of the worn microgame; absent while none is worn.
    void SetMinigame(engine::SceneObject& game);
    void Init();
    void PlayButtonClicked();
    void SetStartButtonVisibility(bool visible);
    void ActivateMinigame();
    void ExitMiniGame();
    void killTutorials();
    IMinigame* minigame() const;

    engine::Ref<engine::SceneObject> m_minigame;
    engine::Ref<engine::SceneObject> m_startButton;
    engine::Ref<engine::Image> m_minigameLogo;
    engine::Ref<engine::SceneObject> m_minigameLogoParent;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_scoreText;
    engine::Ref<engine::Text> m_lastScoreText;
    engine::Ref<engine::Text> m_subText;
    engine::Ref<engine::SceneObject> m_scorePanel;
    engine::Ref<engine::SceneObject> m_bottomPanel;
    engine::Ref<engine::SceneObject> MainUI;
    engine::Ref<engine::Transform> HudParent;
    engine::Ref<engine::SceneObject> CharacterObject;
    engine::Ref<engine::SceneObject> MinigameUI;
    engine::Ref<CheckTutorialPlayed> m_minigameTutorial;
    engine::Ref<engine::AudioSource> m_boAudioSource;
    /// Moved by `DuckAmmount` for a microgame that ducks the bottom panel, while the midground cameras see more.
    engine::Ref<engine::RectTransform> m_selfiePanel;
    engine::Ref<engine::RectTransform> m_inactiveBottomCover;
    engine::Ref<engine::RectTransform> m_activeBottomCover;
    engine::Ref<engine::Camera> m_midGroundCamera;
    engine::Ref<engine::Camera> m_inactiveMidGroundCamera;
    float DuckAmmount = -170;

private:
    void LoadMinigame();
    void DuckBottomPanel();
};

/// Open and shut the mouth as often as you can in the time: each opening is a point, and a pile grows with them.
class MouthMiniGame final : public MinigameOf<MouthMiniGame, FaceController> {
public:
    static void Describe(engine::Type<MouthMiniGame>& type);
    static constexpr int kFullPile = 50;

    void Init() override;
    void Activate() override {}
    void EndGame() override {}
    int GetScore() const override { return m_score; }
    void ShowScore();

    float maxTime = 50;
    engine::Ref<engine::Sprite> m_logo;
    std::string m_titleText;
    std::string m_subText;
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    bool m_hasTutorial = false;
    engine::Ref<engine::SceneObject> m_minigameUI;

private:
    friend MinigameOf;
    void updateFromFaceData(const FaceData& face) override;

    engine::Ref<MinigameUIHandler> m_minigameUIInstance;
    engine::Ref<UIScorePanel> ScorePanel;
    engine::Ref<UITimer> bar;
    engine::Ref<UILerpSprite> hotdogpile;
    float time = 0;
    int m_score = 0;
    bool m_shouldScore = true;
    bool m_active = false;
};

/// Chooses the microgame on the `Prefab` object for the start screen on the `Handler` object, which then shows it.
class SetActiveMinigame final : public engine::ActionTask {
public:
    static void Describe(engine::Type<SetActiveMinigame>& type);
    engine::GraphValue<engine::Ref<engine::SceneObject>> Prefab;
    engine::GraphValue<engine::Ref<engine::SceneObject>> Handler;

private:
    void OnExecute() override;
};

/// Each time it is enabled, plays the chosen microgame's own voice line, if its interface template has one, and then
/// turns on the generic microgame tutorial.
class PlayMicrogameSpecificVO final : public engine::Component {
public:
    static void Describe(engine::Type<PlayMicrogameSpecificVO>& type);

    engine::Ref<engine::TimelinePlayer> m_masterTutorial;    ///< The hub's tutorial, stopped for the voice.
    engine::Ref<CheckTutorialPlayed> m_genericMicrogameTut;  ///< Plays the generic tutorial when enabled.
    engine::Ref<engine::AudioSource> m_tutorialAudioSource;
    engine::Ref<MiniGameHandler> m_minigameHandler;

private:
    void OnEnable() override;
    engine::Routine EnableGenericTutorialAfter(float seconds);
};

/// Whether the object that a graph spawned is a microgame.
class IsMinigame final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<IsMinigame>& type);
    engine::GraphValue<engine::Ref<engine::SceneObject>> SpawnedPrefab;

private:
    bool OnCheck() override;
};

/// Whether the accessory in hand is a microgame; no accessory counts as one.
class IsMinigameAccessoryData final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<IsMinigameAccessoryData>& type);
    engine::GraphValue<engine::Ref<AccessoryData>> Accessory;

private:
    bool OnCheck() override;
};

}  // namespace Selfie
