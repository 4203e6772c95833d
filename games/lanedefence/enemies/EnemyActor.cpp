/*
 * Runs one enemy from its landing on a lane to its flight off the board. Each update executes the
 * current state, which moves the hop along and picks the next state; then a queued step or a
 * pending death may replace it. Hits, strikes and removals come in from outside and meet in
 * LeavePlay, which ends play at once but leaves the flight to a later update. _footing names the
 * tile the enemy holds or is heading for, so it changes before a hop begins, and the tile records
 * and tile actors are told along with it.
 */
#include "games/lanedefence/enemies/EnemyActor.h"

#include <algorithm>
#include <numbers>

#include "games/lanedefence/animation/AnimationParameters.h"
#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemyStates.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/powerups/PowerUps.h"
#include "games/lanedefence/session/GameTime.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {
namespace {

// Queue drops what comes after the third waiting command.
constexpr int kMaxQueuedCommands = 3;
constexpr float kFlightSpread = 2;
constexpr float kHalfwayShare = 0.75f;  // Of a hop, from which it tells that it is nearly there.

/// Where a normal enemy, a boss and the second of a pair land on a lane of each direction.
int LandingTile(Direction lane, bool boss, bool follower) {
    // A pair on an Up lane lands on tiles 2 and 3, on a Left lane on 4 and 5. The follower rule
    // comes before the boss rule, so a boss that follows lands where any other follower does.
    const bool vertical = lane == Direction::Up || lane == Direction::Down;
    const int normal = lane == Direction::Up ? 2 : lane == Direction::Down ? 3 : 4;
    if (follower) return normal + 1;
    if (boss) return vertical ? normal : 3;
    return normal;
}

}  // namespace

void EnemyActor::Describe(engine::Type<EnemyActor>& type) {
    // The strings are separate from the members: renaming a member does not change the name it is
    // registered under.
    type.Field("_spriteObject", &EnemyActor::_spriteObject)
        .Field("_shadowObject", &EnemyActor::_shadowObject)
        .Field("_hitEffect", &EnemyActor::_hitEffect)
        .Field("_starActivationParticles", &EnemyActor::_starActivationParticles)
        .Field("_starSparkleParticles", &EnemyActor::_starSparkleParticles)
        .Field("_starSprite", &EnemyActor::_starSprite)
        .Field("_frenzyItemParticles", &EnemyActor::_frenzyItemParticles)
        .Field("_vfxMovementComplete", &EnemyActor::_vfxMovementComplete)
        .Field("_deathSeconds", &EnemyActor::_deathSeconds)
        .Field("_flyHeight", &EnemyActor::_flyHeight)
        .Field("_flyAnimation", &EnemyActor::_flyAnimation)
        .Field("EventOnHit", &EnemyActor::EventOnHit)
        .Field("EventMovementHalfway", &EnemyActor::EventMovementHalfway)
        .Method("Damage", &EnemyActor::Damage)
        .Method("Knockback", &EnemyActor::Knockback)
        .Method("ActivateStarMode", &EnemyActor::ActivateStarMode)
        .Method("RemoveFromPlay", &EnemyActor::RemoveFromPlay)
        .Method("BossHit", &EnemyActor::BossHit);
}

// What every enemy takes up as it comes into play: its kind, its look, its health and who it reports to.
void EnemyActor::TakeUp(EnemyData& data, EnemySystem& system, Occupant id) {
    // Star and frenzy mode are not reset here, nor are the state and the hop; the two spawning
    // methods set what they need after this call.
    _isKilled = false;
    _commandQueue.clear();
    _enemyData = data;
    _system = system;
    _laneSystem = system.laneSystem();
    _id = id;
    _currentHealth = data._health;
    _animator = object().GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    knockback = object().GetComponentInChildren<EnemyKnockback>(engine::Inactive::Include);
    attackHop = object().GetComponentInChildren<EnemyAttack>(engine::Inactive::Include);
    _spriteRenderer = _spriteObject ? _spriteObject->GetComponentInChildren<engine::SpriteRenderer>()
                                    : object().GetComponentInChildren<engine::SpriteRenderer>();
    // The sprite and its colour must stay the last things set, since an enemy without a renderer
    // returns here.
    if (!_spriteRenderer) return;
    if (!data._itemSprites.empty()) _spriteRenderer->sprite = engine::Random::Pick(data._itemSprites);
    _spriteRenderer->color = data._debugColor;
}

