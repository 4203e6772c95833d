/*
 * Adds the floor's type to a kart's floor effects on contact and removes it when the contact ends,
 * ignoring other agents.
 */
#include "games/kart/world/track/HazardFloor.h"

#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {

bool HazardFloor::StartCollision(RailAgent& agent) {
    if (auto* vehicle = dynamic_cast<Vehicle*>(&agent)) vehicle->FloorEffects().AddEffect(type);
    return true;
}

void HazardFloor::StopCollision(RailAgent& agent) {
    if (auto* vehicle = dynamic_cast<Vehicle*>(&agent)) vehicle->FloorEffects().RemoveEffect(type);
}

}  // namespace Zipwick
