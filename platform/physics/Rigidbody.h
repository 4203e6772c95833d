#pragma once

#include "platform/core/math/Quat.h"
#include "platform/physics/PhysicsBody.h"

namespace engine {

/// A body in space. Its switches (`isKinematic`, `useGravity`, `mass`...) are those of PhysicsBody.
///
///     body->SetVelocity(transform().forward() * speed);
class Rigidbody final : public PhysicsBody {
public:
    static void Describe(Type<Rigidbody>& type);

    Vec3 velocity() const { return linearVelocity; }
    void SetVelocity(Vec3 velocity) { linearVelocity = velocity; }
    /// Radians a second about each world axis.
    Vec3 angularVelocity() const { return spin; }
    void SetAngularVelocity(Vec3 velocity) { spin = velocity; }

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force) { Push(force, mode); }
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { Twist(torque, mode); }

    Vec3 position() const;
    /// Goes there without meeting anything on the way.
    void SetPosition(Vec3 position) { Jump(position); }
    /// The transform is there at once; the next step finds the triggers on the way and, if the body is kinematic,
    /// pushes the bodies on it.
    void MovePosition(Vec3 position) { Glide(position); }
    void MoveRotation(Quat rotation);

private:
    physics::World& world() const override;
};

}  // namespace engine