void EnemyActor::Spawn(EnemyData& data, Lane& lane, EnemySystem& system, Occupant id, bool isFollower) {
    TakeUp(data, system, id);
    _direction = lane.direction();
    // The last tile caps the landing: on a Left lane of 5 tiles a follower asks for 5 and gets 4,
    // the tile that a normal enemy lands on.
    const int landing = std::min(LandingTile(_direction, data._isBoss, isFollower), lane.length() - 1);
    _footing = {_direction, landing};
    // The landing tile is not checked: a newcomer is recorded there unless someone is on the way to it.
    OccupyTile();
    // The position comes from _footing, so that has to be set first.
    Place(TileWorld(_footing), data._baseHeight);
    FaceLane();
    _isDeadConditionTrue = false;
    _isReady = _isAlive = true;
    if (const engine::Ref<PowerUpSparkleBomb> bomb = engine::FindComponent<PowerUpSparkleBomb>();
        bomb && bomb->isActive())
        ActivateStarMode();
    // Entered last, as it starts the idle timer from the data that TakeUp stored.
    ChangeState(EnemyState::IDLE);
}

void EnemyActor::SpawnFrenzyMode(EnemyData& data, Lane& lane, int tile, EnemySystem& system, Occupant id) {
    // OnUpdate returns early while this is off, so the target runs no state until LeavePlay turns
    // it on again for the flight.
    _isMovementEnabled = false;
    TakeUp(data, system, id);
    // Kept although the footing has no lane: the flight off the board takes its goal from it.
    _direction = lane.direction();
    // A frenzy target has no lane of its own: it stands on the tile, and nothing pushes it or moves it on.
    _footing = {std::nullopt, tile};
    // The lane is asked directly, because TileWorld answers the enemy's own position for a footing
    // without a lane.
    Place(lane.TilePosition(tile), data._baseHeight);
    _isDeadConditionTrue = false;
    // Has to come before ActivateFrenzyMode, which does nothing for an enemy that is not alive.
    _isReady = _isAlive = true;
    ActivateFrenzyMode();
}

void EnemyActor::ActivateFrenzyMode() {
    if (!_isAlive) return;
    _isInvulnerable = false;
    if (_frenzyItemParticles) _frenzyItemParticles->Play();
    _isFrenzyMode = true;
    if (_animator && _animator->HasState("FrenzyMode")) _animator->Play("FrenzyMode");
    _isMovementEnabled = false;
}

void EnemyActor::ActivateStarMode() {
    // This flag alone changes play, as StrikeOrDie reads it; the rest is show, so the mode holds
    // even where no particles are set.
    _isStarMode = true;
    if (!_starActivationParticles) return;
    for (const engine::Ref<engine::ParticleSystem>& burst :
         _starActivationParticles->object().GetComponentsInChildren<engine::ParticleSystem>())
        burst->Play();
    if (_starSparkleParticles) _starSparkleParticles->Play();
    if (_starSprite) _starSprite->SetActive(true);
}

// Answers -1 before any data has been taken up.
int EnemyActor::FrameAttack() const { return _enemyData ? _enemyData->_frameAttack : -1; }

void EnemyActor::Damage(int damage) {
    // A hit during a knock or a lane leap is lost, since both keep the enemy invulnerable until it
    // lands.
    if (_isInvulnerable || !_isAlive || !_enemyData) return;
    const bool boss = _enemyData->_isBoss;
    // A boss with 3 health hit for 5 keeps 2; a normal enemy goes to -2, and listeners of
    // EventOnHit are given that negative number.
    _currentHealth -= boss ? 1 : damage;
    if (_hitEffect) engine::Clone(*_hitEffect, transform());
    EventOnHit.Raise(_currentHealth);
    if (_currentHealth < 1) {
        Die(false);
        return;
    }
    if (boss) {
        // Every hit that a boss survives is reported as it goes: the spawn schedule counts it, the score does not.
        if (_system) _system->EnemyDeath(*this);
        // Read when the knock lands, where it sends the boss on to change lane instead of idling.
        isChangingLane = true;
    }
    ChangeState(EnemyState::KNOCKBACK);
}

void EnemyActor::Knockback() {
    if (_isAlive) ChangeState(EnemyState::KNOCKBACK);
}

void EnemyActor::Attack() {
    if (!_isAlive) return;
    StrikeOrDie();
}

