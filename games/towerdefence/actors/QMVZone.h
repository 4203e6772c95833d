#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace Kz9Tower {

class MobileTowerPointSpot;

class EnemyPoint;
class TowerPoint;

/// A place that the boss teleports to: where it stands ("Boss"), the portal it opens ("Portal", whose first child
/// animates a bool "On"), where its summoned wave comes out ("Spawn"), the waves it may summon here and the towers it
/// may hit from here. Zones on one `floor` share it; the world orders the visits so that floors alternate.
class QMVZone final : public engine::Component {
public:
    static void Describe(engine::Type<QMVZone>& type);

    /// The level's freeze reaches the wave being summoned here.
    void Freeze(bool value);

    engine::Ref<EnemyPoint> Spawn() const { return spawn; }
    engine::Ref<engine::Animator> Portal() const { return portal; }
    engine::Ref<engine::Transform> Boss() const { return boss; }
    /// Opens or closes the portal; a zone without one shows nothing.
    void SetPortalOn(bool on) const;

    int floor = 0;
    std::vector<int> waves;  ///< Ids of the boss waves that may come out here.
    std::vector<engine::Ref<TowerPoint>> staticTowerPoints;
    std::vector<engine::Ref<MobileTowerPointSpot>> mobileTowerPoints;  ///< Reached while the platform stands there.

private:
    void OnCreate() override;

    engine::Ref<EnemyPoint> spawn;
    engine::Ref<engine::Animator> portal;
    engine::Ref<engine::Transform> boss;
};

}  // namespace Kz9Tower
