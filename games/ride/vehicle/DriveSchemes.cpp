/*
 * Carries the on-screen controls' values to the vehicle. InitControls has each of the four schemes
 * look up its controls in the scene and the `VehicleDrive` on its own object. From then on each
 * scheme copies its values every physics step into fields of its own on the drive, so the schemes
 * don't overwrite one another. Before Init the references are empty and the steps write nothing.
 */
#include "games/ride/vehicle/DriveSchemes.h"

#include <algorithm>

#include "container/Debug.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr const char* kNoButtons = "driveButtonController component not found in scene.";

/// The stick on the first active object that carries the marker.
template <class Marker>
Ref<OnScreenStick> StickMarkedBy() {
    // The marker and its stick must sit on the same object, since the stick is fetched from the
    // marker's object. No marker gives null.
    const Ref<Marker> marker = FindComponent<Marker>();
    return marker ? marker->template GetComponent<OnScreenStick>() : nullptr;
}
}  // namespace

template <int Group>
void DirectionButtons<Group>::Describe(Type<DirectionButtons>& type) {
    type.Field("turnspeed", &DirectionButtons::turnspeed)
        .Field("direction", &DirectionButtons::direction)
        .Method("SetThrottle", &DirectionButtons::SetThrottle)
        .Method("SetDirection", &DirectionButtons::SetDirection);
}

template <int Group>
void DirectionButtons<Group>::OnUpdate() {
    // Moves a share of the remaining gap each frame: at turnspeed 0.1 and a frame of 0.02 s, going
    // from 0 towards 1 adds 0.002. The clamp caps the share at the whole gap, so a long frame
    // lands on the target instead of overshooting.
    Direction += (direction - Direction) * std::clamp(turnspeed * Time::Delta(), 0.f, 1.f);
}

// The template's methods are defined in this source file, so each group used elsewhere has to be
// instantiated here; a further group needs its own line. Separate groups are separate types, which
// lets FindComponent tell the drive buttons from the combo buttons.
template class DirectionButtons<0>;
template class DirectionButtons<1>;

void VehicleSingleJoystickController::Describe(Type<VehicleSingleJoystickController>& type) {
    type.Method("Init", &VehicleSingleJoystickController::Init);
}

void VehicleSingleJoystickController::Init() {
    singleStick = StickMarkedBy<SingleJoystick>();
    if (!singleStick) Debug::LogWarning("SingleJoystick components not found in scene.");
    drive = GetComponent<VehicleDrive>();
}

void VehicleSingleJoystickController::OnFixedUpdate() {
    if (!singleStick || !drive) return;
    // One stick feeds both values: the throttle also uses how far the handle is from the centre,
    // while the steering uses the horizontal alone.
    drive->trottleSingleJoystickValue = SingleStickThrottle(singleStick->vertical(), singleStick->handleDistance());
    drive->steeringSingleJoystickValue = SingleStickSteering(singleStick->horizontal());
}

void VehicleJoystickController::Describe(Type<VehicleJoystickController>& type) {
    type.Method("Init", &VehicleJoystickController::Init);
}

void VehicleJoystickController::Init() {
    accelerationJoystick = StickMarkedBy<JoystickLeft>();
    directionJoystick = StickMarkedBy<JoystickRight>();
    if (!FindComponent<JoystickLeft>() || !FindComponent<JoystickRight>())
        Debug::LogWarning("JoystickLeft and/or JoystickRight components not found in scene.");
    drive = GetComponent<VehicleDrive>();
}

void VehicleJoystickController::OnFixedUpdate() {
    if (!drive) return;
    // The two sticks are checked separately, so one that was found still works when the other is
    // missing.
    if (accelerationJoystick) drive->trottleJoystickValue = accelerationJoystick->vertical();
    if (directionJoystick) drive->steeringJoystickValue = directionJoystick->horizontal();
}

void VehicleButtonController::Describe(Type<VehicleButtonController>& type) {
    type.Method("Init", &VehicleButtonController::Init);
}

void VehicleButtonController::Init() {
    driveButtonController = FindComponent<DriveButtonController>();
    if (!driveButtonController) {
        Debug::LogWarning(kNoButtons);
        // On a first call this leaves `drive` empty too, and the scheme stays idle until a later
        // Init finds the buttons.
        return;
    }
    drive = GetComponent<VehicleDrive>();
}

void VehicleButtonController::OnFixedUpdate() {
    if (!driveButtonController || !drive) return;
    // The throttle is passed on as pressed, while the direction is the eased value.
    drive->trottleButtonValue = driveButtonController->Throttle;
    drive->steeringButtonValue = driveButtonController->Direction;
}

void VehicleComboController::Describe(Type<VehicleComboController>& type) {
    type.Method("Init", &VehicleComboController::Init);
}

void VehicleComboController::Init() {
    driveComboButtonController = FindComponent<DriveComboButtonController>();
    if (!driveComboButtonController) {
        Debug::LogWarning(kNoButtons);
        // The stick is not looked up without the buttons, so a first Init that misses them leaves
        // the throttle idle as well.
        return;
    }
    accelerationJoystick = StickMarkedBy<ComboJoystickLeft>();
    drive = GetComponent<VehicleDrive>();
}

// The combo buttons' throttle is not read: the stick throttles.
void VehicleComboController::OnFixedUpdate() {
    if (!drive) return;
    if (driveComboButtonController) drive->comboSteeringButtonValue = driveComboButtonController->Direction;
    if (accelerationJoystick) drive->comboTrottleJoystickValue = accelerationJoystick->vertical();
}

void VehicleController::Describe(Type<VehicleController>& type) {
    type.Field("cameraFollowTransform", &VehicleController::cameraFollowTransform)
        .Field("cameraFollowOffset", &VehicleController::cameraFollowOffset)
        .Field("vehicleSingleJoystickController", &VehicleController::vehicleSingleJoystickController)
        .Field("vehicleComboController", &VehicleController::vehicleComboController)
        .Field("vehicleJoystickController", &VehicleController::vehicleJoystickController)
        .Field("vehicleButtonController", &VehicleController::vehicleButtonController)
        .Method("InitControls", &VehicleController::InitControls);
}

// All four scheme references must be set, as they are used without a check. The order of the calls
// doesn't matter, and calling again repeats every lookup, which picks up controls created since.
void VehicleController::InitControls() {
    vehicleSingleJoystickController->Init();
    vehicleComboController->Init();
    vehicleJoystickController->Init();
    vehicleButtonController->Init();
}

}  // namespace QBTrundleLine
