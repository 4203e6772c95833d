#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// An upright capsule that walks: `Move` slides it along what it meets, up steps no higher than `stepOffset` and
/// slopes no steeper than `slopeLimit`, and down onto the ground below. It is a collider moved by its transform, so it
/// sets off the triggers it passes and stops the rays that meet it; bodies do not push it, and it pushes none.
///
///     const auto touched = controller.Move(velocity * Time::Delta());
///     if (controller.isGrounded()) velocity.y = 0;
class CharacterController final : public Collider {
public:
    /// What the last move met.
    enum Touches : int { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

    static void Describe(Type<CharacterController>& type);

    /// Moves by as much of `motion` as it can, and says what it met.
    int Move(Vec3 motion);
    /// Walks at `speed` across the ground, in units a second, falling under gravity; true when it is on the ground.
    bool SimpleMove(Vec3 speed);

    bool isGrounded() const { return (lastTouches & kBelow) != 0; }
    int collisionFlags() const { return lastTouches; }
    /// Of the last move, in units a second.
    Vec3 velocity() const { return lastVelocity; }

    float radius = 0.5f;
    float height = 2;           ///< From tip to tip.
    float stepOffset = 0.3f;    ///< The highest step that it walks up.
    float slopeLimit = 45;      ///< In degrees: steeper ground is a wall.
    float skinWidth = 0.02f;    ///< The gap that it keeps from what it meets.
    float minMoveDistance = 0;  ///< Moves shorter than this are not made.

private:
    Measures measures() const override { return {center.x, center.y, center.z, radius, height}; }
    physics::Volume MakeVolume(Vec3 scale) const override;

    struct Blocked {
        float distance;
        Vec3 normal;
    };
    /// The first solid collider other than what it carries that the capsule meets going from `from` along `direction`.
    std::optional<Blocked> Sweep(Vec3 from, Vec3 direction, float distance) const;
    /// Whether `collider` is its own or a child's: it moves with it.
    bool IsCarried(const Collider& collider) const;
    /// Goes as far as it can, keeping its skin; the normal of what stopped it, if anything did.
    std::optional<Vec3> Advance(Vec3& at, Vec3 step) const;
    Vec3 Slide(Vec3 at, Vec3 step, int& touches) const;
    bool IsGround(Vec3 normal) const;

    int lastTouches = kNone;
    Vec3 lastVelocity;
    float fallSpeed = 0;
};

}  // namespace engine
