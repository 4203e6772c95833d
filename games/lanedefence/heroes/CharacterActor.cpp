#include "games/lanedefence/heroes/CharacterActor.h"

#include <algorithm>

#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterProjectile.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/input/InputController.h"
#include "games/lanedefence/session/GameTime.h"
#include "games/lanedefence/session/Timer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace Wobbletons {
namespace {

engine::PerLaunch<engine::Event<CharacterData*>> heroChanges;
constexpr float kBlinkAlpha = 0.8f;
constexpr float kPortraitScale = 0.5f;
constexpr int kFullRangeExtraTiles = 10;
constexpr float kLongestRange = 1000;  // Tiles; far beyond any lane, and safe to make a whole number.

bool Holds(const engine::Ref<Attribute::AttributeBase>& flag) { return flag && flag->GetValue() != 0; }
}  // namespace

ProjectileReach ProjectileReach::Of(float attackRange, float fullRange) {
    ProjectileReach reach;
    reach.range = attackRange >= 1 ? static_cast<int>(std::min(attackRange, kLongestRange)) : 1;
    if (fullRange == 1) {
        reach.range += kFullRangeExtraTiles;
        reach.piercing = true;
    }
    return reach;
}

void CharacterActor::Describe(engine::Type<CharacterActor>& type) {
    type.Field("_spriteRenderer", &CharacterActor::_spriteRenderer)
        .Field("_hitEffect", &CharacterActor::_hitEffect)
        .Field("_hitDuration", &CharacterActor::_hitDuration)
        .Field("_invulnerabilityDuration", &CharacterActor::_invulnerabilityDuration)
        .Field("_blinkFrameDelay", &CharacterActor::_blinkFrameDelay)
        .Field("_fadeDuration", &CharacterActor::_fadeDuration)
        .Field("_winDelay", &CharacterActor::_winDelay)
        .Field("_attackRange", &CharacterActor::_attackRange)
        .Field("_isFullRangeActive", &CharacterActor::_isFullRangeActive)
        .Field("_isSpecialActive", &CharacterActor::_isSpecialActive)
        .Field("_isAttackStop", &CharacterActor::_isAttackStop)
        .Field("PlayerAttack", &CharacterActor::PlayerAttack)
        .Method("Attack", &CharacterActor::Attack)
        .Method("Win", &CharacterActor::Win)
        .Method("AnimationEnd", [](CharacterActor& self, const std::string& name) { self.AnimationEnd(name); });
}

engine::Event<CharacterData*>& CharacterActor::EventCharacterChange() { return *heroChanges; }

void CharacterActor::ReplaceCharacter(engine::Ref<CharacterData> character, CharacterSystem& system) {
    _system = system;
    // A change while the shown hero lies beaten shows no new hero.
    if (std::exchange(hasHero, true) && _character && !_character->isAlive) {
        if (_hitEffect) engine::Clone(*_hitEffect, {.position = engine::Vec3{}});
        ChangeState(CharacterState::DEATH);
        return;
    }
    _character = character;
    InitializeCharacter();
    EventCharacterChange().Raise(_character.Get());
    if (const engine::Ref<InputController> input = InputController::instance(); input && !listening) {
        input->EventDirectionInput.Add(this, &CharacterActor::OnDirectionInput);
        listening = true;
    }
    ChangeState(CharacterState::INTRO);
}

void CharacterActor::InitializeCharacter() {
    if (!rig) rig = object().GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    if (_spriteRenderer && !rigBody) rigBody = _spriteRenderer->sprite;
    // A hero with clips of its own plays them on the rig; one without shows its portrait, at half size.
    const bool animated = rig && _character && _character->animation;
    _animator = animated ? rig : engine::Ref<engine::Animator>();
    if (rig) rig->SetEnabled(animated);
    if (animated) rig->SetOverrides(_character->animation);
    transform().SetLocalScale(engine::Vec3::One * (animated || !_character ? 1.f : kPortraitScale));
    if (_spriteRenderer) _spriteRenderer->sprite = animated || !_character ? rigBody : _character->portrait;
    SetAlpha(1);
}

void CharacterActor::OnDestroy() {
    if (const engine::Ref<InputController> input = InputController::instance())
        input->EventDirectionInput.Remove(this, &CharacterActor::OnDirectionInput);
}

void CharacterActor::ChangeState(CharacterState next) {
    _state = next;
    switch (next) {
        case CharacterState::INTRO:
            // A hero without an entrance of its own is on at once, and the game's clock runs.
            GameTime::ResumeTime();
            ChangeState(CharacterState::IDLE);
            return;
        case CharacterState::IDLE: _isAttacked = false; return;
        case CharacterState::ATTACK: EnterAttack(); return;
        case CharacterState::HIT:
            if (_animator) _animator->SetTrigger("Hit");
            hitLeft = _hitDuration;
            invulnerabilityLeft = _invulnerabilityDuration;
            blinkDelay = _blinkFrameDelay;
            _isInvulnerable = true;
            return;
        case CharacterState::DEATH:
            if (_animator) _animator->SetBool("Death", true);
            fadeLeft = _fadeDuration;
            if (!_animator) AnimationEnd("Death");
            return;
        case CharacterState::SPECIAL:
            if (_animator) _animator->SetBool("Special", true);
            return;
    }
}

