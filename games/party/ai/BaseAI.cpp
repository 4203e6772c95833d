#include "games/party/ai/BaseAI.h"

#include "games/party/core/BaseMinigame.h"

namespace QEL::AI {

void BaseAI::StartGame() {
    m_active = true;
    OnStartGame();
}

void BaseAI::Update(float dt) {
    if (!m_active) return;
    for (const std::unique_ptr<AIBehavior>& behavior : behaviors) {
        if (!behavior->m_active) {
            if (behavior->ReadyToStart(dt)) {
                behavior->m_active = true;
                behavior->OnStart();
            }
        } else if (behavior->Update(dt)) {
            behavior->m_active = false;
            behavior->OnFinish();
        }
    }
}

void BaseAI::Tap() { Minigame.OnInitialPlayerTap(PlayerIndex); }

void BaseAI::Release() { Minigame.OnInitialPlayerRelease(PlayerIndex); }

}  // namespace QEL::AI
