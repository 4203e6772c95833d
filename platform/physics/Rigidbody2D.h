#pragma once

#include "platform/core/math/Vec.h"
#include "platform/physics/PhysicsBody.h"

namespace engine {

/// A body in the world's xy plane; its z is left alone. A unit may be a metre or a pixel.
/// Its switches (`isKinematic`, `gravityScale`, `mass`...) are those of PhysicsBody.
///
///     ball->AddForce({500, 1000}, ForceMode::Impulse);
class Rigidbody2D final : public PhysicsBody {
public:
    static void Describe(Type<Rigidbody2D>& type);

    Vec2 velocity() const { return {linearVelocity.x, linearVelocity.y}; }
    void SetVelocity(Vec2 velocity) { linearVelocity = {velocity.x, velocity.y, 0}; }
    /// Degrees a second, anticlockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degrees);

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force) { Push({force.x, force.y, 0}, mode); }
    void AddTorque(float torque, ForceMode mode = ForceMode::Force) { Twist({0, 0, torque}, mode); }

    Vec2 position() const;
    /// Goes there without meeting anything on the way.
    void SetPosition(Vec2 position);
    /// The transform is there at once; the next step finds the triggers on the way and, if the body is kinematic,
    /// pushes the bodies on it.
    void MovePosition(Vec2 position);

private:
    physics::World& world() const override;
};

}  // namespace engine
