#pragma once

#include <string>

#include "games/kart/world/powerups/Powerup.h"
#include "games/kart/world/track/Interactable.h"

namespace Zipwick {

class Track;
class Vehicle;

/// A patch that a car effect leaves on the road for a while: every other kart that drives into it gets its effect,
/// once a pass; a kart on the boltwing rides over it.
///
///     race.AddTemporaryObject(engine::MakeOwned<EffectHazard>(track, patch, 1, 1, 1, at, side, 0, "OilSlip", 4,
///                                                             kart, Powerup::MotorOil));
///
/// The race owns it; the owner may be gone before it.
class EffectHazard final : public Interactable {
public:
    EffectHazard(Track& track, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
                 float backLength, float distance, float horizontal, float vertical, std::string effectId,
                 float lifetime, engine::Ref<Vehicle> owner, Powerup powerupSource);

    void Update(float deltaTime) override;
    bool StartCollision(RailAgent& agent) override;

    const Powerup powerupSource;
    engine::Ref<Vehicle> owner;
    const std::string effectId;
    float lifetime;  ///< Seconds left.
};

}  // namespace Zipwick