void CharacterActor::OnDirectionInput(Direction direction) {
    _inputDirection = direction;
    if (_state == CharacterState::IDLE) _isAttacked = true;
    // The swipe that aims the special is no attack.
    if (_state == CharacterState::SPECIAL) {
        if (_animator) _animator->SetBool("Special", false);
        ChangeState(CharacterState::IDLE);
    }
}

void CharacterActor::EnterAttack() {
    // A lesson that holds the attack lets the swipe go by.
    if (Holds(_isAttackStop)) {
        ChangeState(CharacterState::IDLE);
        return;
    }
    _direction = _inputDirection;
    _isAttacked = false;
    if (!_animator) {
        Attack();
        ChangeState(CharacterState::IDLE);
        return;
    }
    _animator->SetInteger("Vertical", _direction == Direction::Up ? 1 : _direction == Direction::Down ? -1 : 0);
    _animator->SetInteger("Horizontal", _direction == Direction::Left ? -1 : _direction == Direction::Right ? 1 : 0);
    _animator->SetTrigger("Attack");
}

int CharacterActor::FrameAttack() const { return _character ? _character->frameAttack : -1; }

void CharacterActor::Attack() {
    if (_state != CharacterState::ATTACK) return;
    PlayerAttack.Raise(_direction);
    CreateProjectile();
}

void CharacterActor::CreateProjectile() {
    if (!_character || !_character->projectile || Holds(_isSpecialActive)) return;
    engine::SceneObject& made = engine::Clone(*_character->projectile);
    const engine::Ref<CharacterProjectile> projectile = made.GetComponent<CharacterProjectile>();
    if (!projectile) return;
    const ProjectileReach reach = ProjectileReach::Of(_attackRange ? _attackRange->GetValue() : _character->attackRange,
                                                      _isFullRangeActive ? _isFullRangeActive->GetValue() : 0);
    projectile->Initialize(_direction, reach.range, reach.piercing);
}

void CharacterActor::AnimationEnd(const std::string& animationClipName) {
    if (animationClipName == "Attack" && _state == CharacterState::ATTACK) {
        ChangeState(CharacterState::IDLE);
    } else if (animationClipName == "Win") {
        Timer& delay = object().AddComponent<Timer>();
        delay.EventTimerEnd.Add(this, [this] { PlayerWin(); });
        delay.StartTimer(_winDelay, false);
    } else if (animationClipName == "Death") {
        PlayerDeath();
    }
}

void CharacterActor::Damage(int) {
    if (_hitEffect) engine::Clone(*_hitEffect, transform());
    ChangeState(CharacterState::HIT);
}

void CharacterActor::Dead() {
    _isInvulnerable = true;
    ChangeState(CharacterState::DEATH);
}

void CharacterActor::OnSpecialCharging() {
    if (_state == CharacterState::DEATH) return;
    ChangeState(CharacterState::SPECIAL);
}

// A hide and a show cancel out: each moves the body's alpha by one.
void CharacterActor::HideCharacter() {
    if (_spriteRenderer) _spriteRenderer->color.a -= 1;
    hidden = true;
}

void CharacterActor::ShowCharacter() {
    if (_spriteRenderer) _spriteRenderer->color.a += 1;
    hidden = false;
}

void CharacterActor::Frenzy() {
    if (_animator) _animator->SetTrigger("Special");
}

void CharacterActor::Win() {
    if (_animator) {
        _animator->SetTrigger("Win");
    } else {
        AnimationEnd("Win");
    }
}

void CharacterActor::Pause() {
    if (_animator) _animator->speed = 0;
}

void CharacterActor::Resume() {
    if (_animator) _animator->speed = 1;
}

void CharacterActor::OnUpdate() {
    if (_state == CharacterState::IDLE && _isAttacked) ChangeState(CharacterState::ATTACK);
    if (_state == CharacterState::HIT) {
        hitLeft -= engine::Time::Delta();
        if (hitLeft <= 0) ChangeState(CharacterState::IDLE);
    }
    if (_state == CharacterState::DEATH && fadeLeft > 0) {
        fadeLeft -= engine::Time::UnscaledDelta();
        SetAlpha(std::max(fadeLeft, 0.f) / _fadeDuration);
    }
    if (invulnerabilityLeft > 0 && engine::Time::Scale() > 0) Blink();
}

void CharacterActor::Blink() {
    invulnerabilityLeft -= engine::Time::Delta();
    if (blinkDelay > 0 && --blinkDelay <= 0) {
        blinkDelay = _blinkFrameDelay;
        SetAlpha(_spriteRenderer && _spriteRenderer->color.a == 1 ? kBlinkAlpha : 1);
    }
    if (invulnerabilityLeft > 0) return;
    _isInvulnerable = false;
    SetAlpha(1);
    if (_system && _state != CharacterState::DEATH) _system->OnInvulnerabilityEnd();
}

void CharacterActor::SetAlpha(float alpha) {
    if (_spriteRenderer) _spriteRenderer->color = engine::Color{1, 1, 1, alpha};
}

}  // namespace Wobbletons
