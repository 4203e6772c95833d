/*
 * Gives an effect to each kart that touches it, except its owner, and deletes itself when its
 * lifetime has run out.
 */
#include "games/kart/world/hazards/EffectHazard.h"

#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/vehicle/Vehicle.h"

namespace Zipwick {

EffectHazard::EffectHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                           float frontLength, float backLength, float distance, float horizontal, float vertical,
                           std::string effectId, float lifetime, engine::Ref<Vehicle> owner, Powerup powerupSource)
    : Interactable(track.rails(), sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      powerupSource(powerupSource),
      owner(owner),
      effectId(std::move(effectId)),
      lifetime(lifetime) {
    Interactable::LocateSceneObject(true, true);
}

void EffectHazard::Update(float deltaTime) {
    lifetime -= deltaTime;
    if (lifetime <= 0 && !Deleted()) Delete();
}

// Returns true only when the effect was applied.
bool EffectHazard::StartCollision(RailAgent& agent) {
    auto* vehicle = dynamic_cast<Vehicle*>(&agent);
    // Once the owner is gone, owner.Get() matches no kart, so every kart can be affected.
    if (!vehicle || vehicle == owner.Get()) return false;
    // Boltwing keeps the effect off and counts as an evasion, which is reported only while there
    // is an owner.
    if (vehicle->Effects().HasEffect("Boltwing")) {
        if (owner) vehicle->OnEvadedPowerup(powerupSource, *owner);
        return false;
    }
    vehicle->Effects().ApplyEffect(effectId, powerupSource);
    if (owner) owner->OnHitPowerup(powerupSource, *vehicle);
    return true;
}

}  // namespace Zipwick
