#pragma once

#include <deque>
#include <vector>

#include "games/lanedefence/board/Direction.h"
#include "platform/core/Event.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

class EnemyActor;

/// An enemy frozen by a skill: it stands where it is, mid-hop too, tinted and under its ice, until it thaws.
class EnemyFrozen final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyFrozen>& type);

    void FreezeTarget();
    void UnfreezeTarget();

    engine::Color _tintColor{0.6f, 0.85f, 1, 1};
    std::vector<engine::Ref<engine::SceneObject>> _frozenSpriteTargets;

private:
    void OnCreate() override;

    engine::Ref<EnemyActor> _enemyActor;
};

/// An enemy slowed by a skill stands still like a frozen one, with its own visual.
class EnemySlow final : public engine::Component {
public:
    static void Describe(engine::Type<EnemySlow>& type);

    void ApplySlow();
    void RemoveSlow();

    engine::Ref<engine::SceneObject> _slowEffecTarget;  ///< May be absent: its particles play while slowed.

private:
    void OnStart() override;

    engine::Ref<EnemyActor> _enemyActor;
};

/// An enemy caught by the lasso: the loop shows around it, and the rope runs from it to the hero's hand.
class EnemyLassoed final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyLassoed>& type);

    void Activate();
    void Deactivate();
    bool isActive() const { return _isActive; }

    /// Where the hero holds the rope, beside the centre.
    static constexpr engine::Vec3 kHandPoint{0.27f, 0.2f, 0};
    engine::Ref<engine::SceneObject> _lassoObject;  ///< May be absent.
    /// May be absent. One unit long along its x axis from its own origin, which sits on the enemy.
    engine::Ref<engine::SceneObject> _rope;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show(bool shown);

    bool _isActive = false;
    engine::Vec3 _target = kHandPoint;
};

/// The marker under an enemy's shadow: it notes the enemy above it, the enemy's lane and where it stood at the
/// start. A leap onto another lane hides the shadow through the enemy itself.
class EnemyShadow final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyShadow>& type);

    engine::Ref<EnemyActor> enemy() const { return _enemy; }
    Direction direction() const { return _direction; }
    engine::Vec3 originalPosition() const { return _originalPosition; }

private:
    void OnStart() override;

    engine::Ref<EnemyActor> _enemy;
    Direction _direction = Direction::Left;
    engine::Vec3 _originalPosition;
};

/// Finishes the enemies handed to it one by one, a delay apart.
class EnemyPostGameKill final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyPostGameKill>& type);

    void Initialize(const std::vector<EnemyActor*>& enemyList);
    bool isActive() const { return _isActive; }

    static constexpr int kFinishingDamage = 5;
    float _delay = 0.5f;
    engine::Event<EnemyActor&> EventEnemyKilled;

private:
    void OnUpdate() override;

    std::deque<engine::Ref<EnemyActor>> _killList;
    float _currentDelay = 0;
    bool _isActive = false;
};

}  // namespace Wobbletons
