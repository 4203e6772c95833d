#pragma once

#include <cstdint>

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
namespace physics {
class World;
}

enum class ForceMode {
    Force,           ///< Acts through the next fixed step.
    Impulse,         ///< Changes the velocity at once.
    Acceleration,    ///< A force, whatever the mass.
    VelocityChange,  ///< An impulse, whatever the mass.
};

/// What Rigidbody and Rigidbody2D share. A body moves its transform in every fixed step, with the colliders on its
/// object and below it, and turns about the object's origin. Writing the transform puts it there at once.
class PhysicsBody : public Component {
public:
    static void Describe(Type<PhysicsBody>& type);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool isKinematic = false;  ///< Only its transform moves it: it pushes other bodies, and nothing pushes it.
    bool useGravity = true;
    float gravityScale = 1;
    bool freezeRotation = false;
    bool continuous = false;  ///< For small fast bodies, which would otherwise pass through thin things.

protected:
    void OnEnable() override;
    void OnDisable() override;

    void Push(Vec3 force, ForceMode mode);
    void Twist(Vec3 torque, ForceMode mode);
    void Glide(Vec3 position);
    void Jump(Vec3 position);

    Vec3 linearVelocity;
    Vec3 spin;  ///< Radians a second.

private:
    friend class physics::World;

    virtual physics::World& world() const = 0;
    float usableMass() const;

    std::uint64_t id = 0;
    // Gathered for the next step.
    Vec3 acceleration;
    Vec3 angularImpulse;
    Vec3 travel;
    bool hasJumped = false;
};

}  // namespace engine