// A star enemy dies as a kill and does not hurt the player; any other strikes and leaves without
// counting as one. After Die the closing RemoveFromPlay finds the enemy no longer alive and
// returns, so the death is reported once.
void EnemyActor::StrikeOrDie() {
    if (!_isAlive) return;
    if (_isStarMode) {
        Die(false);
    } else if (_system) {
        _system->AttackPlayer();
    }
    RemoveFromPlay();
}

void EnemyActor::Die(bool isFrenzy) { LeavePlay(true, !isFrenzy); }

void EnemyActor::RemoveFromPlay() { LeavePlay(false, true); }

// Every way out of play comes through here, and the check of _isAlive lets only the first one
// count. The object itself lives on until ExecuteDeath has flown it off.
void EnemyActor::LeavePlay(bool killed, bool tell) {
    if (!_isAlive) return;
    _isMovementEnabled = true;  // So that the flight runs even for a frozen enemy.
    // These flags are set before the report, so that whoever is told can already read whether it
    // was a kill, and a second removal made from there does nothing.
    _isKilled = killed;
    _isAlive = false;
    _isDeadConditionTrue = true;
    // Those told of the death still find the enemy on its tile: a noodle cage closes that tile with the rest.
    if (tell && _system) _system->EnemyDeath(*this);
    if (LaneTiles* tiles = Tiles()) {
        // LeaveTile frees the tile without asking who has it, so the holder is compared first;
        // otherwise a tile that belongs to another enemy could be opened.
        if (const Tile* tile = tiles->GetTile(_footing.tile); tile && tile->Holder() == _id) LeaveTile();
    }
    if (_shadowObject) engine::Destroy(*_shadowObject);
}

void EnemyActor::BossHit() {
    if (_system) _system->EnemyDeath(*this);
}

void EnemyActor::Queue(EnemyCommands command) {
    if (static_cast<int>(_commandQueue.size()) < kMaxQueuedCommands) _commandQueue.push_back(command);
}

void EnemyActor::OnDestroy() {
    // With both off, OnUpdate does nothing more and anyone still asking is told that the enemy is
    // not alive.
    _isReady = _isAlive = false;
    if (_spriteRenderer) _spriteRenderer->sprite = {};
}

// The state machine. The transitions from every state come first: a queued step forward, then leaving play.
void EnemyActor::OnUpdate() {
    if (!_isReady || paused || !_isMovementEnabled) return;
    // Remembered to tell whether Execute changed the state. An idle enemy that attacks on this
    // update still has its death pending; the next update executes the attack once and then enters
    // the death.
    const EnemyState executed = _state;
    Execute();
    // A step stays queued while the tile ahead is taken. Once it is free the step cuts into
    // whatever state is running, and the new hop starts from where the enemy is at that moment.
    if (_isAlive && !_commandQueue.empty() && _commandQueue.front() == EnemyCommands::MOVE_FORWARD && ForwardFree()) {
        _commandQueue.pop_front();
        ++_tileMovementCounter;
        ChangeState(EnemyState::MOVE);
    } else if (_state == executed && std::exchange(_isDeadConditionTrue, false)) {
        // A state entered in this frame, such as the attack that leaves play, has a frame of its own first.
        ChangeState(EnemyState::DEATH);
    }
}

void EnemyActor::ChangeState(EnemyState next) {
    // Set before Enter, because entering may change the state again, as a lane change does; the
    // innermost change is then the one that stays. Changing to the current state enters it afresh.
    _state = next;
    Enter(next);
}

void EnemyActor::Enter(EnemyState state) {
    switch (state) {
        case EnemyState::IDLE: _idleTimer = _enemyData ? _enemyData->_idleDuration : 0; return;
        case EnemyState::MOVE: EnterMove(); return;
        case EnemyState::KNOCKBACK: EnterKnockback(); return;
        case EnemyState::CHANGELANE: EnterChangeLane(); return;
        case EnemyState::ATTACK: EnterAttack(); return;
        case EnemyState::DEATH: EnterDeath(); return;
    }
}

void EnemyActor::Execute() {
    switch (_state) {
        case EnemyState::IDLE: ExecuteIdle(); return;
        case EnemyState::MOVE: ExecuteMove(); return;
        case EnemyState::KNOCKBACK: ExecuteKnockback(); return;
        case EnemyState::ATTACK: ExecuteAttack(); return;
        case EnemyState::DEATH: ExecuteDeath(); return;
        // Nothing to execute: EnterChangeLane has moved on to a move or to idling before it
        // returns.
        case EnemyState::CHANGELANE: return;
    }
}

