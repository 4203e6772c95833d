/*
 * Picks an enemy's next point from the links set in the scene. The choices fall back on one
 * another: ShortcutBlocker on NextShortcutPoint, and that on NextLandPoint, where a random draw
 * settles between the two branches. A blocker's `active` flag is read at each call, so clearing it
 * opens the shortcut for the next enemy that asks.
 */
#include "games/towerdefence/core/EnemyPoint.h"

#include "frameworks/pavo/util/Common.h"
#include "platform/core/Type.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {
// Kept under 1 so that a tendency of 1 beats the highest draw as well.
constexpr float kHighestDraw = 0.99f;
}

void EnemyPoint::Describe(engine::Type<EnemyPoint>& type) {
    type.Field("isLandSpawn", &EnemyPoint::isLandSpawn)
        .Field("isFlyingSpawn", &EnemyPoint::isFlyingSpawn)
        .Field("isShortcutBlocker", &EnemyPoint::isShortcutBlocker)
        .Field("isGoal", &EnemyPoint::isGoal)
        .Field("nextLand", &EnemyPoint::nextLand)
        .Field("nextLandRight", &EnemyPoint::nextLandRight)
        .Field("nextClimb", &EnemyPoint::nextClimb)
        .Field("nextShortcut", &EnemyPoint::nextShortcut)
        .Field("shortcutBlocker", &EnemyPoint::shortcutBlocker)
        .Field("nextFlying", &EnemyPoint::nextFlying)
        .Field("portalTo", &EnemyPoint::portalTo)
        .Field("defilerPath", &EnemyPoint::defilerPath)
        .Field("defilerFrame", &EnemyPoint::defilerFrame);
}

void EnemyPoint::OnStart() {
    if (const auto mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

engine::Ref<EnemyPoint> EnemyPoint::NextLandPoint(float leftRightPath) const {
    if (!nextLandRight) return nextLand;
    // A tendency of 0.25 turns right on draws below 0.25; the strict comparison keeps 0 from
    // winning against a draw of 0.
    return leftRightPath > Pavo::Common::Random(0, kHighestDraw) ? nextLandRight : nextLand;
}

engine::Ref<EnemyPoint> EnemyPoint::NextShortcutPoint(float leftRightPath) const {
    if (nextShortcut && (!shortcutBlocker || !shortcutBlocker->active)) return nextShortcut;
    return NextLandPoint(leftRightPath);
}

engine::Ref<EnemyPoint> EnemyPoint::ShortcutBlocker(float leftRightPath) const {
    if (shortcutBlocker && shortcutBlocker->active) return shortcutBlocker;
    return NextShortcutPoint(leftRightPath);
}

}  // namespace Kz9Tower
