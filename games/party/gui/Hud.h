#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/movement/ParametricParabolicMovement.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/core/MinigameHud.h"
#include "games/party/gui/HudPlayer.h"

namespace Pavo {
class GuiButton;
class GuiEffect;
class Interpolate;
}  // namespace Pavo

namespace QEL::Gui {

/// The heads-up screen over every minigame and over the board: the players' tap buttons, the pause button, the scores
/// in each minigame's own form, the countdown, the start, practice, finish and time-out messages, the alert glow and
/// the winners' bounce. The running game owns it through `Link`.
class Hud final : public Pavo::MenuScreen {
public:
    static constexpr int ST_PLAY_INIT = 1, ST_PLAY_BOUND = 2, ST_PLAY_WAITING = 3, ST_PLAY_OVER = 4;

    explicit Hud(std::string hudClip);

    /// The HUD that exists, or none.
    static engine::Ref<Hud> instance();
    /// A HUD for the running game, on the game screen's HUD canvas.
    static std::unique_ptr<MinigameHud> Create(std::string_view clip);

    void Update(float dt) override;
    void Free() override;
    void SetPaused(bool pause) { m_paused = pause; }

    bool EnableScores(bool value);
    bool SetScore(int playerId, int value);
    void ShowScoreText(int playerId, int value);
    void EnablePlayerButton(int idPlayer, bool enable);
    void ShowMinigameStartMessage(int idMinigame);
    /// "mcGuiMessageReady", or "mcGuiMessageReadyHold" for the games played by holding, whose alerts take no press.
    void ShowReadyMessage(bool hold, int humans);
    void StartMsgFinishGame(bool timeOut);
    /// The round banner "mcGuiMessageRound2" with round `rounds` in its "mcGuiTextMinigame" texts; the bakery's
    /// gives no log line. The find banner "mcGuiMessageRound3" has no text.
    void ShowRoundsBanner(int rounds);
    void ShowBakeryDashRoundsBanner(int rounds);
    void ShowFindBanner();
    void SetTargetCountReact(int toadsToWin, int colorIdx, int round);
    void ShowFishingScore(engine::Vec3 position, int index, int score, bool win);
    void ShowBalloonScore(engine::Vec3 position, int index, int score, bool win);
    void UpdateBalloonScore(engine::Vec3 position, int index);
    /// The balloon icon `index` (from 1) of a player: frame 2 once let go, 3 once burst.
    void SetBalloonValue(int playerId, int index, bool exploded);
    /// The newest set of a player's balloon icons, or none.
    engine::Ref<Pavo::SScreen> BalloonContainer(int playerId) const;
    void SetDivePlayersLabels(int index, engine::Vec3 position);
    void HideDivePlayersLabels();
    void SetDiveGoalTimer(float ratio);
    /// The timer clip "mcGuiHudTimer" stops at `elapsed` (0 to 1) of its frames.
    void SetTimer(float elapsed);
    void HoldGauges();
    void ShowKayakPlayerTapIcon(int index, const std::string& phase, bool show);
    void UpdateTapAlertPosition(int index, engine::Vec3 position);
    void SetPlayerGoalDistance(int playerId, float ratio);
    void SetTeamProgress(int team, float ratio);
    void ObstacleShowMinimap(bool show);
    void OnShowAlertGlow(bool validate);
    void OnApplyBounce(int winId);
    void ShowMsgWinner();
    engine::Ref<Pavo::GuiEffect> CreateGuiEffect(const std::string& name, float scale = 1);
    void OnMinigameStartMsgEnd(Pavo::GuiEffect* fx);
    void CreateFxOnMinigameHud(std::string_view cntrlName, const std::string& fxName);

    // The board's player panels: four layouts, of which the current player's shows. Each call goes on to all four.
    /// A turn starts: only the layout of `playerId` shows (the fourth for any higher number).
    void OnSetParyBoardTarget(int playerId);
    void OnBeginPlayerTurn(int playerId, bool isAi);
    void ShowDiceButton(int playerId, bool isAi = false);
    void SetCrowns();
    void ActivatePowerUp(int playerId);
    void ActivatePlayerHudFx(int player, bool isVictim = false);
    void TurnOnPupButton(int playerId);
    // Over the pieces: the step counter of a walk and the gem label of a reaction. `player` is an index.
    void ShowStepCounter(int player, int steps);
    void RefreshStepCounter(int player, int steps);
    void UpdateStepCounterPos(int player);
    void HideStepCounter(int player);
    /// Nothing for a reaction with no gems to show, or above the last kind.
    void ShowReactionMessage(int player, int reaction, int value);
    engine::Ref<Pavo::SScreen> StepCounter(int player) const;

    // Gems won on a blue square fly one by one from the piece to its panel, which counts up as each lands.
    /// Only a blue square's gain is counted up; meanwhile the panels show no other score.
    void SetDataRefreshScore(bool blue, int playerId, int preScore, int totalScore);
    void PlayGemFx(int playerId, bool blue);
    /// [player, shown, target] while a count-up runs.
    const std::optional<std::array<int, 3>>& refreshScore() const { return dataRefreshScore; }

