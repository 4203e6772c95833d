#pragma once

#include "games/party/ai/BaseAI.h"

namespace QEL::PartyBoard {

class PartyBoardGame;

/// A computer player on the board. It takes no decisions: the turn throws its dice, its walk follows the board like
/// anybody's, and its items are used as a human's are. It only marks the turns that it has begun.
class PartyBoardAI final : public AI::BaseAI {
public:
    PartyBoardAI(PartyBoardGame& game, int playerIndex);

    void CreateBehaviors() override;
    /// At each end of turn, for the player whose turn comes.
    void ResetRolled();

private:
    PartyBoardGame& m_minigame;
};

class PartyBoardBehavior final : public AI::AIBehavior {
public:
    PartyBoardBehavior(PartyBoardGame& game, PartyBoardAI& ai);

    /// Its player's turn, with the camera, the roulette and the board's actions at rest, and not yet begun.
    bool ReadyToStart(float dt) override;
    void OnStart() override { m_bRolled = true; }
    bool Update(float) override { return false; }
    void ResetRolled() { m_bRolled = false; }
    bool rolled() const { return m_bRolled; }

private:
    PartyBoardGame& m_board;
    bool m_bRolled = false;
};

}  // namespace QEL::PartyBoard
