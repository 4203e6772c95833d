/*
 * Builds a position each frame from the target's coordinates on the followed axes and its own on
 * the rest.
 */
#include "games/dance/characters/PositionFollower.h"

namespace Tressol::Nivra::Characters {

void PositionFollower::Describe(engine::Type<PositionFollower>& type) {
    type.Field("target", &PositionFollower::target)
        .Field("followX", &PositionFollower::followX)
        .Field("followY", &PositionFollower::followY)
        .Field("followZ", &PositionFollower::followZ);
}

void PositionFollower::OnUpdate() {
    const engine::Vec3 own = transform().position();
    const engine::Vec3 goal = target->position();
    // With only followY off, an own position of (1, 2, 3) and a goal of (7, 8, 9) give (7, 2, 9).
    transform().SetPosition({followX ? goal.x : own.x, followY ? goal.y : own.y, followZ ? goal.z : own.z});
}

}  // namespace Tressol::Nivra::Characters
