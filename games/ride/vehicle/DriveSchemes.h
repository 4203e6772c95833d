#pragma once

#include "games/ride/vehicle/VehicleDrive.h"
#include "platform/ui/OnScreenStick.h"

namespace QBTrundleLine {

// Markers by which a vehicle finds the right stick of each on-screen group.
class SingleJoystick final : public engine::Component {
public:
    static void Describe(engine::Type<SingleJoystick>&) {}
};
class JoystickLeft final : public engine::Component {
public:
    static void Describe(engine::Type<JoystickLeft>&) {}
};
class JoystickRight final : public engine::Component {
public:
    static void Describe(engine::Type<JoystickRight>&) {}
};
class ComboJoystickLeft final : public engine::Component {
public:
    static void Describe(engine::Type<ComboJoystickLeft>&) {}
};

/// The throttle and direction buttons of one on-screen group. The buttons set a target direction, which the
/// vehicle reads eased, so a tap steers gently.
template <int Group>
class DirectionButtons final : public engine::Component {
public:
    static void Describe(engine::Type<DirectionButtons>& type);

    void SetThrottle(int value) { Throttle = static_cast<float>(value); }
    void SetDirection(int value) { direction = static_cast<float>(value); }

    float turnspeed = 0.1f;  ///< The share of the way to `direction` eased each second.
    float direction = 0;     ///< -1 (left) to 1.
    float Throttle = 0;
    float Direction = 0;  ///< Eased towards `direction`.

private:
    void OnUpdate() override;
};
using DriveButtonController = DirectionButtons<0>;
using DriveComboButtonController = DirectionButtons<1>;

/// The scheme components: each finds its controls at `Init`, and writes its pair into the vehicle's input stage every
/// physics step. One that found no controls writes nothing.
class VehicleSingleJoystickController final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleSingleJoystickController>& type);
    void Init();

    engine::Ref<engine::OnScreenStick> singleStick;

private:
    void OnFixedUpdate() override;
    engine::Ref<VehicleDrive> drive;
};

class VehicleJoystickController final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleJoystickController>& type);
    void Init();

    engine::Ref<engine::OnScreenStick> accelerationJoystick;  ///< Its vertical is the throttle.
    engine::Ref<engine::OnScreenStick> directionJoystick;     ///< Its horizontal is the steering.

private:
    void OnFixedUpdate() override;
    engine::Ref<VehicleDrive> drive;
};

class VehicleButtonController final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleButtonController>& type);
    void Init();

    engine::Ref<DriveButtonController> driveButtonController;

private:
    void OnFixedUpdate() override;
    engine::Ref<VehicleDrive> drive;
};

class VehicleComboController final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleComboController>& type);
    void Init();

    engine::Ref<DriveComboButtonController> driveComboButtonController;  ///< Its eased direction steers.
    engine::Ref<engine::OnScreenStick> accelerationJoystick;             ///< Its vertical is the throttle.

private:
    void OnFixedUpdate() override;
    engine::Ref<VehicleDrive> drive;
};

/// The root of a vehicle template: where the explore camera looks, and its four drive schemes.
class VehicleController final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleController>& type);

    /// Looks the on-screen controls up again, once the world, the vehicle and the controls all exist.
    void InitControls();

    engine::Ref<engine::Transform> cameraFollowTransform;
    engine::Vec3 cameraFollowOffset;
    engine::Ref<VehicleSingleJoystickController> vehicleSingleJoystickController;
    engine::Ref<VehicleComboController> vehicleComboController;
    engine::Ref<VehicleJoystickController> vehicleJoystickController;
    engine::Ref<VehicleButtonController> vehicleButtonController;
};

}  // namespace QBTrundleLine
