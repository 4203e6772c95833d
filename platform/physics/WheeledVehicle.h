#pragma once

#include "platform/core/math/Curve.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace engine {

/// Drives the body beside it as a small car: it rides `rideHeight` above the ground that the rays under it find,
/// speeds up along its forward axis by `torqueCurve`, turns by `steeringCurve`, brakes, boosts, keeps little of its
/// sideways slide, and pulls a trailer. Off the ground it only falls. The game sets the three inputs every frame; one
/// that is not a number is logged with the vehicle's path and set to 0.
///
///     vehicle.throttle = stick.y;
///     vehicle.steering = stick.x;
///     if (vehicle.isGrounded() && tapped) vehicle.Boost(1.5f);
///
/// The curves take the speed along the forward axis, in units a second, whichever way it goes. `torqueCurve` gives the
/// acceleration at full throttle, in units a second every second: the top speed is where it falls to 0.
/// `steeringCurve` gives the turn at full steering, in degrees a second, so that a car at rest does not spin.
class WheeledVehicle final : public Component {
public:
    static void Describe(Type<WheeledVehicle>& type);

    /// For `seconds`, the drive is `boostFactor` times as strong and the top speed as high.
    void Boost(float seconds);

    float forwardSpeed() const { return speedAlong; }
    bool isGrounded() const { return onGround; }
    bool isBoosting() const { return boostLeft > 0; }

    float throttle = 0;  ///< -1 (reverse) to 1.
    float steering = 0;  ///< -1 (left) to 1.
    float brake = 0;     ///< 0 to 1.

    Curve torqueCurve = Curve::Linear(0, 10, 8, 0);
    Curve steeringCurve = Curve::Linear(0, 0, 2, 120);
    float brakeDeceleration = 20;  ///< Units a second, every second, at full brake.
    float boostFactor = 1.5f;
    float grip = 0.9f;        ///< The share of the sideways slide taken away in a second: 1 leaves none.
    float rideHeight = 0.5f;  ///< From the ground to the object's origin.
    float groundReach = 1;    ///< How far below the ride height the ground may be and still be driven on.
    float settling = 12;      ///< How fast it comes back to its ride height, in shares of the gap a second.

    Ref<Transform> trailer;  ///< Pulled by its front end, which is `trailerLength` ahead of its origin.
    Vec3 hitch{0, 0, -1};    ///< Where the trailer hangs on, in the vehicle's own space.
    float trailerLength = 1.5f;

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void Drive(Rigidbody& body, float seconds, Vec3 groundNormal, float groundHeight);
    void PullTrailer();

    float speedAlong = 0;
    float boostLeft = 0;
    bool onGround = false;
};

}  // namespace engine
