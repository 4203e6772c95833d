#pragma once

#include "games/ride/vehicle/VehicleDrive.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheeledVehicle.h"
#include "platform/scene/Component.h"

namespace QBTrundleLine {

enum class VehicleType { Car = 0, Train = 1 };

/// The vehicle's own sounds: a horn at the start, a landing after a fall, a peel-out from a standing start and a
/// crash at speed.
class VehicleAudioController final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleAudioController>& type);

    VehicleType vehicleType = VehicleType::Car;
    float minimumSpeedCrashSfx = 40;  ///< km/h.
    float fallSpeedThreshold = 3;     ///< Units a second, downwards or upwards.
    float peelOutSpeed = 15;          ///< km/h.
    float yVel = 0;
    bool wasInTheAir = false, hasLanded = false, isPeelingOut = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    engine::Routine Greet();
    void CheckLanding(bool grounded);
    void CheckPeelOut();

    engine::Ref<VehicleDrive> drive;
    engine::Ref<engine::WheeledVehicle> wheels;
    engine::Ref<engine::Rigidbody> body;
    bool wasEnabled = false;
};

/// Turns the steering-wheel model with the vehicle's steering angle.
class SteeringWheelAnimationController final : public engine::Component {
public:
    static void Describe(engine::Type<SteeringWheelAnimationController>& type);

    engine::Ref<engine::Animator> animator;

private:
    void OnEnable() override;
    void OnUpdate() override;
    engine::Ref<VehicleDrive> drive;
};

/// The engine's hum: while the source on the vehicle plays `rollingClip`, its pitch moves each frame a fraction of the
/// way towards `minimumPitch` + |speed| / `fullSpeed`. It starts the clip, looping, when first enabled with one.
class VehicleEngineSound final : public engine::Component {
public:
    static void Describe(engine::Type<VehicleEngineSound>& type);

    /// The pitch that the hum moves towards at a speed, in km/h.
    float TargetPitch(float speed) const;

    engine::Ref<engine::AudioClip> rollingClip;
    float minimumPitch = 0.7f;
    float fullSpeed = 20;       ///< km/h for each step of pitch above the minimum.
    float pitchFollow = 0.05f;  ///< Of the remaining difference, each frame; taken within 0 to 1.

private:
    void OnEnable() override;
    void OnUpdate() override;
    engine::Ref<VehicleDrive> drive;
    engine::Ref<engine::AudioSource> source;
    bool started = false;
};

}  // namespace QBTrundleLine
