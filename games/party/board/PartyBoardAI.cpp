/*
 * Lets a computer player's behavior start once in its own turn, while the board is at rest.
 * Starting it raises a flag that holds ReadyToStart at false until ResetRolled clears it.
 */
#include "games/party/board/PartyBoardAI.h"

#include "games/party/board/PartyBoardGame.h"
#include "games/party/board/PartyModeManager.h"

namespace QEL::PartyBoard {

PartyBoardAI::PartyBoardAI(PartyBoardGame& game, int playerIndex) : BaseAI(game, playerIndex), m_minigame(game) {}

void PartyBoardAI::CreateBehaviors() { behaviors.push_back(std::make_unique<PartyBoardBehavior>(m_minigame, *this)); }

void PartyBoardAI::ResetRolled() {
    // The cast relies on CreateBehaviors adding nothing but PartyBoardBehavior.
    for (const std::unique_ptr<AI::AIBehavior>& behavior : behaviors)
        static_cast<PartyBoardBehavior&>(*behavior).ResetRolled();
}

PartyBoardBehavior::PartyBoardBehavior(PartyBoardGame& game, PartyBoardAI& ai) : AIBehavior(game, ai), m_board(game) {}

bool PartyBoardBehavior::ReadyToStart(float) {
    const PartyModeManager* party = PartyModeManager::instance();
    const TurnFlow& flow = m_board.flow();
    // A missing party manager counts as no action waiting.
    return m_ai.PlayerIndex == flow.playerId() && !flow.cameraIsMoving() && !m_board.CameraBusy() &&
           !flow.showingRoulette() && !(party && party->WaitingAction()) && !m_bRolled;
}

}  // namespace QEL::PartyBoard
