/*
 * Plays an AR tracker on top of the simulated phone. The state advances through an availability
 * check, the camera permission and elapsed time, and the floor is derived from that state and
 * time. `Start` only registers the session and requests a check; the work happens in the Devices
 * phase of each frame. States are compared by their order in `ArState`.
 */
#include "platform/devices/ar/ArTracking.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/devices/simulated/SimulatedRoom.h"

namespace engine {

namespace {
constexpr float kSecondsUntilTracking = 0.25f;
constexpr float kSecondsUntilFloor = 1;
// The floor is found no nearer the room's walls than this, so that whatever is put on it leaves the phone room to walk
// round and past it before the wall stops the phone.
constexpr float kFloorShortOfTheWalls = 1;
}  // namespace

Pose ArTracking::devicePose() const {
    const SimulatedDevices& phone = Use<SimulatedDevices>();
    return {phone.position, phone.rotation()};
}

float ArTracking::FieldOfViewFor(float aspect) const {
    const float longSide = Use<SimulatedDevices>().backCameraLongSideDegrees;
    if (aspect <= 1) return longSide;
    // Here the long side is horizontal, so its angle is converted through the tangent: 65 degrees
    // at aspect 2 gives about 35 upright.
    return 2 * std::atan(std::tan(longSide * Math::kDegToRad / 2) / aspect) * Math::kRadToDeg;
}

std::optional<ArTracking::Surface> ArTracking::floor() const {
    if (current != ArState::SessionTracking || secondsRunning < kSecondsUntilFloor) return std::nullopt;
    return Surface{{0, SimulatedRoom::kFloorHeight, 0},
                   Vec2::One * (2 * (SimulatedRoom::kHalfWidth - kFloorShortOfTheWalls))};
}

std::shared_ptr<Operation> ArTracking::CheckAvailability() {
    // An answer already found is kept, but each caller still gets an operation of its own,
    // finished in the next Devices phase.
    if (current == ArState::None) current = ArState::CheckingAvailability;
    return checks.emplace_back(std::make_shared<Operation>());
}

void ArTracking::Start(const ArSession& enabled) {
    session = enabled;
    hasAskedForCamera = false;
    CheckAvailability();
}

void ArTracking::Stop(const ArSession& disabled) {
    // A session that another has since replaced must not stop its successor.
    if (session != &disabled) return;
    session = nullptr;
    secondsRunning = 0;
    if (HasCameraPicture()) current = ArState::Ready;
}

void ArTracking::Reset() {
    secondsRunning = 0;
    if (HasCameraPicture()) current = ArState::SessionInitializing;
}

void ArTracking::OnPhase(Phase phase) {
    if (phase != Phase::Devices) return;
    // Runs before the checks finish, so a session that becomes ready in this phase starts tracking
    // in the next.
    if (session && current >= ArState::Ready) Track();
    FinishChecks();
}

void ArTracking::FinishChecks() {
    if (current == ArState::CheckingAvailability) {
        current = Use<SimulatedDevices>().supportsAr ? ArState::Ready : ArState::Unsupported;
    }
    // The list is emptied first, so a check added while these finish waits for the next phase.
    for (const auto& check : std::exchange(checks, {})) check->Finish();
}

void ArTracking::Track() {
    if (!Permissions::IsGranted(Permission::Camera)) {
        // Asked once per `Start`, however many frames pass without the permission.
        if (!std::exchange(hasAskedForCamera, true)) Permissions::Request({Permission::Camera});
        return;
    }
    secondsRunning += Time::UnscaledDelta();
    current = secondsRunning < kSecondsUntilTracking ? ArState::SessionInitializing : ArState::SessionTracking;
}

void ArTracking::CleanUp() {
    current = ArState::None;
    session = nullptr;
    checks.clear();
    secondsRunning = 0;
}

void ArTracking::Count(Census& census) const { census["AR sessions"] += static_cast<bool>(session); }

}  // namespace engine