    /// The fade of the board camera's surprise shots; its end moves the shot on. False without its clip.
    bool ShowCameraFade(std::string_view fadeName);

    /// Plays the effect `fxName` under the control `cntrlName` of the first layout while it shows, or else of the
    /// second, shown or not.
    void CreateGuiFxContainer(std::string_view cntrlName, const std::string& fxName);

    /// The layout that shows, or none before the first turn.
    engine::Ref<HudPlayer> VisibleLayout() const;

    /// Per player: 0 no crown, 1 a crown just gained, 2 a crown held. The layouts share it.
    std::array<int, 4> playersCrown{};

    // The countdown clip "mcGuiCountdown", absent on the board.
    bool HasCountdown() const { return ExistsControl("mcGuiCountdown"); }
    void PlayCountdown();
    void StopCountdown();
    int CountdownFrame() const;

private:
    /// Moves the ready `message`'s banner to the place that this HUD keeps for it, "mcGuiReadyPlace", if it keeps one.
    void StandAtTheReadyPlace(Pavo::GuiEffect& message);
    /// Its presses are fingers coming down, as the players' tap buttons need.
    void OnPress(const std::string& controlName) override;
    void OnPressEnd(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnCreate() override;
    /// Puts a control over a point of the world, as the main camera sees it, `shiftX` to its right, in the HUD's
    /// coordinates; gives that point.
    engine::Vec2 PlaceOverWorld(std::string_view control, engine::Vec3 world, float shiftX = 0);
    /// A floating label of won or lost gems on the anchor; `find` is what the score replaces in the text.
    void ShowGemsLabel(const std::string& anchor, int score, bool win, std::string_view loseFind);
    /// Moves `control` in from the HUD's sides as far as the pictures on its canvas run past them, so that a label
    /// over a player who stands near a side shows whole.
    void KeepWithinSides(std::string_view control);
    void OpenPause();
    /// The particle burst over a winner's message; the HUD's canvas keeps it, not the HUD.
    void BurstForWinner(int winner, const Pavo::GuiControl& anchor);
    void OnFinishPracticeMsg(Pavo::GuiEffect& fx);
    engine::Ref<Pavo::GuiEffect> CreateBanner(const std::string& clip);
    void OnBannerEnd(Pavo::GuiEffect& fx);
    void OnStartMessageEnd(Pavo::GuiEffect& fx) { OnMinigameStartMsgEnd(&fx); }
    void OnCountdownEnd();
    void CreatePlayerLayouts();
    void BuildBalloonContainers();
    void CreateStepCounters();
    void CreateTrailFx(int index);
    void OnCameraFadeEnd(Pavo::GuiEffect& fx);
    void UpdateGemFlight(float dt);
    void OnEndMovement(Pavo::ParametricParabolicMovement& move);
    void RefreshScore();
    void DropGem();
    void StartPulse(int stage, float from, float to, float ms);
    void OnUpdateAnimation(Pavo::Interpolate& tween);
    void OnCompletedAnimation(Pavo::Interpolate& tween);
    void OnUpdateBounce(Pavo::Interpolate& tween);
    void OnUpdateBounceCompleted(Pavo::Interpolate& tween);

    std::array<int, 4> scoresMinigame{1000, 1000, 1000, 1000};
    bool m_activeSoundWarning = false;
    float m_timeSoundwarning = 0;
    bool m_paused = false;
    std::vector<engine::Ref<Pavo::GuiButton>> m_playerBtns;
    engine::Owned<Pavo::Interpolate> m_tween;
    int m_statePlay = ST_PLAY_WAITING;
    int m_btnIndex = 1;
    float m_timerToStartPractice = 0;
    engine::Ref<Pavo::GuiEffect> m_fxPractice;
    std::vector<engine::Owned<Pavo::SScreen>> m_winnerMsg;
    std::vector<engine::Ref<Pavo::GuiControl>> m_listBounce;
    engine::Owned<Pavo::Interpolate> m_tweenBounce;
    std::array<engine::Owned<HudPlayer>, 4> m_hudP;
    std::array<engine::Owned<Pavo::SScreen>, 4> stepCounters;
    std::optional<std::array<int, 3>> dataRefreshScore;
    int m_gemsToCreate = 0;
    float m_delayGemUI = 0;      ///< ms
    float m_trailInitTimer = 0;  ///< ms
    int m_playerIdFx = 0;
    engine::Vec2 m_trailInitPos, m_trailEndPos;
    engine::Owned<Pavo::ParametricParabolicMovement> m_movement;
    engine::Ref<engine::SceneObject> m_goGem;
    std::vector<engine::Owned<Pavo::SScreen>> m_diveLabels;
    std::array<engine::Owned<Pavo::SScreen>, 2> kayackTapAlert;  ///< A human's tap icon, by slot.
    std::array<engine::Owned<Pavo::SScreen>, 4> ballonContainers;
    std::vector<engine::Owned<Pavo::SScreen>> m_earlierBalloons;  ///< Sets of earlier calls, which stay shown.
};

}  // namespace QEL::Gui
