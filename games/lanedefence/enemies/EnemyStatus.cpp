/*
 * Drives the conditions laid on an enemy from outside: frozen, slowed, lassoed, and finished off
 * after the game. Freezing and slowing find the EnemyActor on their own object and switch its
 * movement off and on, each adding its own visual. The lasso only shows its parts and stretches
 * the rope on every update while active. EnemyPostGameKill works through a queue that Initialize
 * fills, and stays active for one more delay after the last entry.
 */
#include "games/lanedefence/enemies/EnemyStatus.h"

#include "games/lanedefence/enemies/EnemyActor.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Wobbletons {
namespace {

constexpr float kShortestRope = 0.00001f;  // Closer than this, the rope keeps its turn.

// Gives an empty reference for a missing holder, so callers need a single test for both no holder
// and no particles.
engine::Ref<engine::ParticleSystem> ParticlesOf(const engine::Ref<engine::SceneObject>& holder) {
    return holder ? holder->GetComponent<engine::ParticleSystem>() : engine::Ref<engine::ParticleSystem>();
}

void Show(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const engine::Ref<engine::SceneObject>& shownObject : objects)
        if (shownObject) shownObject->SetActive(shown);
}

}  // namespace

void EnemyFrozen::Describe(engine::Type<EnemyFrozen>& type) {
    type.Field("_tintColor", &EnemyFrozen::_tintColor)
        .Field("_frozenSpriteTargets", &EnemyFrozen::_frozenSpriteTargets)
        .Method("FreezeTarget", &EnemyFrozen::FreezeTarget)
        .Method("UnfreezeTarget", &EnemyFrozen::UnfreezeTarget);
}

void EnemyFrozen::OnCreate() {
    _enemyActor = GetComponent<EnemyActor>();
    // Starts from the thawed state, so ice objects left visible in the template are hidden once
    // the actor counts as alive; without a living actor the call changes nothing.
    UnfreezeTarget();
}

void EnemyFrozen::FreezeTarget() {
    // A dead enemy keeps the state it died in: neither freezing nor thawing touches its movement,
    // tint or ice.
    if (!_enemyActor || !_enemyActor->isAlive()) return;
    _enemyActor->SetMovementEnabled(false);
    _enemyActor->Tint(_tintColor);
    Show(_frozenSpriteTargets, true);
}

void EnemyFrozen::UnfreezeTarget() {
    if (!_enemyActor || !_enemyActor->isAlive()) return;
    _enemyActor->SetMovementEnabled(true);
    _enemyActor->Tint(engine::Color::White);
    Show(_frozenSpriteTargets, false);
}

void EnemySlow::Describe(engine::Type<EnemySlow>& type) {
    type.Field("_slowEffecTarget", &EnemySlow::_slowEffecTarget)
        .Method("ApplySlow", &EnemySlow::ApplySlow)
        .Method("RemoveSlow", &EnemySlow::RemoveSlow);
}

void EnemySlow::OnStart() {
    _enemyActor = GetComponent<EnemyActor>();
    RemoveSlow();
}

void EnemySlow::ApplySlow() {
    if (!_enemyActor || !_enemyActor->isAlive()) return;
    // The same plain on and off switch that EnemyFrozen uses; neither component keeps a count or
    // looks at the other's state.
    _enemyActor->SetMovementEnabled(false);
    if (const engine::Ref<engine::ParticleSystem> particles = ParticlesOf(_slowEffecTarget)) particles->Play();
}

void EnemySlow::RemoveSlow() {
    if (!_enemyActor || !_enemyActor->isAlive()) return;
    _enemyActor->SetMovementEnabled(true);
    // The particles already out live out their lives.
    if (const engine::Ref<engine::ParticleSystem> particles = ParticlesOf(_slowEffecTarget)) particles->Stop();
}

void EnemyLassoed::Describe(engine::Type<EnemyLassoed>& type) {
    type.Field("_lassoObject", &EnemyLassoed::_lassoObject)
        .Field("_rope", &EnemyLassoed::_rope)
        .Method("Activate", &EnemyLassoed::Activate)
        .Method("Deactivate", &EnemyLassoed::Deactivate);
}

void EnemyLassoed::OnStart() {
    _target = kHandPoint;
    _isActive = false;
    Show(false);
}

void EnemyLassoed::Activate() {
    _isActive = true;
    Show(true);
}

void EnemyLassoed::Deactivate() {
    _isActive = false;
    Show(false);
}

void EnemyLassoed::Show(bool shown) {
    for (const engine::Ref<engine::SceneObject>& part : {_lassoObject, _rope})
        if (part) part->SetActive(shown);
}

// The rope reaches the hand in the screen's plane, however far apart the two stand in depth.
void EnemyLassoed::OnUpdate() {
    if (!_isActive || !_rope) return;
    const engine::Vec3 toHand = _target - transform().position();
    // The rope is one unit long, so its x scale is its length. With the hand 0.3 across and 0.4 up
    // from the enemy, the scale becomes 0.5.
    _rope->transform().SetLocalScale({engine::Vec2{toHand.x, toHand.y}.Length(), 1, 1});
    // Dividing by a length near zero would give no usable direction, so an enemy standing on the
    // hand point leaves the rotation alone.
    if (toHand.Length() > kShortestRope)
        _rope->transform().SetRotation(engine::Quat::FromTo(engine::Vec3::Right, toHand / toHand.Length()));
}

void EnemyShadow::Describe(engine::Type<EnemyShadow>&) {}

void EnemyShadow::OnStart() {
    // The enemy sits higher in the hierarchy than its shadow. Without one, the direction keeps its
    // default, Left.
    _enemy = object().GetComponentInParent<EnemyActor>();
    if (_enemy) _direction = _enemy->direction();
    _originalPosition = transform().position();
}

void EnemyPostGameKill::Describe(engine::Type<EnemyPostGameKill>& type) {
    type.Field("_delay", &EnemyPostGameKill::_delay).Field("EventEnemyKilled", &EnemyPostGameKill::EventEnemyKilled);
}

void EnemyPostGameKill::Initialize(const std::vector<EnemyActor*>& enemyList) {
    // Appends to whatever is still queued, and leaves the running delay as it is. Null entries are
    // dropped here, so an empty reference met later means an enemy destroyed while waiting.
    for (EnemyActor* enemy : enemyList)
        if (enemy) _killList.emplace_back(*enemy);
    _isActive = true;
}

// One enemy a delay; one destroyed meanwhile uses up its turn all the same.
void EnemyPostGameKill::OnUpdate() {
    if (!_isActive) return;
    // The update that brings the delay to zero still returns, and the next one acts. With a delay
    // of 0.5 and steps of 0.25, a kill on update 1 is followed by two updates of counting and the
    // next kill on update 4.
    if (_currentDelay > 0) {
        _currentDelay -= engine::Time::Delta();
        return;
    }
    _currentDelay = _delay;
    if (_killList.empty()) {
        _isActive = false;
        return;
    }
    const engine::Ref<EnemyActor> next = _killList.front();
    // Taken off the queue before the damage and the event, so a listener that calls Initialize
    // adds to a queue that no longer holds this enemy.
    _killList.pop_front();
    if (!next) return;
    next->Damage(kFinishingDamage);
    EventEnemyKilled.Raise(*next);
}

}  // namespace Wobbletons
