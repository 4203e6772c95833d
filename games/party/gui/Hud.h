#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frameworks/pavo/screens/SScreen.h"
#include "games/party/core/MinigameHud.h"

namespace Pavo {
class GuiButton;
class GuiEffect;
class Interpolate;
}  // namespace Pavo

namespace QEL::Gui {

/// The heads-up screen over every minigame and over the board: the players' tap buttons, the pause button, the scores
/// in each minigame's own form, the countdown, the start, practice, finish and time-out messages, the alert glow and
/// the winners' bounce. The running game owns it through `Link`.
class Hud final : public Pavo::SScreen {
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
    void StartMsgFinishGame(bool timeOut);
    void ShowBanner(const std::string& clip, std::string_view textId, int number);
    void SetTargetCountReact(int toadsToWin, int colorIdx, int round);
    void ShowFishingScore(engine::Vec3 position, int index, int score, bool win);
    void ShowBalloonScore(engine::Vec3 position, int index, int score, bool win);
    void SetDivePlayersLabels(int index, engine::Vec3 position);
    void HideDivePlayersLabels();
    void SetDiveGoalTimer(float ratio);
    void ShowKayakPlayerTapIcon(int index, const std::string& phase, bool show);
    void UpdateTapAlertPosition(int index, engine::Vec3 position);
    void SetPlayerGoalDistance(int playerId, float ratio);
    void OnShowAlertGlow(bool validate);
    void OnApplyBounce(int winId);
    void ShowMsgWinner();
    engine::Ref<Pavo::GuiEffect> CreateGuiEffect(const std::string& name, float scale = 1);
    void OnMinigameStartMsgEnd(Pavo::GuiEffect* fx);
    void CreateFxOnMinigameHud(std::string_view cntrlName, const std::string& fxName);

    // The board's roll buttons and score panels.
    void ShowDiceButton(int playerId);
    void ResetAfterRollDice();

    // The countdown clip "mcGuiCountdown", absent on the board.
    bool HasCountdown() const { return ExistsControl("mcGuiCountdown"); }
    void PlayCountdown();
    void StopCountdown();
    int CountdownFrame() const;

protected:
    void OnUIStartPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;
    void OnUIFinishPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

private:
    void OnCreate() override;
    /// Puts a control over a point of the world, as the main camera sees it.
    void PlaceOverWorld(std::string_view control, engine::Vec3 world, float shiftX = 0);
    /// A floating label of won or lost gems on the anchor; `find` is what the score replaces in the text.
    void ShowGemsLabel(const std::string& anchor, int score, bool win, std::string_view loseFind);
    void OpenPause();
    void OnFinishPracticeMsg(Pavo::GuiEffect& fx);
    void OnBannerEnd(Pavo::GuiEffect& fx);
    void OnStartMessageEnd(Pavo::GuiEffect& fx) { OnMinigameStartMsgEnd(&fx); }
    void OnCountdownEnd();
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
    std::vector<engine::Owned<Pavo::SScreen>> m_diveLabels;
    std::array<engine::Owned<Pavo::SScreen>, 2> kayackTapAlert;  ///< A human's tap icon, by slot.
};

}  // namespace QEL::Gui
