/*
 * Computes one step of a walk from its arguments alone and keeps no state between frames.
 */
#include "games/party/board/AvatarWalk.h"

namespace QEL::PartyBoard {
namespace {

constexpr float kAtRest = 1e-5f;

float GroundDistance(engine::Vec3 a, engine::Vec3 b) { return engine::Vec2(b.x - a.x, b.z - a.z).Length(); }

}  // namespace

WalkStep StraightStep(engine::Vec3 position, engine::Vec3 target, engine::Vec3 direction, float speed, float dt) {
    const float length = direction.Length();
    if (length > kAtRest) {
        const float step = speed * dt / 1000;
        // At 3 units a second, 100 ms give 0.3, so a target 0.2 away is met exactly; height does
        // not count.
        if (step >= GroundDistance(position, target)) {
            position.x = target.x;
            position.z = target.z;
        } else {
            position = position + direction * (step / length);
        }
    }
    return {position, {target.x - position.x, 0, target.z - position.z}};
}

}  // namespace QEL::PartyBoard