void EnemyActor::ExecuteIdle() {
    _idleTimer -= engine::Time::Delta();
    // The timer has to fall below zero, so an idle duration of 0 still waits for the first update
    // in which time passes.
    if (_idleTimer >= 0 || !_isAlive) return;
    // A blocked enemy further out waits, and looks again every frame.
    if (ForwardFree()) {
        // At tile 0 ForwardFree looks up tile -1, so the attack below depends on that lookup
        // finding no tile.
        ChangeState(EnemyState::MOVE);
    } else if (_footing.tile == 0) {
        ChangeState(EnemyState::ATTACK);
    }
}

void EnemyActor::EnterMove() {
    if (!_enemyData) return;
    StartBurstHop(_tileMovementCounter, _enemyData->_maxTilePerMove);
    // A slide tile halves the hop, and a leap onto another lane lengthens and raises it from there.
    Hop hop = HopOf(std::exchange(isSlide, false) ? HopKind::Slide : HopKind::Step,
                    {_enemyData->_jumpHeight, _enemyData->_movementDuration});
    // EnterChangeLane has already moved the footing and reserved the tile, so a leap takes no step
    // forward: a target of tile 3 is landed on at 3, not 2.
    if (isChangingLane) {
        hop = HopOf(HopKind::LaneChange, hop);
        ShowShadow(false);
    } else if (Tiles()) {
        // The old tile is given up while _footing still names it, and the next one is reserved at
        // once, so that no enemy behind or beside takes it during the hop.
        LeaveTile();
        --_footing.tile;
        ReserveTile();
    }
    isChangingLane = false;
    BeginHop(hop, _enemyData->_baseHeight, false);
    if (_animator) _animator->SetBool(EnemyAnimationParameterConstants::MOVE, true);
}

// A muffin struck out of play in the step that ends its hop lands nowhere: it would take its tile back for good, and
// hold every muffin behind it. Its flight off the board follows in this same update.
void EnemyActor::ExecuteMove() {
    if (!AdvanceHop() || !_isAlive) return;
    Land();
    if (_enemyData && _enemyData->_isBoss) {
        if (Lane* lane = _laneSystem ? _laneSystem->GetLane(_direction) : nullptr) lane->ShakeLane();
    }
    if (_animator) _animator->SetBool(EnemyAnimationParameterConstants::MOVE, false);
    FaceLane();
    ShowShadow(true);
    // While the burst counter is above 0 and the way is free, hops follow each other without an
    // idle pause between them.
    ChangeState(_tileMovementCounter > 0 && ForwardFree() ? EnemyState::MOVE : EnemyState::IDLE);
}

void EnemyActor::EnterKnockback() {
    if (_animator) _animator->SetTrigger(EnemyAnimationParameterConstants::HIT);
    _isInvulnerable = true;
    // An enemy hit in mid-hop already has the tile ahead as its footing. Hit on the way from 3 to
    // 2, it takes tile 2 first and is knocked back from there.
    OccupyTile();
    const Footing before = _footing;
    // A successful push rewrites _footing, hence the copy taken above. Only the tile actors are
    // told here; an enemy that cannot be pushed is shaken and comes down on its own tile.
    const bool pushed = _laneSystem && _laneSystem->board().Knockback(_footing, _id);
    if (pushed) {
        if (TileActor* left = TileAt(before)) left->Left(object());
        if (TileActor* reserved = TileAt(_footing)) reserved->Reserved(object());
    }
    BeginHop(HopOf(pushed ? HopKind::Pushed : HopKind::Shaken, {}), 0, true);
}

void EnemyActor::ExecuteKnockback() {
    if (!AdvanceHop() || !_isAlive) return;
    Land();
    if (_animator) _animator->SetBool(EnemyAnimationParameterConstants::MOVE, false);
    // Land has just ended the invulnerability; a lane change turns it on again for the leap.
    ChangeState(isChangingLane ? EnemyState::CHANGELANE : EnemyState::IDLE);
}

void EnemyActor::EnterChangeLane() {
    if (!_laneSystem) {
        ChangeState(EnemyState::IDLE);
        return;
    }
    const std::optional<Footing> target = _laneSystem->board().LaneChangeTarget(_footing, engine::Random::Stream());
    if (!target) {
        ChangeState(EnemyState::IDLE);  // Still set to change lane, at its next knockback.
        return;
    }
    // LeaveTile works on _footing, so it must run before the new lane and tile are written over
    // it.
    LeaveTile();
    _footing = *target;
    _direction = *target->lane;
    ReserveTile();
    _isInvulnerable = true;
    // Tells EnterMove to make a leap to the new footing rather than a step from it.
    isChangingLane = true;
    ChangeState(EnemyState::MOVE);
}

