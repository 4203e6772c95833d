#include "games/lanedefence/session/GameSessionController.h"

#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {

void GameSessionController::Describe(engine::Type<GameSessionController>& type) {
    type.Field("_session", &GameSessionController::_session);
}

void GameSessionController::OnStart() {
    IGameSessionSetup* setup = FindSessionSetup();
    if (setup) StartSession(setup->GetGameSessionData());
}

void GameSessionController::StartSession(GameSessionData& data) {
    if (!data.levelData || !_session) return;
    if (const engine::Ref<CharacterList> heroes = GetComponent<CharacterList>())
        data.character = heroes->GetCharacter(data.levelData->_wobbletonType);
    _session->InitializeSession(data);
    _session->StartSession();
}

}  // namespace Wobbletons
