#pragma once

#include "games/flyingrunner/setpieces/DrivingTile.h"
#include "platform/animation/Animator.h"

namespace Jetvane {

class Pickup;

/// A friend drives ahead with a power-up, and leaves it in the flyer's way.
class PowerupMorvoTile final : public DrivingTile {
public:
    static void Describe(engine::Type<PowerupMorvoTile>& type);

    void OnPlayerEnter(Player&) override;
    void Update(float dt, Player& player) override;
    /// The answer to `eventRequestMorvoPowerup`.
    void SetPickup(Pickup& given);

    engine::Ref<engine::SceneObject> morvo;    ///< The driver.
    engine::Ref<engine::SceneObject> krellan;  ///< The passenger.

private:
    void UpdateMorvoMovement(float dt, const Player& player);
    void DropPickup();

    engine::Ref<engine::Animator> animatorMorvo;
    engine::Ref<engine::Animator> animatorKrellan;
    engine::Ref<Pickup> pickup;
    float holdTimer = 0;
    float lookbackTimer = 0;
    bool pickupDropped = false;
};

}  // namespace Jetvane
