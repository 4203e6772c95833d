/*
 * Carries a level through its states and tells listeners of each change. Requests to initialise
 * and to start only set flags, which OnUpdate turns into calls on the collected systems. Pausing
 * reaches components across the scene, not just those systems, and swaps the engine's clock for a
 * stopped one until the game resumes. Ending saves the score first, then shuts the systems down
 * between ENDING and ENDED.
 */
#include "games/lanedefence/session/GameSession.h"

#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/session/GameTime.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {

void GameSession::Describe(engine::Type<GameSession>& type) {
    type.Field("EventGameStateChange", &GameSession::EventGameStateChange)
        .Method("StartSession", &GameSession::StartSession)
        .Method("PauseGame", &GameSession::PauseGame)
        .Method("ResumeGame", &GameSession::ResumeGame)
        .Method("EndGame", &GameSession::EndGame);
}

void GameSession::OnStart() {
    engine::Application::SetTargetFrameRate(60);
    GameTime::StopTime();
    SetState(GameState::READY);
}

// The state is stored before the event is raised, so a listener that asks for state() gets the new
// one.
void GameSession::SetState(GameState state) {
    _state = state;
    EventGameStateChange.Raise(state);
}

void GameSession::InitializeSession(const GameSessionData& data) {
    if (!data.levelData) return;
    // Collected afresh each time, so a second session does not call the systems of the first
    // twice.
    _gameSessionSystems.clear();
    for (const engine::Ref<engine::Component>& found : object().GetComponentsInChildren<engine::Component>())
        if (dynamic_cast<IGameSessionSystem*>(found.Get())) _gameSessionSystems.push_back(found);
    _gameSessionData = data;
    SetState(GameState::INITIALIZING);
    _isSessionInitializeQueued = true;
}

template <class Step>
void GameSession::ForEachSystem(Step step) {
    // A system may end the level from inside its own step, and the list may lose members meanwhile.
    const std::vector<engine::Ref<engine::Component>> systems = _gameSessionSystems;
    for (const engine::Ref<engine::Component>& system : systems)
        if (system) step(dynamic_cast<IGameSessionSystem&>(*system));
}

void GameSession::OnUpdate() {
    // Initialising comes first: when both flags are set before one update, the systems are
    // initialised and started in that order within it.
    if (_isSessionInitializeQueued) Initialize();
    if (_isSessionStartQueued) Start();
}

void GameSession::Initialize() {
    // Cleared before the systems run, so a request that one of them makes from its own step is
    // kept for the next update.
    _isSessionInitializeQueued = false;
    ForEachSystem([this](IGameSessionSystem& system) { system.InitializeSystem(*this); });
    SetState(GameState::INITIALIZED);
    SetState(GameState::STARTING);
}

void GameSession::Start() {
    _isSessionStartQueued = false;
    // With no systems the request is dropped and the state stays as it was, without reaching
    // STARTED.
    if (_gameSessionSystems.empty()) return;
    ForEachSystem([this](IGameSessionSystem& system) { system.StartSystem(*this); });
    SetState(GameState::STARTED);
}

void GameSession::EndGame(int score) {
    // Turns away a second call, including one made by a system or listener while the level is
    // shutting down.
    if (_state == GameState::ENDING || _state == GameState::ENDED) return;
    if (const engine::Ref<GameData> data = engine::FindComponent<GameData>(); data && GetLevel())
        data->SaveScore(*GetLevel(), score);
    // The running clock at once, even from inside a pause: the result card shows on it.
    engine::Time::SetScale(GameTime::kRunningScale);
    engine::Time::SetFixedStep(GameTime::kRunningStep);
    EndSession();
}

void GameSession::EndSession() {
    SetState(GameState::ENDING);
    ForEachSystem([this](IGameSessionSystem& system) { system.ShutdownSystem(*this); });
    SetState(GameState::ENDED);
}

template <class Step>
void GameSession::ForEachPausable(Step step) {
    for (const engine::Ref<engine::Component>& component : engine::FindComponents<engine::Component>())
        if (auto* pausable = component ? dynamic_cast<IPausable*>(component.Get()) : nullptr) step(*pausable);
}

void GameSession::PauseGame() {
    // A second pause would save the scale of 0 as the clock to return to, and resuming would leave
    // the game standing.
    if (_state == GameState::PAUSED) return;
    ForEachPausable([](IPausable& pausable) { pausable.Pause(); });
    _timeScaleBeforePause = engine::Time::Scale();
    _timeStepBeforePause = engine::Time::FixedStep();
    engine::Time::SetScale(0);
    engine::Time::SetFixedStep(GameTime::kRunningStep);
    SetState(GameState::PAUSED);
}

void GameSession::ResumeGame() {
    // The saved clock is read only after this, so a component that calls SetClockAfterPause from
    // its Resume still has its values applied.
    ForEachPausable([](IPausable& pausable) { pausable.Resume(); });
    engine::Time::SetScale(_timeScaleBeforePause);
    engine::Time::SetFixedStep(_timeStepBeforePause);
    SetState(GameState::STARTED);
}

void GameSession::OnApplicationFocus(bool focused) {
    // Pauses only a level in play; getting the focus back does not resume it.
    if (!focused && _state == GameState::STARTED) PauseGame();
}

}  // namespace Wobbletons
