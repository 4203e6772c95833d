/*
 * Fits the shared three-part body to the plane, keeping the transform's z on every move and
 * converting between degrees outside and radians in `spin`.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/math/Math.h"
#include "platform/physics/plane/World2D.h"

namespace engine {

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Base<PhysicsBody>().Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity);
}

float Rigidbody2D::angularVelocity() const { return spin.z * Math::kRadToDeg; }
// 180 degrees become about 3.14 around z; any spin around x and y is cleared.
void Rigidbody2D::SetAngularVelocity(float degrees) { spin = {0, 0, degrees * Math::kDegToRad}; }

Vec2 Rigidbody2D::position() const { return transform().position().xy(); }
void Rigidbody2D::SetPosition(Vec2 position) { Jump(position.WithZ(transform().position().z)); }
void Rigidbody2D::MovePosition(Vec2 position) { Glide(position.WithZ(transform().position().z)); }
physics::World& Rigidbody2D::world() const { return Use<physics::World2D>(); }

}  // namespace engine
