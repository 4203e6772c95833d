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
    IGameSessionSetup* setup = nullptr;
    if (const engine::Ref<GameController> controller = engine::FindComponent<GameController>()) {
        if (const engine::Ref<GameSessionSetup> found = controller->GetComponent<GameSessionSetup>())
            setup = found.Get();
    } else if (const engine::Ref<GameSessionTest> test = engine::FindComponent<GameSessionTest>()) {
        setup = test.Get();
    }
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
