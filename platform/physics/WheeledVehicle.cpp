#include "platform/physics/WheeledVehicle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Physics.h"

namespace engine {
namespace {

constexpr float kLeast = 1e-4f;

Vec3 Along(Vec3 v, Vec3 axis) { return axis * Dot(v, axis); }

/// Towards 0 by `step`, never past it.
float TowardsRest(float value, float step) {
    return value > 0 ? std::max(value - step, 0.f) : std::min(value + step, 0.f);
}

/// A control that is not a number would leave the body's velocity not a number, and the car stuck where it is.
bool ClearIfNotANumber(float& control) {
    if (!std::isnan(control)) return false;
    control = 0;
    return true;
}

}  // namespace

void WheeledVehicle::Describe(Type<WheeledVehicle>& type) {
    type.Field("throttle", &WheeledVehicle::throttle)
        .Field("steering", &WheeledVehicle::steering)
        .Field("brake", &WheeledVehicle::brake)
        .Field("torqueCurve", &WheeledVehicle::torqueCurve)
        .Field("steeringCurve", &WheeledVehicle::steeringCurve)
        .Field("brakeDeceleration", &WheeledVehicle::brakeDeceleration)
        .Field("boostFactor", &WheeledVehicle::boostFactor)
        .Field("grip", &WheeledVehicle::grip)
        .Field("rideHeight", &WheeledVehicle::rideHeight)
        .Field("groundReach", &WheeledVehicle::groundReach)
        .Field("settling", &WheeledVehicle::settling)
        .Field("trailer", &WheeledVehicle::trailer)
        .Field("hitch", &WheeledVehicle::hitch)
        .Field("trailerLength", &WheeledVehicle::trailerLength)
        .Method("Boost", &WheeledVehicle::Boost);
}

void WheeledVehicle::Boost(float seconds) { boostLeft = std::max(boostLeft, seconds); }

void WheeledVehicle::OnFixedUpdate() {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    if (!body) return;
    const int cleared = ClearIfNotANumber(throttle) + ClearIfNotANumber(steering) + ClearIfNotANumber(brake);
    if (cleared > 0) {
        Log::Error("{}: a throttle, steering or brake that is not a number is taken as 0", object().Path());
    }
    const float seconds = Time::Delta();
    boostLeft = std::max(boostLeft - seconds, 0.f);

    // The ground test: a ray down from the ride height, past it by the reach, that meets anything but itself.
    const Vec3 from = transform().position();
    std::optional<RaycastHit> ground;
    for (const RaycastHit& hit :
         Physics::RaycastAll({from, Vec3::Down}, rideHeight + groundReach, {.hitsTriggers = false})) {
        if (&hit.object() != &object()) {
            ground = hit;
            break;
        }
    }
    onGround = ground.has_value();
    if (!onGround) {
        speedAlong = Dot(body->velocity(), transform().forward());
        return;
    }
    Drive(*body, seconds, ground->normal, ground->point.y);
}

void WheeledVehicle::Drive(Rigidbody& body, float seconds, Vec3 groundNormal, float groundHeight) {
    const Vec3 up = groundNormal;
    Vec3 forward = transform().forward() - Along(transform().forward(), up);
    if (forward.Length() < kLeast) return;
    forward = forward / forward.Length();
    const Vec3 velocity = body.velocity();
    speedAlong = Dot(velocity, forward);
    const float pace = std::abs(speedAlong);

    // Along the way: the drive by the curve at this speed, and the brake.
    const float strength = isBoosting() ? boostFactor : 1;
    const float drive = std::clamp(throttle, -1.f, 1.f) * torqueCurve.Evaluate(pace / strength) * strength;
    const bool drivesAgainst = speedAlong * drive < 0;
    float along = speedAlong + drive * seconds;
    if (drivesAgainst && along * speedAlong < 0) along = 0;  // Throttle against the motion stops it, then reverses.
    along = TowardsRest(along, std::clamp(brake, 0.f, 1.f) * brakeDeceleration * seconds);

    // Across: most of the slide goes. Up and down: back to the ride height.
    const Vec3 sideways = velocity - Along(velocity, forward) - Along(velocity, up);
    const float kept = std::pow(1 - std::clamp(grip, 0.f, 1.f), seconds);
    const float gap = groundHeight + rideHeight - transform().position().y;
    body.SetVelocity(forward * along + sideways * kept + Vec3::Up * (gap * settling));
    body.SetAngularVelocity({});

    // The turn, which reverses with the motion, as a car's does.
    const float turn = std::clamp(steering, -1.f, 1.f) * steeringCurve.Evaluate(pace) * (speedAlong < 0 ? -1.f : 1.f);
    if (std::abs(turn) > kLeast) {
        body.MoveRotation(Quat::AngleAxis(turn * seconds, Vec3::Up) * transform().rotation());
    }
    speedAlong = along;
}

void WheeledVehicle::OnLateUpdate() { PullTrailer(); }

void WheeledVehicle::PullTrailer() {
    if (!trailer) return;
    // The trailer's front swings round behind the hitch, so it cuts each bend short, as a real one does.
    const Vec3 hook = transform().TransformPoint(hitch);
    Vec3 pull = hook - trailer->position();
    pull.y = 0;
    if (pull.Length() < kLeast) return;
    const Vec3 heading = pull / pull.Length();
    trailer->SetRotation(Quat::LookRotation(heading));
    trailer->SetPosition(hook - heading * trailerLength);
}

}  // namespace engine
