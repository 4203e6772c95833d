#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// A rail that targets slide along.
class TargetRangePath final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangePath>& type);

    /// Absent for an index outside the list.
    engine::Ref<engine::Transform> GetWaypoint(int index) const;
    int GetWaypointCount() const { return static_cast<int>(waypoints.size()); }
    /// In the world.
    std::vector<engine::Vec3> GetWaypointPositions() const;

    std::vector<engine::Ref<engine::Transform>> waypoints;
};

}  // namespace com::lantermoss::kestroar
