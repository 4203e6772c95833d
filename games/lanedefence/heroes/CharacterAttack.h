#pragma once

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/heroes/CharacterActor.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Animator;
}

namespace Wobbletons {

namespace Attribute {
class AttributeBase;
}
class CharacterData;

/// The hero's attack: the actor's state after a swipe while it stands idle. Its clip strikes on the hero's attack
/// frame, which tells the attack's direction and sends the hero's projectile along that lane. The state ends once
/// the clips are back at rest (the graph's bool "Idle"), or at a hero change.
///
/// Lives on the actor's object; the actor enters, runs and leaves it.
class CharacterAttack final : public engine::Component, public IAttacker {
public:
    static void Describe(engine::Type<CharacterAttack>& type);

    static CharacterState GetStateID() { return CharacterState::ATTACK; }
    void InitializeState(CharacterActor& actor);
    void EnterState();
    void ExecuteState();
    void ExitState();
    /// The attack may give way to idle.
    bool ConditionToIdle() const { return _attackAnimationFinished; }
    /// A swipe came since the state was last left.
    bool ConditionToAttack() const { return _isAttacked; }

    int FrameAttack() const override;
    void Attack() override;
    void OnDirectionInput(Direction direction);
    void OnCharacterChange(CharacterData* character);

    Direction direction() const { return _direction; }

    /// The attack's attributes; each may be absent. Without a range, the projectile reaches the nearest tile.
    engine::Ref<Attribute::AttributeBase> _attackRange;
    engine::Ref<Attribute::AttributeBase> _isFullRangeActive;  ///< At exactly 1 the projectile pierces, 10 tiles on.
    engine::Ref<Attribute::AttributeBase> _isSpecialActive;    ///< While not 0, an attack sends no projectile.
    engine::Ref<Attribute::AttributeBase> _isAttackStop;       ///< While not 0, the state strikes no attack.

private:
    void OnDestroy() override;
    void CreateProjectile();
    void Listen(bool on);

    engine::Ref<engine::Animator> _animator;  ///< The actor's, while its hero has clips of its own.
    engine::Ref<CharacterActor> _characterActor;
    engine::Ref<CharacterData> _characterData;
    engine::Ref<engine::SceneObject> _characterProjectile;
    Direction _direction = Direction::Left;
    Direction _inputDirection = Direction::Left;
    bool _attackAnimationFinished = true;  ///< No attack is under way.
    bool _isAttacked = false;
    bool listening = false;
};

}  // namespace Wobbletons
