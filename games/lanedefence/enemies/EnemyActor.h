#pragma once

#include <deque>

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/Board.h"
#include "games/lanedefence/enemies/Hops.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/math/Curve.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Wobbletons {

class EnemyAttack;
class EnemyData;
class EnemyKnockback;
class EnemySystem;
class Lane;
class LaneSystem;
class TileActor;

enum class EnemyState { IDLE = 0, MOVE = 1, KNOCKBACK = 2, CHANGELANE = 3, ATTACK = 4, DEATH = 5 };
enum class EnemyCommands { MOVE_FORWARD = 0 };

/// An enemy in play. It idles, hops tile by tile towards the hero, attacks from the centre's neighbour, is pushed
/// back by hits and flies off the board when it leaves play. A boss takes one point a hit, and leaps to another lane
/// after every hit that it survives.
///
/// While its movement is disabled (frozen, slowed, a frenzy target) neither its hop nor its states go on.
class EnemyActor final : public engine::Component, public IDamageable, public IAttacker, public IPausable {
public:
    static void Describe(engine::Type<EnemyActor>& type);

    /// Puts a new enemy on its landing tile of `lane`; a follower lands one tile further out.
    void Spawn(EnemyData& data, Lane& lane, EnemySystem& system, Occupant id, bool isFollower);
    /// Puts a frenzy target on a tile, off every lane's bookkeeping of movement: it waits there to be hit.
    void SpawnFrenzyMode(EnemyData& data, Lane& lane, int tile, EnemySystem& system, Occupant id);

    void Damage(int damage) override;
    bool CanBeHurt() const override { return _isAlive && !_isInvulnerable && _enemyData; }
    void Knockback();
    int FrameAttack() const override;
    void Attack() override;
    /// Leaves play as a kill; a frenzy sweep tells nobody.
    void Die(bool isFrenzy);
    /// Leaves play without counting as a kill.
    void RemoveFromPlay();
    /// Reports the enemy as a boss hit is, and does nothing else: for a scene's bindings.
    void BossHit();
    void Queue(EnemyCommands command);
    void ActivateStarMode();
    void ActivateFrenzyMode();
    /// The next hop takes half the time.
    void Slide() { isSlide = true; }
    /// Ends the hop under way where the enemy is.
    void StopHop() { motion.moving = false; }
    /// Faces another lane's way, as a thrown enemy does its target's.
    void Face(Direction direction);
    /// Colours its sprite; white is its own colours.
    void Tint(engine::Color color);

    void Pause() override { paused = true; }
    void Resume() override { paused = false; }

    Occupant id() const { return _id; }
    const Footing& footing() const { return _footing; }
    EnemyState state() const { return _state; }
    EnemyData* enemyData() const { return _enemyData.Get(); }
    Direction direction() const { return _direction; }
    bool isAlive() const { return _isAlive; }
    bool isKilled() const { return _isKilled; }
    bool isStarMode() const { return _isStarMode; }
    bool isFrenzyMode() const { return _isFrenzyMode; }
    bool isMovementEnabled() const { return _isMovementEnabled; }
    void SetMovementEnabled(bool enabled) { _isMovementEnabled = enabled; }
    bool isInvulnerable() const { return _isInvulnerable; }
    void SetInvulnerable(bool invulnerable) { _isInvulnerable = invulnerable; }
    /// Ends the hops of the current move here: the next move starts a burst afresh.
    void EndMoveBurst() { _tileMovementCounter = 0; }
    int currentHealth() const { return _currentHealth; }

    engine::Ref<engine::SceneObject> _spriteObject;  ///< The child that hops above the tile.
    engine::Ref<engine::SceneObject> _shadowObject;  ///< May be absent; goes when the enemy leaves play.
    engine::Ref<engine::SceneObject> _hitEffect;     ///< May be absent; a template made at every damaging hit.
    /// Star mode shows itself only where this is set: it plays with the systems below it, then the sparkles and the
    /// star come on. Each may be absent.
    engine::Ref<engine::ParticleSystem> _starActivationParticles;
    engine::Ref<engine::ParticleSystem> _starSparkleParticles;
    engine::Ref<engine::SceneObject> _starSprite;
    engine::Ref<engine::ParticleSystem> _frenzyItemParticles;  ///< May be absent; plays as a frenzy target appears.
    engine::Ref<engine::ParticleSystem> _vfxMovementComplete;  ///< May be absent; plays as every hop lands.
    float _deathSeconds = 0.8f;
    float _flyHeight = 2;
    engine::Curve _flyAnimation;  ///< The flight's rise over its way, times `_flyHeight`; empty: an even arc.
    engine::Event<int> EventOnHit;
    /// Raised in every frame of a step or a leap from three quarters of its way to its landing; not in a knock.
    engine::Event<> EventMovementHalfway;

private:
    struct HopMotion {
        engine::Vec3 from, to;
        Hop hop;
        float baseHeight = 0;
        float elapsed = 0;
        bool moving = false;
        bool knock = false;  ///< A knock back: it follows the knock's own curves, and never tells it is nearly there.
    };

    void OnUpdate() override;
    void TakeUp(EnemyData& data, EnemySystem& system, Occupant id);
    void OnDestroy() override;
    void ChangeState(EnemyState next);
    void Enter(EnemyState state);
    void Execute();
    void ExecuteIdle();
    void ExecuteMove();
    void ExecuteKnockback();
    void ExecuteAttack();
    void ExecuteDeath();
    void EnterMove();
    void EnterKnockback();
    void EnterChangeLane();
    void EnterAttack();
    void EnterDeath();
    void StrikeOrDie();
    void LeavePlay(bool killed, bool tell);

    void BeginHop(Hop hop, float baseHeight, bool knock);
    void ShowShadow(bool shown);
    /// Advances the hop; answers true on the step that lands it.
    bool AdvanceHop();
    void Place(engine::Vec3 ground, float height);
    void FaceLane();
    engine::Vec3 TileWorld(const Footing& footing) const;
    LaneTiles* Tiles() const;
    bool ForwardFree() const;
    void Land();
    TileActor* TileAt(const Footing& footing) const;
    void ReserveTile();
    void OccupyTile();
    void LeaveTile();

    Occupant _id = kNobody;
    Footing _footing;
    Direction _direction = Direction::Left;
    engine::Ref<EnemyData> _enemyData;
    engine::Ref<EnemySystem> _system;
    engine::Ref<LaneSystem> _laneSystem;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<EnemyKnockback> knockback;
    engine::Ref<EnemyAttack> attackHop;
    EnemyState _state = EnemyState::IDLE;
    HopMotion motion;
    std::deque<EnemyCommands> _commandQueue;
    int _currentHealth = 0;
    int _tileMovementCounter = 0;
    float _idleTimer = 0;
    float deathTime = 0;
    float _currentAttackTime = 0;
    engine::Vec3 _originalVector;
    engine::Vec3 deathFrom, deathTo;
    bool _isReady = false;
    bool _isAlive = false;
    bool _isKilled = false;
    bool _isDeadConditionTrue = false;
    bool _isInvulnerable = false;
    bool _isMovementEnabled = true;
    bool _isStarMode = false;
    bool _isFrenzyMode = false;
    bool isChangingLane = false;
    bool isSlide = false;
    bool paused = false;
};

}  // namespace Wobbletons
