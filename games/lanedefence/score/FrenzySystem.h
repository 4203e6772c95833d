#pragma once

#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Wobbletons {

class EnemyActor;
class EnemySystem;
class LevelData;

/// The bonus after the target score: the field is swept, targets stand near the hero, and a count of hits or the
/// time limit ends it. Its clock is real time, stopped only by a pause and by a tutorial that holds it.
class FrenzySystem final : public engine::Component, public IGameSessionSystem, public IPausable {
public:
    static void Describe(engine::Type<FrenzySystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession&) override {}
    void Pause() override { _isPaused = true; }
    void Resume() override { _isPaused = false; }

    void InitializeFrenzyMode();
    /// Counts a kill while the frenzy runs.
    void OnEnemyDeath(EnemyActor& enemy);
    void PauseFrenzyTimer() { _isFrenzyTimerActive = false; }
    void UnpauseFrenzyTimer() { _isFrenzyTimerActive = true; }

    bool isActive() const { return _isActive; }
    bool wasActive() const { return _wasActive; }
    int hits() const { return _hits; }
    int maxHit() const { return _maxHit; }
    float progress() const { return _maxHit > 0 ? static_cast<float>(_hits) / static_cast<float>(_maxHit) : 0; }

    float _duration = 8;
    engine::Ref<engine::Image> _frenzyMeter;                ///< May be absent: the meter's fill.
    engine::Ref<engine::SceneObject> _meterPanel;           ///< May be absent: shown while the frenzy runs.
    engine::Ref<engine::ParticleSystem> _effectActivation;  ///< May be absent: plays while the frenzy runs.
    engine::Event<> _evenFrenzyHit;
    engine::Event<> _eventFrenzyStart;
    engine::Event<> _eventFrenzyEnd;

    static constexpr int kMostSwept = 100;

private:
    void OnUpdate() override;
    void EndFrenzy();
    void ShowMeter(float fill);

    engine::Ref<LevelData> _levelData;
    engine::Ref<EnemySystem> _enemySystem;
    float _currentTimer = 0;
    int _hits = 0;
    int _maxHit = 0;
    bool _isActive = false;
    bool _wasActive = false;
    bool _isPaused = false;
    bool _isFrenzyTimerActive = false;
};

}  // namespace Wobbletons
