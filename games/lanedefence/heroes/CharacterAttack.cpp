/*
 * Turns a swipe into a strike of the hero. The input event only notes the swipe and its direction;
 * `EnterState` later fixes that direction, the hero's projectile and the clip's speeds, and starts
 * the clip. `Attack` then raises the actor's event and clones the projectile, called either from
 * the clip or straight from `EnterState` when there is no animator. `_attackAnimationFinished` and
 * `_isAttacked` carry the result back to the actor, which reads them through the two conditions.
 * `InitializeState` has to come first, as it supplies the actor and subscribes to the input.
 */
#include "games/lanedefence/heroes/CharacterAttack.h"

#include "games/lanedefence/animation/AnimationParameters.h"
#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterProjectile.h"
#include "games/lanedefence/input/InputController.h"
#include "platform/animation/Animator.h"

namespace Wobbletons {
namespace {

// An absent attribute counts as off, so callers need no check of their own.
bool Holds(const engine::Ref<Attribute::AttributeBase>& flag) { return flag && flag->GetValue() != 0; }

int VerticalOf(Direction direction) { return direction == Direction::Up ? 1 : direction == Direction::Down ? -1 : 0; }

int HorizontalOf(Direction direction) {
    return direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
}

}  // namespace

void CharacterAttack::Describe(engine::Type<CharacterAttack>& type) {
    type.Field("_attackRange", &CharacterAttack::_attackRange)
        .Field("_isFullRangeActive", &CharacterAttack::_isFullRangeActive)
        .Field("_isSpecialActive", &CharacterAttack::_isSpecialActive)
        .Field("_isAttackStop", &CharacterAttack::_isAttackStop)
        .Method("Attack", &CharacterAttack::Attack)
        .Method("OnDirectionInput", &CharacterAttack::OnDirectionInput);
}

void CharacterAttack::InitializeState(CharacterActor& actor) {
    _characterActor = actor;
    // A second call swaps the actor but keeps the one subscription; without the check a swipe
    // could reach this object twice.
    if (!listening) Listen(true);
}

void CharacterAttack::Listen(bool on) {
    listening = on;
    const engine::Ref<InputController> input = InputController::instance();
    if (on) {
        CharacterActor::EventCharacterChange().Add(this, &CharacterAttack::OnCharacterChange);
        if (input) input->EventDirectionInput.Add(this, &CharacterAttack::OnDirectionInput);
        return;
    }
    CharacterActor::EventCharacterChange().Remove(this, &CharacterAttack::OnCharacterChange);
    if (input) input->EventDirectionInput.Remove(this, &CharacterAttack::OnDirectionInput);
}

void CharacterAttack::OnDestroy() {
    if (listening) Listen(false);
}

void CharacterAttack::OnDirectionInput(Direction direction) {
    _isAttacked = true;
    _inputDirection = direction;
}

void CharacterAttack::OnCharacterChange(CharacterData*) { _attackAnimationFinished = true; }

void CharacterAttack::EnterState() {
    // A lesson that holds the attack lets the swipe go by; the state gives way at its next step.
    if (Holds(_isAttackStop)) return;
    // Later swipes change `_inputDirection` alone, so the strike on the clip's attack frame still
    // goes the way the clip was started.
    _direction = _inputDirection;
    _characterData = _characterActor ? _characterActor->character() : nullptr;
    _characterProjectile = _characterData ? _characterData->projectile : engine::Ref<engine::SceneObject>();
    _attackAnimationFinished = false;
    _isAttacked = false;
    _animator = _characterActor ? _characterActor->animator() : engine::Ref<engine::Animator>();
    // `Attack` checks the actor's state, so this strike goes out only if the actor already reports
    // ATTACK while it enters.
    if (!_animator) {
        // A hero without clips of its own strikes at once.
        Attack();
        _attackAnimationFinished = true;
        return;
    }
    const CharacterData* hero = _characterData.Get();
    _animator->SetTrigger(CharacterAnimationParameterConstants::ATTACK);
    // Both speeds are written whenever a clip is started: falling back to 1 clears a factor that
    // an earlier hero may have left in the animator.
    _animator->SetFloat(CharacterAnimationParameterConstants::ATTACK_SPEED,
                        hero && hero->_isAttackSpeedCustom ? hero->_attackSpeed : 1);
    _animator->SetFloat(CharacterAnimationParameterConstants::BACKSWING_SPEED,
                        hero && hero->_isBackswingSpeedCustom ? hero->_backswingSpeed : 1);
    // Down gives -1 and 0, Right gives 0 and 1: one axis is set and the other is cleared from the
    // last attack.
    _animator->SetInteger(CharacterAnimationParameterConstants::VERTICAL, VerticalOf(_direction));
    _animator->SetInteger(CharacterAnimationParameterConstants::HORIZONTAL, HorizontalOf(_direction));
}

void CharacterAttack::ExecuteState() {
    if (_animator && _animator->GetBool(CharacterAnimationParameterConstants::IDLE)) _attackAnimationFinished = true;
}

// A swipe made during the attack is dropped here, so it does not start another strike from idle.
void CharacterAttack::ExitState() { _isAttacked = false; }

int CharacterAttack::FrameAttack() const {
    const CharacterData* hero = _characterActor ? _characterActor->character() : nullptr;
    return hero ? hero->frameAttack : -1;
}

void CharacterAttack::Attack() {
    // An attack clip that plays on after a hit or a change strikes nothing.
    if (!_characterActor || _characterActor->state() != CharacterState::ATTACK) return;
    _characterActor->PlayerAttack.Raise(_direction);
    CreateProjectile();
}

void CharacterAttack::CreateProjectile() {
    if (!_characterProjectile || Holds(_isSpecialActive)) return;
    engine::SceneObject& made = engine::Clone(*_characterProjectile);
    const engine::Ref<CharacterProjectile> projectile = made.GetComponent<CharacterProjectile>();
    if (!projectile) return;
    // Without its attribute the attack reaches the nearest tile.
    const float range = _attackRange ? _attackRange->GetValue() : 0;
    const ProjectileReach reach = ProjectileReach::Of(range, _isFullRangeActive ? _isFullRangeActive->GetValue() : 0);
    projectile->Initialize(_direction, reach.range, reach.piercing);
}

}  // namespace Wobbletons
