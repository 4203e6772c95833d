/*
 * Gives the vehicle its sounds and turns its steering-wheel model, from what the `VehicleDrive`,
 * `WheeledVehicle` and `Rigidbody` on the same object report. The references are looked up on
 * enabling, and one that is absent is skipped. Every frame the audio controller steps two small
 * state machines, one for landings and one for the peel-out, whose flags keep one event from
 * sounding frame after frame. The engine sound follows the speed by its pitch.
 */
#include "games/ride/vehicle/VehicleExtras.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "games/ride/audio/AudioManager.h"
#include "platform/core/Random.h"
#include "platform/core/math/Math.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kGreetingDelay = 1.5f;
// A higher value makes the peel-out rarer.
constexpr float kPeelOutChance = 0.4f;  ///< A draw above this plays the peel-out.

const char* ByType(VehicleType type, const char* car, const char* train) {
    return type == VehicleType::Car ? car : train;
}
}  // namespace

void VehicleAudioController::Describe(Type<VehicleAudioController>& type) {
    type.Field("vehicleType", &VehicleAudioController::vehicleType)
        .Field("minimumSpeedCrashSfx", &VehicleAudioController::minimumSpeedCrashSfx)
        .Field("fallSpeedThreshold", &VehicleAudioController::fallSpeedThreshold)
        .Field("peelOutSpeed", &VehicleAudioController::peelOutSpeed);
}

void VehicleAudioController::OnEnable() {
    // Disabling and enabling the vehicle again doesn't repeat the greeting.
    if (!std::exchange(wasEnabled, true)) StartRoutine(Greet(), "Greet");
}

Routine VehicleAudioController::Greet() {
    drive = GetComponent<VehicleDrive>();
    wheels = GetComponent<WheeledVehicle>();
    body = GetComponent<Rigidbody>();
    co_await Seconds(kGreetingDelay);
    AudioManager::Instance().PlaySFX(ByType(vehicleType, "Car Horn", "Train Whistle"));
}

// A hard bump whose wheels stay down lands at once.
void VehicleAudioController::CheckLanding(bool grounded) {
    // On the ground after a landing the state only resets, so vertical speed isn't measured again
    // until the wheels leave the ground.
    if (grounded && hasLanded) {
        wasInTheAir = false;
    } else if (!wasInTheAir) {
        // Both directions count: at a threshold of 3, a speed of -3.5 or 3.5 arms the landing
        // sound and -2 doesn't. Without a body the speed is 0.
        yVel = body ? std::abs(body->velocity().y) : 0;
        if (yVel < fallSpeedThreshold) return;
        wasInTheAir = true;
        hasLanded = false;
    }
    if (wasInTheAir && grounded && !hasLanded) {
        AudioManager::Instance().PlaySFX(ByType(vehicleType, "Car Land", "Train Land"));
        yVel = 0;
        hasLanded = true;
    }
}

void VehicleAudioController::CheckPeelOut() {
    if (!drive) return;
    // Rounding makes a throttle of 0.6 count as full and 0.4 as none.
    const int throttle = Math::RoundToInt(drive->throttle());
    if (throttle == 1 && !isPeelingOut && drive->speed() >= peelOutSpeed) {
        if (vehicleType == VehicleType::Car && Random::Unit() > kPeelOutChance) {
            AudioManager::Instance().PlaySFX("Car Peelout");
        }
        // Also set for a train and after a lost draw, so a run above `peelOutSpeed` gets one draw
        // instead of one each frame.
        isPeelingOut = true;
    }
    if (drive->speed() <= peelOutSpeed && isPeelingOut) isPeelingOut = false;
}

void VehicleAudioController::OnUpdate() {
    CheckLanding(wheels && wheels->isGrounded());
    CheckPeelOut();
}

void VehicleAudioController::OnCollisionEnter(const Collision&) {
    // The speed is negative in reverse, so with a threshold of 0 or more only forward driving
    // sounds the crash.
    if (drive && drive->speed() > minimumSpeedCrashSfx) AudioManager::Instance().PlaySFX("Car Crash");
}

void SteeringWheelAnimationController::Describe(Type<SteeringWheelAnimationController>& type) {
    type.Field("animator", &SteeringWheelAnimationController::animator);
}

void SteeringWheelAnimationController::OnEnable() { drive = GetComponent<VehicleDrive>(); }

void SteeringWheelAnimationController::OnUpdate() {
    // The parameter takes degrees, not a share of the full lock.
    if (animator && drive) animator->SetFloat("direction", drive->steeringAngle());
}

void VehicleEngineSound::Describe(Type<VehicleEngineSound>& type) {
    type.Field("rollingClip", &VehicleEngineSound::rollingClip)
        .Field("minimumPitch", &VehicleEngineSound::minimumPitch)
        .Field("fullSpeed", &VehicleEngineSound::fullSpeed)
        .Field("pitchFollow", &VehicleEngineSound::pitchFollow);
}

// With the defaults, 20 km/h gives 0.7 + 1 = 1.7 and -10 km/h gives 1.2. A `fullSpeed` of 0 or
// less leaves the minimum pitch and avoids a division by 0.
float VehicleEngineSound::TargetPitch(float speed) const {
    return minimumPitch + (fullSpeed > 0 ? std::abs(speed) / fullSpeed : 0);
}

void VehicleEngineSound::OnEnable() {
    drive = GetComponent<VehicleDrive>();
    source = GetComponent<AudioSource>();
    if (started || !source || !rollingClip) return;
    // Set only once both source and clip exist, so an enabling without them leaves a later one
    // free to start the hum.
    started = true;
    source->loop = true;
    source->SetClip(rollingClip);
    source->Play();
}

void VehicleEngineSound::OnUpdate() {
    if (!drive || !source || !rollingClip || source->clip() != rollingClip || !source->IsPlaying()) return;
    // From 0.7 towards 1.7 the first frames give 0.75 and then 0.7975. The clamp keeps the pitch
    // from overshooting its target.
    source->pitch += std::clamp(pitchFollow, 0.f, 1.f) * (TargetPitch(drive->speed()) - source->pitch);
}

}  // namespace QBTrundleLine
