#include "games/party/ai/BaseAI.h"

#include "games/party/core/BaseMinigame.h"

namespace QEL::AI {

void BaseAI::StartGame() {
    m_active = true;
    OnStartGame();
}

void BaseAI::Update(float dt) {
    if (!m_active) return;
    // A behaviour may start, run and finish in one frame; a finished one is asked again on the next.
    for (const std::unique_ptr<AIBehavior>& behavior : behaviors) {
        if (!behavior->m_active) {
            if (!behavior->ReadyToStart(dt)) continue;
            behavior->m_active = true;
            behavior->OnStart();
        }
        if (behavior->Update(dt)) {
            behavior->m_active = false;
            behavior->OnFinish();
        }
    }
}

void BaseAI::Tap() { Minigame.OnInitialPlayerTap(PlayerIndex); }

void BaseAI::Release() { Minigame.OnInitialPlayerRelease(PlayerIndex); }

}  // namespace QEL::AI
