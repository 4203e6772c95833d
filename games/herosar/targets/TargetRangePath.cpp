/*
 * Keeps a rail as a list of waypoints and answers lookups by index or as world positions, read
 * afresh on each call; the spawner converts these to its container's space in SetUpPathData.
 */
#include "games/herosar/targets/TargetRangePath.h"

#include "games/herosar/session/Lists.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TargetRangePath::Describe(Type<TargetRangePath>& type) { type.Field("waypoints", &TargetRangePath::waypoints); }

Ref<Transform> TargetRangePath::GetWaypoint(int index) const { return At(waypoints, index); }

std::vector<Vec3> TargetRangePath::GetWaypointPositions() const {
    std::vector<Vec3> positions;
    for (const Ref<Transform>& waypoint : waypoints) positions.push_back(waypoint->position());
    return positions;
}

}  // namespace com::lantermoss::kestroar
