/*
 * Looks up a zone's spawn point, portal animator and boss place among its children when it is
 * created, then passes freezes on to the spawner and portal switches to the animator.
 */
#include "games/towerdefence/actors/QMVZone.h"

#include "games/towerdefence/actors/EnemySpawner.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {

void QMVZone::Describe(engine::Type<QMVZone>& type) {
    type.Field("floor", &QMVZone::floor)
        .Field("waves", &QMVZone::waves)
        .Field("staticTowerPoints", &QMVZone::staticTowerPoints)
        .Field("mobileTowerPoints", &QMVZone::mobileTowerPoints);
}

void QMVZone::OnCreate() {
    if (const engine::Ref<engine::Transform> place = transform().Find("Spawn"))
        spawn = place->object().GetComponent<EnemyPoint>();
    // The child count is tested before Child(0) is read, so a childless portal leaves `portal`
    // empty and SetPortalOn does nothing.
    if (const engine::Ref<engine::Transform> door = transform().Find("Portal"); door && door->ChildCount() > 0)
        portal = door->Child(0).object().GetComponent<engine::Animator>();
    boss = transform().Find("Boss");
}

void QMVZone::Freeze(bool value) {
    // A zone without a spawner ignores the freeze.
    if (const engine::Ref<EnemySpawner> spawner = GetComponent<EnemySpawner>()) spawner->objectFrozen = value;
}

void QMVZone::SetPortalOn(bool on) const {
    if (portal) portal->SetBool("On", on);
}

}  // namespace Kz9Tower
