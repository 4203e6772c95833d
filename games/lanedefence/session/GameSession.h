#pragma once

#include <vector>

#include "games/lanedefence/levels/LevelContainer.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// One level in play. Its systems are the components on its object and below it; the session brings them up in
/// that order, starts them a frame later, pauses and resumes whatever can pause, and ends the level once.
///
///     session.AddStateChangeListener({this, &Hud::OnState});
///     if (auto* score = session.GetSessionSystem<ScoreSystem>()) score->AddScore(5);
class GameSession final : public engine::Component, public ILevelGetter {
public:
    static void Describe(engine::Type<GameSession>& type);

    GameState state() const { return _state; }
    void AddStateChangeListener(engine::Callback<GameState> listener) { EventGameStateChange.Add(listener); }
    void RemoveStateChangeListener(const engine::Callback<GameState>& listener) {
        EventGameStateChange.Remove(listener);
    }

    /// The first system in the session's order that is a `T`; none before the session is initialised.
    template <class T>
    T* GetSessionSystem() const {
        for (const engine::Ref<engine::Component>& system : _gameSessionSystems)
            if (T* found = system ? dynamic_cast<T*>(system.Get()) : nullptr) return found;
        return nullptr;
    }
    GameSessionData& GetSessionData() { return _gameSessionData; }
    void SetGameSessionData(const GameSessionData& data) { _gameSessionData = data; }
    engine::Ref<LevelData> GetLevel() const override { return _gameSessionData.levelData; }

    /// Collects the systems and initialises them on the next frame; a record without a level does nothing.
    void InitializeSession(const GameSessionData& data);
    /// Starts the systems on the next frame.
    void StartSession() { _isSessionStartQueued = true; }
    /// Ends the level once: stores a result of 1 or more, runs the clock again and shuts the systems down.
    void EndGame(int score);
    void EndSession();
    void PauseGame();
    void ResumeGame();
    /// The clock that "Play on" gives back. The game's clocks set it in place of the engine's while paused.
    void SetClockAfterPause(float scale, float fixedStep) {
        _timeScaleBeforePause = scale;
        _timeStepBeforePause = fixedStep;
    }
    float timeScaleAfterPause() const { return _timeScaleBeforePause; }
    float fixedStepAfterPause() const { return _timeStepBeforePause; }

    engine::Event<GameState> EventGameStateChange;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void SetState(GameState state);
    void Initialize();
    void Start();
    template <class Step>
    void ForEachSystem(Step step);
    template <class Step>
    static void ForEachPausable(Step step);

    GameState _state = GameState::NONE;
    GameSessionData _gameSessionData;
    std::vector<engine::Ref<engine::Component>> _gameSessionSystems;
    bool _isSessionInitializeQueued = false;
    bool _isSessionStartQueued = false;
    float _timeScaleBeforePause = 1;
    float _timeStepBeforePause = 0.02f;
};

}  // namespace Wobbletons