void EnemyActor::EnterAttack() {
    _originalVector = transform().position();
    _currentAttackTime = 0;
    // The strike lands on entry, not at the end of the animation, and takes the enemy out of play;
    // what the attack state does afterwards is only show.
    StrikeOrDie();
    if (_animator && _enemyData && !_enemyData->_isBoss)
        _animator->SetTrigger(EnemyAnimationParameterConstants::ATTACK);
}

// A boss hops where it strikes, squashed and stretched as it goes, until its flight off the board begins.
void EnemyActor::ExecuteAttack() {
    if (!attackHop || !_enemyData || !_enemyData->_isBoss) return;
    _currentAttackTime += engine::Time::Delta();
    // A duration of zero counts as finished, which avoids a division by zero.
    const float f = attackHop->_attackDuration > 0 ? _currentAttackTime / attackHop->_attackDuration : 1;
    transform().SetPosition(_originalVector +
                            engine::Vec3{0, attackHop->_attackJumpAnimation.Evaluate(f) * attackHop->_jumpHeight, 0});
    const float depth = transform().localScale().z;
    transform().SetLocalScale(
        {attackHop->_XscaleAnimation.Evaluate(f), attackHop->_YscaleAnimation.Evaluate(f), depth});
}

void EnemyActor::EnterDeath() {
    const engine::Vec2 goal = FlightGoal(_direction) + engine::Random::InsideCircle() * kFlightSpread;
    deathFrom = transform().position();
    deathTo = {goal.x, goal.y, 0};
    deathTime = 0;
    if (_animator) _animator->SetBool(EnemyAnimationParameterConstants::DEATH, true);
}

void EnemyActor::ExecuteDeath() {
    deathTime += engine::Time::Delta();
    const float progress = _deathSeconds > 0 ? deathTime / _deathSeconds : 1;
    const float along = std::clamp(progress, 0.f, 1.f);
    const engine::Vec3 ground = deathFrom + (deathTo - deathFrom) * along;
    // With the default 0.8 seconds and height 2, the even arc stands 2 units up at 0.4 seconds and
    // is back at 0 at the end. A curve from content is given the unclamped progress, which can
    // pass 1 on the last update.
    const float rise =
        _flyAnimation.keys.empty() ? std::sin(along * std::numbers::pi_v<float>) : _flyAnimation.Evaluate(progress);
    transform().SetPosition(ground + engine::Vec3{0, rise * _flyHeight, 0});
    if (progress >= 1) engine::Destroy(object());
}

void EnemyActor::BeginHop(Hop hop, float baseHeight, bool knock) {
    // Replaces the whole motion, so the elapsed time starts from zero. The goal is read from
    // _footing now, and a later change of footing does not bend a hop under way.
    motion = {.from = transform().position(),
              .to = TileWorld(_footing),
              .hop = hop,
              .baseHeight = baseHeight,
              .moving = true,
              .knock = knock};
}

// The shadow stays on the ground, so a leap high over the lanes leaves it out of sight until the landing.
void EnemyActor::ShowShadow(bool shown) {
    if (!_shadowObject) return;
    if (const auto shadow = _shadowObject->GetComponent<engine::SpriteRenderer>())
        shadow->color = engine::Color{1, 1, 1, shown ? 1.f : 0.f};
}

bool EnemyActor::AdvanceHop() {
    // False means either still in the air or no hop at all. After StopHop the state therefore gets
    // no landing, and waits for a hit, a queued step or a removal to change it.
    if (!motion.moving || GameTime::IsStopped()) return false;
    motion.elapsed += engine::Time::Delta();
    const float completion = motion.hop.seconds > 0 ? motion.elapsed / motion.hop.seconds : 1;
    // A knock back follows its own curves where content gives them, else the enemy's hop.
    const auto along = [&](engine::Curve EnemyKnockback::* knockCurve, auto hopCurve, float unknown) {
        const engine::Curve* own = motion.knock && knockback ? &((*knockback).*knockCurve) : nullptr;
        if (own && !own->keys.empty()) return own->Evaluate(completion);
        return _enemyData ? ((*_enemyData).*hopCurve)(completion) : unknown;
    };
    const float ground = along(&EnemyKnockback::_xMovementCurve, &EnemyData::GroundAt, completion);
    const float rise = along(&EnemyKnockback::_yMovementCurve, &EnemyData::HeightAt, 0.f);
    // The way along the ground is held between start and goal, while the rise is not limited, so a
    // curve may dip below or swing above the hop's height.
    Place(motion.from + (motion.to - motion.from) * std::clamp(ground, 0.f, 1.f),
          rise * motion.hop.height + motion.baseHeight);
    const bool landed = completion >= 1;
    if (landed) {
        motion.moving = false;
        if (_vfxMovementComplete) _vfxMovementComplete->Play();
    }
    // A step of 0.4 seconds raises this from 0.3 seconds on, its landing update included.
    // Listeners run before the caller lands the enemy, so the callers check that it is still
    // alive.
    if (!motion.knock && completion >= kHalfwayShare) EventMovementHalfway.Raise();
    return landed;
}

