/*
 * Hands a level record to the session and decides how the session gets started. On start it takes
 * the record from FindSessionSetup, fills in the hero and queues the initialisation. Without an
 * opening scene it queues the start as well; with one, it sets a timer that plays the scene and
 * leaves the start to others.
 */
#include "games/lanedefence/session/GameSessionController.h"

#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/cutscenes/PlayableSequence.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "games/lanedefence/session/Timer.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {
namespace {

constexpr float kIntroDelaySeconds = 1.25f;  // Real seconds from the session's making to its opening scene.

}  // namespace

void GameSessionController::Describe(engine::Type<GameSessionController>& type) {
    type.Field("_session", &GameSessionController::_session)
        .Field("_introSequence", &GameSessionController::_introSequence)
        .Method("ButtonStartSession", &GameSessionController::ButtonStartSession)
        .Method("ButtonRestart", &GameSessionController::ButtonRestart);
}

void GameSessionController::OnStart() {
    IGameSessionSetup* setup = FindSessionSetup();
    if (setup) StartSession(setup->GetGameSessionData());
}

void GameSessionController::StartSession(GameSessionData& data) {
    // Without a level or a session nothing is touched, neither the record nor the listeners.
    if (!data.levelData || !_session) return;
    // The record is the setup's own, passed by reference, so the hero is written there too. It
    // must be set before InitializeSession, which copies the record.
    if (const engine::Ref<CharacterList> heroes = GetComponent<CharacterList>())
        data.character = heroes->GetCharacter(data.levelData->_wobbletonType);
    // Removing first keeps the listener from being added twice when the same session is started
    // again.
    _session->RemoveStateChangeListener({this, &GameSessionController::OnGameSessionGameStateChange});
    _session->AddStateChangeListener({this, &GameSessionController::OnGameSessionGameStateChange});
    _session->InitializeSession(data);
    if (!_introSequence) {
        _session->StartSession();
        return;
    }
    Timer& timer = object().AddComponent<Timer>();
    timer.EventTimerEnd.Add(this, &GameSessionController::PlayIntro);
    timer.StartTimer(kIntroDelaySeconds, false);
}

void GameSessionController::PlayIntro() {
    // Checked again because the sequence may have gone while the timer ran.
    if (_introSequence) _introSequence->PlaySequence();
}

void GameSessionController::ButtonStartSession() {
    if (!_session) return;
    const GameState state = _session->state();
    // In other states, such as STARTING or STARTED, the button does nothing.
    if (state != GameState::ENDED && state != GameState::PAUSED && state != GameState::READY) return;
    if (const engine::Ref<GameSessionTest> test = engine::FindComponent<GameSessionTest>())
        StartSession(test->GetGameSessionData());
}

void GameSessionController::ButtonRestart() {
    // Goes past EndGame, which is where the score is saved and the clock set running.
    if (_session) _session->EndSession();
}

}  // namespace Wobbletons
