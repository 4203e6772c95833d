/*
 * Gives a kart on the ground a boost, the matching visual effects and a sound on contact, and
 * leaves other agents alone.
 */
#include "games/kart/world/track/BoostPad.h"

#include "games/kart/race/session/Global.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/presentation/VfxController.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {

bool BoostPad::StartCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    // The two heights are added: 0.3 on a ramp of 0.3 makes 0.6 and is refused, while exactly 0.5
    // still counts.
    if (!vehicle || vehicle->Tumbling() || vehicle->vertical + vehicle->rampHeight > MAXIMUM_HEIGHT) return false;
    vehicle->Effects().ApplyEffect("BoostPadBoost", Powerup::None);
    vehicle->Vfx().Set("FxBoostPad");
    if (isTurboRing) vehicle->Vfx().Set("FxTurboRingSpeed");
    vehicle->PlaySfx(Global::SND_SPEED_BOOSTER);
    return true;
}

}  // namespace Zipwick
