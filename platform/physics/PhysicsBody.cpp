/*
 * Collects what a body is told between fixed steps, for the world to use in the next one. Enabling
 * registers the body and keeps the id that disabling needs to remove it. Pushes and twists are
 * dropped while the body is kinematic, but `Glide` and `Jump` still move it.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/world/World.h"

namespace engine {
namespace {
constexpr float kLightest = 1e-4f;
}

void PhysicsBody::Describe(Type<PhysicsBody>& type) {
    type.Field("mass", &PhysicsBody::mass)
        .Field("drag", &PhysicsBody::drag)
        .Field("angularDrag", &PhysicsBody::angularDrag)
        .Field("isKinematic", &PhysicsBody::isKinematic)
        .Field("useGravity", &PhysicsBody::useGravity)
        .Field("gravityScale", &PhysicsBody::gravityScale)
        .Field("freezeRotation", &PhysicsBody::freezeRotation)
        .Field("continuous", &PhysicsBody::continuous);
}

void PhysicsBody::OnEnable() { id = world().Add(*this); }
void PhysicsBody::OnDisable() { world().Remove(id); }

// A mass of 0, below 0 or not a number fails the comparison and becomes `kLightest`, so the
// divisions in `Push` never meet a zero.
float PhysicsBody::usableMass() const { return mass > kLightest ? std::min(mass, physics::kWorldRadius) : kLightest; }

void PhysicsBody::Push(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        // The mass is applied now, not in the step: force 10 on mass 2 adds 5, whatever the mass
        // becomes later.
        case ForceMode::Force: acceleration += force / usableMass(); break;
        case ForceMode::Impulse: linearVelocity += force / usableMass(); break;
        case ForceMode::Acceleration: acceleration += force; break;
        case ForceMode::VelocityChange: linearVelocity += force; break;
    }
}

void PhysicsBody::Twist(Vec3 torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        // A torque of 10 with a step of 0.02 s gathers 0.2. The mass plays no part here.
        case ForceMode::Force: angularImpulse += torque * Time::FixedStep(); break;
        case ForceMode::Impulse: angularImpulse += torque; break;
        case ForceMode::Acceleration: spin += torque * Time::FixedStep(); break;
        case ForceMode::VelocityChange: spin += torque; break;
    }
}

void PhysicsBody::Glide(Vec3 position) {
    // Must come before the transform is written, or the difference would be 0. Several glides add
    // up.
    travel += position - transform().position();
    transform().SetPosition(position);
}

void PhysicsBody::Jump(Vec3 position) {
    // Forgets earlier glides, so their path is not taken as travel from the new place.
    travel = Vec3::Zero;
    hasJumped = true;
    transform().SetPosition(position);
}

}  // namespace engine
