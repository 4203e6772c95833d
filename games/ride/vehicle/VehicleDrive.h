#pragma once

#include "platform/core/math/Curve.h"
#include "platform/physics/WheeledVehicle.h"
#include "platform/scene/Component.h"

namespace QBTrundleLine {

class VehicleLightsController;

/// The throttle of the single stick: pushed up, sideways or a little down it drives forward by how far out it is;
/// pushed down past the dead band it reverses by its vertical deflection.
float SingleStickThrottle(float vertical, float distanceFromCentre);
/// The single stick steers twice as hard as its horizontal deflection.
inline float SingleStickSteering(float horizontal) { return 2 * horizontal; }

/// The vehicle's input stage. Each drive scheme writes its own throttle and steering pair here; every physics step the
/// stage sums them with the named input axes, holds the car still while no throttle is given, and hands the result to
/// the `WheeledVehicle` beside it. Only one scheme's controls are on screen, so only one pair is normally not 0.
class VehicleDrive final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleDrive>& type);

    static constexpr float kKmPerHour = 3.6f;      ///< Per unit a second.
    static constexpr float kOpposingBrakeKmh = 4;  ///< Throttle against motion this fast brakes instead of driving.

    float speed() const { return kmh; }  ///< Along the vehicle's forward axis, in km/h; negative backwards.
    float throttle() const { return throttleSum; }
    float steeringAngle() const { return angle; }  ///< Degrees.
    bool isHolding() const { return hold; }

    bool isPlayer = true;
    std::string throttleInput = "Vertical";  ///< Named input axes; an empty throttle name keeps the throttle as it is.
    std::string brakeInput = "Brake";
    std::string turnInput = "Horizontal";
    /// Takes the summed steering to a share of `maxSteeringAngle`. The single stick alone reaches 2.
    engine::Curve steeringCurve = engine::Curve::Linear(-2, -1, 2, 1);
    float maxSteeringAngle = 30;                                   ///< Degrees.
    engine::Ref<VehicleLightsController> vehicleLightsController;  ///< May be absent: no brake lights.

    float trottleButtonValue = 0, steeringButtonValue = 0;
    float comboTrottleJoystickValue = 0, comboSteeringButtonValue = 0;
    float trottleJoystickValue = 0, steeringJoystickValue = 0;
    float trottleSingleJoystickValue = 0, steeringSingleJoystickValue = 0;

private:
    void OnFixedUpdate() override;
    void ReadInputs();
    void Apply(engine::WheeledVehicle& vehicle) const;

    float kmh = 0;
    float throttleSum = 0;
    float angle = 0;
    bool hold = true;
};

/// Shows the brake-light object while the vehicle holds still.
class VehicleLightsController final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleLightsController>& type);

    void SetBreakLights(bool isOn);

    engine::Ref<engine::SceneObject> breakLights;  ///< May be absent.

private:
    void OnEnable() override { SetBreakLights(false); }
};

}  // namespace QBTrundleLine
