#pragma once

#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace Wobbletons {

class EnemyActor;
class EnemySystem;
class LevelData;

/// The bonus after the target score: the field is swept, targets stand near the hero, and a count of hits or the
/// time limit ends it. Its clock is real time, stopped only by a pause and by a tutorial that holds it.
/// The frenzy's meter: a bar of the hits counted, with a spark riding its top, in a frame that lights up once full.
/// Hidden until the frenzy starts.
class FrenzyMeter final : public engine::Component {
public:
    static void Describe(engine::Type<FrenzyMeter>& type);

    /// Shows the meter, with its activation effect and animation.
    void Initialize();
    /// The share of the hits, 0 to 1.
    void UpdateMeter(float value);

    engine::Ref<engine::Image> _healthBar;  ///< Filled.
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::ParticleSystem> _activationEffect;
    engine::Ref<engine::Sprite> _borderActive;  ///< The frame's picture once full, on the meter's own image.
    engine::Ref<engine::Sprite> _borderNormal;
    engine::Ref<engine::SceneObject> _activationAnimation;  ///< Its timeline plays as the meter shows.

    /// Where the spark rides, in the meter's units: x, and y at an empty and a full bar.
    static constexpr float kParticleX = -35, kParticleEmptyY = -90, kParticleRise = 65;

private:
    void OnStart() override;
};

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
    engine::Ref<FrenzyMeter> _frenzyMeter;                  ///< May be absent.
    engine::Ref<engine::ParticleSystem> _effectActivation;  ///< May be absent: plays while the frenzy runs.
    engine::Event<> _evenFrenzyHit;
    engine::Event<> _eventFrenzyStart;
    engine::Event<> _eventFrenzyEnd;

    static constexpr int kMostSwept = 100;

private:
    void OnUpdate() override;
    void EndFrenzy();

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
