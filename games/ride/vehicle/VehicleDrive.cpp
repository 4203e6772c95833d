/*
 * Turns the inputs of all drive schemes into steering, brake and throttle for the wheeled vehicle.
 * Each physics step measures the speed, then ReadInputs adds the inputs up into `throttleSum`,
 * `hold` and `angle`, and Apply turns these into commands. Apply compares the throttle with the
 * speed, so the speed has to be updated first.
 */
#include "games/ride/vehicle/VehicleDrive.h"

#include <algorithm>

#include "games/ride/global/GameManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kReverseBelow = -0.2f;  ///< A stick pushed down to here or further reverses.
}

float SingleStickThrottle(float vertical, float distanceFromCentre) {
    if (vertical == 0) return 0;
    // A stick at vertical -0.1 with its handle 0.9 out still drives forward at 0.9, so a mostly
    // sideways push keeps its power. At vertical -0.5 the result is -0.5, which reverses.
    return vertical > kReverseBelow ? distanceFromCentre : vertical;
}

void VehicleDrive::Describe(Type<VehicleDrive>& type) {
    type.Field("isPlayer", &VehicleDrive::isPlayer)
        .Field("throttleInput", &VehicleDrive::throttleInput)
        .Field("brakeInput", &VehicleDrive::brakeInput)
        .Field("turnInput", &VehicleDrive::turnInput)
        .Field("steeringCurve", &VehicleDrive::steeringCurve)
        .Field("maxSteeringAngle", &VehicleDrive::maxSteeringAngle)
        .Field("vehicleLightsController", &VehicleDrive::vehicleLightsController)
        .Field("trottleButtonValue", &VehicleDrive::trottleButtonValue)
        .Field("steeringButtonValue", &VehicleDrive::steeringButtonValue)
        .Field("comboTrottleJoystickValue", &VehicleDrive::comboTrottleJoystickValue)
        .Field("comboSteeringButtonValue", &VehicleDrive::comboSteeringButtonValue)
        .Field("trottleJoystickValue", &VehicleDrive::trottleJoystickValue)
        .Field("steeringJoystickValue", &VehicleDrive::steeringJoystickValue)
        .Field("trottleSingleJoystickValue", &VehicleDrive::trottleSingleJoystickValue)
        .Field("steeringSingleJoystickValue", &VehicleDrive::steeringSingleJoystickValue);
}

void VehicleDrive::OnFixedUpdate() {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    // The dot product keeps the sign: rolling backwards gives a negative speed, and sliding
    // sideways adds nothing.
    if (body) kmh = Dot(body->velocity(), transform().forward()) * kKmPerHour;
    if (isPlayer) ReadInputs();
    if (const Ref<WheeledVehicle> vehicle = GetComponent<WheeledVehicle>()) Apply(*vehicle);
    // The lights follow `hold` alone, so braking against an opposing throttle doesn't light them.
    if (vehicleLightsController) vehicleLightsController->SetBreakLights(hold);
}

void VehicleDrive::ReadInputs() {
    if (!throttleInput.empty()) {
        // The sum may pass the range here, such as 2 from a full axis and a full stick; Apply
        // limits it to 1.
        throttleSum = Input::Axis(throttleInput) - Input::Axis(brakeInput) + trottleButtonValue +
                      comboTrottleJoystickValue + trottleJoystickValue + trottleSingleJoystickValue;
    }
    // The game decides once, on its manager, whether the sticks or the buttons give the throttle that ends the hold.
    const Ref<GameManager> manager = GameManager::Instance();
    // Without a manager the buttons decide.
    const bool usingJoysticks = manager && manager->usingJoysticks;
    hold = usingJoysticks
               ? trottleJoystickValue == 0 && comboTrottleJoystickValue == 0 && trottleSingleJoystickValue == 0
               : trottleButtonValue == 0;
    const float steering = Input::Axis(turnInput) + steeringButtonValue + comboSteeringButtonValue +
                           steeringJoystickValue + steeringSingleJoystickValue;
    angle = steeringCurve.Evaluate(steering) * maxSteeringAngle;
}

void VehicleDrive::Apply(WheeledVehicle& vehicle) const {
    // Divides the angle back into a share of the maximum: 15 of 30 gives 0.5. The check avoids
    // dividing by zero.
    vehicle.steering = maxSteeringAngle > 0 ? angle / maxSteeringAngle : 0;
    // The product is negative when throttle and motion point opposite ways, as with -1 at 20 km/h.
    // Below the threshold the throttle acts at once, which lets the vehicle change direction.
    const bool opposes = throttleSum * kmh < 0 && std::abs(kmh) >= kOpposingBrakeKmh;
    const bool brakes = hold || opposes;
    vehicle.brake = brakes ? 1.f : 0.f;
    // The throttle is cut while braking, so the two never work against each other.
    vehicle.throttle = brakes ? 0.f : std::clamp(throttleSum, -1.f, 1.f);
}

void VehicleLightsController::Describe(Type<VehicleLightsController>& type) {
    type.Field("breakLights", &VehicleLightsController::breakLights)
        .Method("SetBreakLights", &VehicleLightsController::SetBreakLights);
}

void VehicleLightsController::SetBreakLights(bool isOn) {
    if (breakLights) breakLights->SetActive(isOn);
}

}  // namespace QBTrundleLine
