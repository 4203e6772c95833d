#pragma once

#include <vector>

#include "games/party/board/BoardStage.h"
#include "games/party/board/PartyBoardItem.h"

namespace QEL::PartyBoard {

/// Where the big gem may go, from the board's "Params".
struct BigGemRules {
    int targetPlayerPlace = 1;
    int longGameMinDist = 10;
    int shortGameMinDist = 5;
    int minDistFromBigGem = 5;
    int startMaxDistBonus = 5;
};

/// The rounds of a party on the board: the turn order, then one turn a player through a fixed machine of phases
/// (banner, item, dice, walk, square), and the minigame roulette after the last player. Times are in seconds; `Update`
/// takes milliseconds. The scene does the showing through a `BoardStage`, which reports back by the calls below.
///
///     TurnFlow flow(stage);
///     flow.Begin(rules);        // at every board load
///     flow.Update(dt);          // every frame
class TurnFlow {
public:
    enum class TurnPhase : int {
        StartTurn = 0,
        MoveToStart,
        PrepareToLeave,
        ActivatePowerUp,
        PowerUpEffect_1,
        ShowDice,
        AiThrowDice,
        PowerUpEffect_2,
        LookAtRoad,
        ZoomInPlayer,
        PlayerMove,
        ReachTarget,
        EndTurn,
        None,
    };

    static constexpr float kFirstTurnDelay = 0.25f;
    static constexpr float kAiDiceDelay = 0.1f;
    static constexpr float kItemShowSeconds = 2;
    static constexpr float kNoItemSeconds = 0.01f;
    static constexpr float kItemSequenceSeconds = 2.5f;
    static constexpr float kNextTurnHold = 0.1f;
    static constexpr float kThiefStealDelay = 1;
    static constexpr float kThiefReceiveDelay = 0.5f;
    static constexpr float kItemShowDelay = 1;

    explicit TurnFlow(BoardStage& stage);

    /// Run at every board load, after the layout and the avatars are in place. At the first load of a party it
    /// counts the rounds, places the big gem and the hidden square, and starts the entrance. A party with no rounds
    /// left opens the awards and starts no turn.
    void Begin(const BigGemRules& rules, int numHumans);
    void Update(float dt);

    void GoToNextPhase();
    void ForceStartTurnPhase();
    void OnSetupOrderDone(const std::vector<int>& order);
    void SetTarget();
    void EndTurn();
    void StartMinigame();
    void ShowMinigameRoulette();
    /// The middle of a Teleport's camera sequence: the two players swap squares.
    void TeleportItem();
    /// Moves the big gem after a player took it.
    void SpawnBigGem(bool noStart);

    bool CanRoll(int playerId) const;
    bool isAi(int player) const { return player >= m_numHumans; }
    TurnPhase phase() const { return m_currentPhase; }
    int playerId() const { return m_playerId; }
    int playerTurn() const { return m_playerTurn; }
    bool showingRoulette() const { return m_showingRoulette; }
    bool cameraIsMoving() const { return m_cameraIsMoving; }
    bool waitingForCamera() const { return m_waitCamera; }  ///< A zoom-out is due before what comes next.
    const std::vector<int>& minigameOptions() const { return m_minigameOptions; }

    /// The dice popup for the current player, on a human's tap.
    void OnSinglePlayerTap();

    static constexpr int kPlayers = 4;

private:
    bool Started() const;
    PartyBoardItem* CurrentItem();
    void StartTurn();
    void ActivatePowerUp();
    void ShowVFX(PartyBoardItem& item);
    void ForceOpenPopupDice();
    void UseItemBeforeDice();
    void UseItemAfterDice();
    void TeleportStart(PartyBoardItem& item);
    void ThiefStart(PartyBoardItem& item);
    void StealGems(PartyBoardItem& item);
    void ReceiveGems(PartyBoardItem& item);
    void CountRound();
    void InstallEndOfMovement();

    BoardStage& stage;
    BigGemRules m_rules;
    int m_numHumans = 1;
    int m_playerTurn = 0;
    int m_playerId = 0;
    bool m_cameraIsMoving = false;
    bool m_winByTurns = true;
    std::vector<int> m_minigameOptions;
    bool m_showingRoulette = false;
    bool m_waitCamera = false;
    bool m_startMinigame = false;
    float m_holdPosTimer = 0;
    float m_timerTurn = 0;
    bool m_isAiTurn = false;
    bool m_finishedOnLoad = false;
    TurnPhase m_currentPhase = TurnPhase::None;
};

}  // namespace QEL::PartyBoard
