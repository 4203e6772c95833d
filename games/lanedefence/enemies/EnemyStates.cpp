/*
 * Registers by name the curves and numbers that shape an enemy's knock back and a boss's attack.
 * It computes no motion itself; the values are plain data for whoever plays those states.
 */
#include "games/lanedefence/enemies/EnemyStates.h"

namespace Wobbletons {

void EnemyKnockback::Describe(engine::Type<EnemyKnockback>& type) {
    type.Field("_xMovementCurve", &EnemyKnockback::_xMovementCurve)
        .Field("_yMovementCurve", &EnemyKnockback::_yMovementCurve);
}

void EnemyAttack::Describe(engine::Type<EnemyAttack>& type) {
    type.Field("_attackJumpAnimation", &EnemyAttack::_attackJumpAnimation)
        .Field("_XscaleAnimation", &EnemyAttack::_XscaleAnimation)
        .Field("_YscaleAnimation", &EnemyAttack::_YscaleAnimation)
        .Field("_jumpHeight", &EnemyAttack::_jumpHeight)
        .Field("_attackDuration", &EnemyAttack::_attackDuration);
}

}  // namespace Wobbletons
