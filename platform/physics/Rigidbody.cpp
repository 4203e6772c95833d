/*
 * Binds the shared body to the 3D world, and describes velocity as a property read and written
 * through its accessors.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/space/World3D.h"

namespace engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Base<PhysicsBody>().Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity);
}

Vec3 Rigidbody::position() const { return transform().position(); }
// Unlike `MovePosition`, this gathers nothing for the next step.
void Rigidbody::MoveRotation(Quat rotation) { transform().SetRotation(rotation); }
physics::World& Rigidbody::world() const { return Use<physics::World3D>(); }

}  // namespace engine
