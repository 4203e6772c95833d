#pragma once

#include <array>
#include <memory>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/shell/ShellParams.h"
#include "games/party/minigames/shell/ShellRules.h"
#include "games/party/minigames/shell/ShellTable.h"

namespace QEL::Shell {

enum class ShellPhases {
    ShowToken,
    SetToken,
    HideToken,
    StartShuffling,
    SetPositions,
    Shuffling,
    StopShuffling,
    WaitingPick,
    ShowResult,
    EvaluatingSelection,
    CleanTable,
};

/// Each player's character becomes a token on the table, four shells cover the tokens and are shuffled by swaps,
/// then every player steps an arrow along the shells and holds to confirm one. A player scores a point in a round
/// when the shell picked hides the player's own token; after the last round the highest scores win.
class ShellMinigame final : public BaseMinigame {
public:
    ShellMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    /// Runs the step of the current phase; also what the end of a banner calls.
    void CheckPhase();
    void OnBannerEnd() override { CheckPhase(); }

    const ShellParams& params() const { return *m_paramObj; }
    ShellPhases phase() const { return m_phase; }
    int round() const { return m_currentRound; }
    bool PicksOpen() const { return m_isWaiting; }
    bool Confirmed(int slot) const { return m_confirmedShell.at(static_cast<std::size_t>(slot)); }
    int Score(int slot) const { return m_scores.at(static_cast<std::size_t>(slot)); }
    /// The round's plan of the bot in `slot`, drawn when the picking begins.
    const ShellBotPlan& BotPlan(int slot) const { return m_botPlans.at(static_cast<std::size_t>(slot)); }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    void InitPlayers();
    void InitShells();
    void InitTokens();
    void InitValues();

    void ShowNextToken();
    void SetNextToken();
    void HideTokens();
    void StartShuffling();
    void SetMovePositions();
    void Shuffle();
    void StopShuffling();
    void OpenPicks();
    void ShowResult();
    void EvaluateSelection();
    void CleanTable();

    void StepPicks(float s);
    void StepShells(float s);
    void SelectWinnerShell();
    void Next(ShellPhases phase, float wait);
    bool AllShells(bool (ShellElement::*test)() const) const;
    engine::Vec3 TablePosition(int index) const;
    int TokenShell(int slot) const;

    engine::Ref<ShellParams> m_paramObj;
    engine::Ref<ShellAIParams> m_aiParams;
    std::array<engine::Ref<ShellAvatar>, kPlayers> m_avatars;
    std::array<engine::Ref<ShellElement>, kTablePositions> m_shells;
    std::array<engine::Ref<ShellToken>, kPlayers> m_tokens;
    std::array<int, kPlayers> m_scores{};
    std::array<float, kPlayers> m_tapTimers{};
    std::array<bool, kPlayers> m_confirmedShell{};
    std::array<ShellBotPlan, kPlayers> m_botPlans{};
    engine::Ref<engine::SceneObject> m_elements;
    int m_currentRound = 0;
    int m_showingToken = 0;
    bool m_countDownOver = false;  ///< The round's first token has appeared.
    bool m_stepShells = false;
    bool m_isWaiting = false;  ///< Taps are open.
    bool m_showToken = false;
    float m_phaseTimer = 0;
    ShellPhases m_phase = ShellPhases::ShowToken;
    float m_selectTimer = 0;
    int m_shufflingTimesLeft = 0;
    int m_lastSelectedFirst = 0;
    int m_lastSelectedSecond = 0;
    bool m_clockwise = false;
};

}  // namespace QEL::Shell
