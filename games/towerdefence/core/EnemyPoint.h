#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

/// A point of the level's path graph, placed in the scene. Its links name where an enemy goes next: on the normal
/// route, on a right-hand branch, through a shortcut, in the air, or through a portal.
class EnemyPoint final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyPoint>& type);

    /// `leftRightPath` is the enemy kind's tendency to turn right: 0 never, 1 always.
    engine::Ref<EnemyPoint> NextLandPoint(float leftRightPath) const;
    /// Through the shortcut once nothing blocks it.
    engine::Ref<EnemyPoint> NextShortcutPoint(float leftRightPath) const;
    /// Towards a closed blocker, to open it.
    engine::Ref<EnemyPoint> ShortcutBlocker(float leftRightPath) const;
    engine::Ref<EnemyPoint> NextFlyingPoint() const { return nextFlying; }

    bool isLandSpawn = false;
    bool isFlyingSpawn = false;
    bool isShortcutBlocker = false;
    bool isGoal = false;  ///< Where enemies take sheep.
    engine::Ref<EnemyPoint> nextLand;
    engine::Ref<EnemyPoint> nextLandRight;
    engine::Ref<EnemyPoint> nextClimb;
    engine::Ref<EnemyPoint> nextShortcut;
    engine::Ref<EnemyPoint> shortcutBlocker;
    engine::Ref<EnemyPoint> nextFlying;
    engine::Ref<EnemyPoint> portalTo;
    engine::Ref<engine::Animator> defilerPath;  ///< The web that a shortcut maker weaves here.
    int defilerFrame = 0;
    bool active = true;  ///< For a blocker: the shortcut is still closed.

private:
    void OnStart() override;
};

}  // namespace Kz9Tower