void EnemyActor::Land() {
    // Ends what a knock or a lane leap began, but also clears invulnerability set from outside
    // through SetInvulnerable.
    _isInvulnerable = false;
    OccupyTile();
}

TileActor* EnemyActor::TileAt(const Footing& footing) const {
    if (!_laneSystem || !footing.lane) return nullptr;
    const Lane* lane = _laneSystem->GetLane(*footing.lane);
    return lane ? lane->GetTile(footing.tile) : nullptr;
}

void EnemyActor::ReserveTile() {
    if (LaneTiles* tiles = Tiles()) tiles->ReserveOccupancy(_footing.tile, _id);
    if (TileActor* tile = TileAt(_footing)) tile->Reserved(object());
}

void EnemyActor::OccupyTile() {
    LaneTiles* tiles = Tiles();
    // The tile actor hears of the arrival only if the record accepts the occupant.
    if (!tiles || !tiles->Occupy(_footing.tile, _id)) return;
    if (TileActor* tile = TileAt(_footing)) tile->Entered(object());
}

void EnemyActor::LeaveTile() {
    // Unlike reserving and occupying, leaving tells the tile actor first and frees the record
    // after it.
    if (TileActor* tile = TileAt(_footing)) tile->Left(object());
    if (LaneTiles* tiles = Tiles()) tiles->Leave(_footing.tile);
}

void EnemyActor::Place(engine::Vec3 ground, float height) {
    // The object stays on the ground and only the sprite child is raised, so a shadow beside the
    // sprite does not hop with it.
    transform().SetPosition(ground);
    if (_spriteObject) {
        engine::Vec3 local = _spriteObject->transform().localPosition();
        local.y = height;
        _spriteObject->transform().SetLocalPosition(local);
    }
    if (_spriteRenderer && _footing.lane) {
        // The layout is made just long enough to contain the tile. Without a lane, as for a frenzy
        // target, the sorting order is left as it was.
        const LaneLayout layout{.direction = *_footing.lane, .length = _footing.tile + 1, .offset = 1};
        _spriteRenderer->sortingOrder = LayeredOrder(CustomSortingLayers::Enemies, layout.SortingOrder(_footing.tile));
    }
}

void EnemyActor::Face(Direction direction) {
    // Changes the look, the lane shaken by a boss and the goal of the flight, but not the footing:
    // the enemy keeps its tile.
    _direction = direction;
    FaceLane();
}

void EnemyActor::Tint(engine::Color color) {
    if (_spriteRenderer) _spriteRenderer->color = color;
}

void EnemyActor::FaceLane() {
    // Left alone mirrors the sprite; Up, Down and Right show it as drawn.
    if (_spriteRenderer) _spriteRenderer->flipX = _direction == Direction::Left;
}

LaneTiles* EnemyActor::Tiles() const {
    // Null without a lane system or a lane, which makes reserving, occupying and leaving do
    // nothing for a frenzy target.
    if (!_laneSystem || !_footing.lane) return nullptr;
    return _laneSystem->board().LaneOf(*_footing.lane);
}

bool EnemyActor::ForwardFree() const {
    LaneTiles* tiles = Tiles();
    const Tile* ahead = tiles ? tiles->GetTile(_footing.tile - 1) : nullptr;
    return ahead && ahead->Vacant();
}

engine::Vec3 EnemyActor::TileWorld(const Footing& footing) const {
    // Falling back to the enemy's own position gives a hop without a lane the same start and goal,
    // so it stays in place.
    if (!_laneSystem || !footing.lane) return transform().position();
    const Lane* lane = _laneSystem->GetLane(*footing.lane);
    return lane ? lane->TilePosition(footing.tile) : transform().position();
}

}  // namespace Wobbletons
