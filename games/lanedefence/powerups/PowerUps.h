#pragma once

#include <string>
#include <vector>

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/math/Vec.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Wobbletons {

class CharacterData;
class CharacterSystem;
class EnemyActor;
class EnemySystem;
class GameSession;
class ParticleAttractor;
class ScoreSystem;
class Timer;

/// A kind of power-up, as the screen names and shows it.
class PowerUpData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<PowerUpData>& type);

    std::string _powerupName;
    engine::Ref<engine::Sprite> _powerUpIcon;
};

/// A dropped power-up: it hovers for a while and is collected by a hit, or plays its "Disappear" and goes.
class PowerUpEffect final : public engine::Component, public IDamageable, public IAnimationEndListener {
public:
    static void Describe(engine::Type<PowerUpEffect>& type);

    void SetPowerUpData(engine::Ref<PowerUpData> data);
    void PlaySequence(engine::Callback<> callback);
    void StopSequence();
    void SetExpiryTime(float seconds);
    void Damage(int damage) override;
    void AnimationEnd(const std::string& animationClipName) override;

    engine::Ref<engine::SpriteRenderer> _spriteIcon;
    engine::Ref<engine::SceneObject> _vfxActivate;  ///< May be absent.

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Animator> _animation;
    engine::Ref<PowerUpData> _powerUpData;
    engine::Callback<> _onSequenceEndCallback;
    float _powerupLifetime = 0;
    float _timeAlive = 0;
    bool _isTimerActive = false;
    bool collected = false;
};

/// What a kind of power-up does once collected.
class IPowerUp {
public:
    virtual ~IPowerUp() = default;
    virtual bool isActive() const = 0;
    virtual bool CheckValidity() const { return true; }
    virtual void Initialize(GameSession& session) = 0;
    virtual void Activate(Direction direction) = 0;
    virtual void Deactivate() = 0;
    /// Drops this kind's item at `position`; collecting it calls `activation`.
    engine::Ref<engine::SceneObject> Spawn(engine::Vec3 position, engine::Callback<> activation);
    /// Readies a dropped item of this kind before it shows.
    virtual void PrepareItem(engine::SceneObject&) {}

    engine::Ref<PowerUpData> _powerUpData;
    engine::Ref<engine::SceneObject> _powerUpTemplate;  ///< Carries a `PowerUpEffect`.

    static constexpr float kItemSeconds = 5;
};

/// Drops a power-up every so many kills, away from the level's first lesson and from its last points, and turns the
/// one collected on.
class PowerUpSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<PowerUpSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;

    void OnEnemyDeath(EnemyActor& enemy);
    void SpawnPowerUpEffect(engine::Vec3 position);
    void ActivatePowerUp();
    void DisablePowerUp(bool disabled) { _isActive = !disabled; }
    void ExpirePowerUpItem(engine::SceneObject& item);
    /// Ends a running shield or sparkle bomb when the hero changes.
    void OnCharacterChange();

    IPowerUp* activePowerUp() const;
    int itemsOnField() const { return static_cast<int>(_spawnedPowerUpList.size()); }

    int _spawnThreshold = 3;
    engine::Ref<engine::SceneObject> _powerUpTemplate;  ///< Drops happen only while it is set.
    engine::Event<engine::SceneObject&> EventPowerUpSpawn;
    engine::Event<> EventPowerUpActivation;
    engine::Event<> _eventPowerUpActivated;

private:
    void OnGameStateChange(GameState state);
    void OnHeroChange(CharacterData&) { OnCharacterChange(); }
    bool AnyActive() const;
    bool OnFloatingTile(const EnemyActor& enemy) const;

    std::vector<engine::Ref<engine::Component>> _powerUpList;
    std::vector<engine::Ref<engine::SceneObject>> _spawnedPowerUpList;
    engine::Ref<engine::Component> _activePowerUp;
    engine::Ref<ScoreSystem> _scoreSystem;
    engine::Ref<EnemySystem> _enemySystem;
    engine::Ref<GameSession> _session;
    engine::Ref<Timer> _powerUpCooldown;
    int _enemyDeathCounter = 0;
    bool _isActive = false;
    Direction _direction = Direction::Up;
};

/// Gives the team back some health, below full only.
class PowerUpHealthUp final : public engine::Component, public IPowerUp {
public:
    static void Describe(engine::Type<PowerUpHealthUp>& type);

    bool isActive() const override { return false; }
    void Initialize(GameSession& session) override;
    void Activate(Direction direction) override;
    void Deactivate() override {}
    void PrepareItem(engine::SceneObject& item) override;

    int _healthIncrease = 1;
    engine::Ref<ParticleAttractor> _particleAttractor;  ///< May be absent: the item's sparkles then stay put.

private:
    engine::Ref<CharacterSystem> _characterSystem;
};

/// Walls around the hero that take every hit: a warning at `_duration`, gone at `_trueDuration`.
class PowerUpShield final : public engine::Component, public IPowerUp {
public:
    static void Describe(engine::Type<PowerUpShield>& type);

    bool isActive() const override { return active; }
    void Initialize(GameSession& session) override;
    void Activate(Direction direction) override;
    void Deactivate() override;
    /// A hit that the shield took: its sparks fly while it is up.
    void OnHitEffect();

    float _duration = 4;
    float _trueDuration = 5;
    engine::Event<> EventActivation;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleHitEffectList;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowWalls(bool shown);

    engine::Ref<CharacterSystem> _characterSystem;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::SceneObject>> _wallObjects;
    float _currentTimer = 0;
    float _trueDurationCurrentTimer = 0;
    bool _isFalseDurationDone = false;
    bool active = false;
};

/// For a while, every enemy is a star: worth double, and gone instead of hurting the hero.
class PowerUpSparkleBomb final : public engine::Component, public IPowerUp {
public:
    static void Describe(engine::Type<PowerUpSparkleBomb>& type);

    bool isActive() const override { return active; }
    void Initialize(GameSession& session) override;
    void Activate(Direction direction) override;
    void Deactivate() override;

    float _duration = 5;
    engine::Event<> EventActivation;
    engine::Event<> EventDeactivation;

private:
    engine::Ref<EnemySystem> _enemySystem;
    engine::Ref<Timer> _durationTimer;
    bool active = false;
};

}  // namespace Wobbletons
