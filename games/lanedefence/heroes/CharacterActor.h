#pragma once

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Wobbletons {

namespace Attribute {
class AttributeBase;
}
class CharacterData;
class CharacterSystem;

enum class CharacterState { INTRO = 0, IDLE = 1, ATTACK = 2, HIT = 3, DEATH = 4, SPECIAL = 5 };

/// How far an attack's projectile flies, in tiles, and whether it flies on through enemies.
struct ProjectileReach {
    int range = 1;
    bool piercing = false;

    /// The range's fraction is dropped, and it is at least one tile. A full range of exactly 1 adds ten tiles, and
    /// pierces.
    static ProjectileReach Of(float attackRange, float fullRange);
    bool operator==(const ProjectileReach&) const = default;
};

/// The active hero on the centre tile. A swipe towards a lane attacks along it: the attack clip strikes on its
/// frame and sends a projectile. A hit makes the hero blink, untouchable for a while; the last one makes it fade.
class CharacterActor final : public engine::Component,
                             public IAttacker,
                             public IAnimationEndListener,
                             public IPausable {
public:
    static void Describe(engine::Type<CharacterActor>& type);
    /// Told of every hero an actor takes, for the whole launch.
    static engine::Event<CharacterData*>& EventCharacterChange();

    /// Puts the hero on the actor and starts its entrance.
    void ReplaceCharacter(engine::Ref<CharacterData> character, CharacterSystem& system);
    void Damage(int damage);
    void Dead();
    void Win();
    void Frenzy();
    /// Waits in its special state for the special's aim.
    void OnSpecialCharging();
    void HideCharacter();
    void ShowCharacter();

    int FrameAttack() const override;
    void Attack() override;
    void AnimationEnd(const std::string& animationClipName) override;
    void Pause() override;
    void Resume() override;

    CharacterState state() const { return _state; }
    bool isHidden() const { return hidden; }
    bool isInvulnerable() const { return _isInvulnerable; }
    CharacterData* character() const { return _character.Get(); }

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  ///< The body, which blinks and fades.
    engine::Ref<engine::SceneObject> _hitEffect;          ///< May be absent.
    float _hitDuration = 0.4f;
    float _invulnerabilityDuration = 1;
    int _blinkFrameDelay = 4;
    float _fadeDuration = 1;
    float _winDelay = 1;  ///< Real seconds between the win clip's end and the news of the win.
    /// The attack's attributes; each may be absent. Without a range, the hero's own range counts.
    engine::Ref<Attribute::AttributeBase> _attackRange;
    engine::Ref<Attribute::AttributeBase> _isFullRangeActive;
    engine::Ref<Attribute::AttributeBase> _isSpecialActive;  ///< While not 0, an attack sends no projectile.
    engine::Ref<Attribute::AttributeBase> _isAttackStop;     ///< While not 0, a swipe starts no attack.

    engine::Callback<> PlayerWin;
    engine::Callback<> PlayerDeath;
    engine::Event<Direction> PlayerAttack;

private:
    void OnDestroy() override;
    void OnUpdate() override;
    void ChangeState(CharacterState next);
    void OnDirectionInput(Direction direction);
    void EnterAttack();
    void CreateProjectile();
    void InitializeCharacter();
    void Blink();
    void SetAlpha(float alpha);

    engine::Ref<CharacterData> _character;
    engine::Ref<CharacterSystem> _system;
    engine::Ref<engine::Animator> _animator;  ///< The rig's, while the hero has clips of its own.
    engine::Ref<engine::Animator> rig;
    engine::Ref<engine::Sprite> rigBody;
    CharacterState _state = CharacterState::INTRO;
    Direction _inputDirection = Direction::Left;
    Direction _direction = Direction::Left;
    float hitLeft = 0;
    float invulnerabilityLeft = 0;
    int blinkDelay = 0;
    float fadeLeft = 0;
    bool _isInvulnerable = false;
    bool _isAttacked = false;
    bool listening = false;
    bool hasHero = false;
    bool hidden = false;
};

}  // namespace Wobbletons
