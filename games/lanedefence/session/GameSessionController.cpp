#include "games/lanedefence/session/GameSessionController.h"

#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {

void GameSessionController::Describe(engine::Type<GameSessionController>& type) {
    type.Field("_session", &GameSessionController::_session)
        .Method("ButtonStartSession", &GameSessionController::ButtonStartSession)
        .Method("ButtonRestart", &GameSessionController::ButtonRestart);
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

void GameSessionController::ButtonStartSession() {
    if (!_session) return;
    const GameState state = _session->state();
    if (state != GameState::ENDED && state != GameState::PAUSED && state != GameState::READY) return;
    if (const engine::Ref<GameSessionTest> test = engine::FindComponent<GameSessionTest>())
        StartSession(test->GetGameSessionData());
}

void GameSessionController::ButtonRestart() {
    if (_session) _session->EndSession();
}

}  // namespace Wobbletons
