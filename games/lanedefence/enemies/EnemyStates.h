#pragma once

#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"

namespace Wobbletons {

/// What content sets for an enemy's knock back, beside its `EnemyActor`: its way along the ground and its rise over
/// its time. A curve left empty follows the enemy's own hop.
class EnemyKnockback final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyKnockback>& type);

    engine::Curve _xMovementCurve, _yMovementCurve;
};

/// What content sets for a boss's attack, beside its `EnemyActor`: a hop over `_attackDuration` seconds, raised by
/// `_attackJumpAnimation` times `_jumpHeight`, its width and height scaled by `_XscaleAnimation` and
/// `_YscaleAnimation`. Other enemies strike without it.
class EnemyAttack final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyAttack>& type);

    engine::Curve _attackJumpAnimation, _XscaleAnimation, _YscaleAnimation;
    float _jumpHeight = 0;
    float _attackDuration = 0;
};

}  // namespace Wobbletons
