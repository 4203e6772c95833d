#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math/Geometry.h"
#include "platform/scene/Component.h"

namespace engine {
namespace physics {
class Geometry;
class World;
}  // namespace physics

/// What Collider and Collider2D share. A collider takes part while it is enabled, and follows its transform and its
/// own fields, however they are changed. It belongs to the nearest body on its object or above it.
///
/// A trigger reports every collider that overlaps it; neither needs a body. Solid colliders report each other when
/// at least one belongs to a body that is not kinematic. Reports come after the fixed step, to the components of both
/// objects and of their bodies' objects. A collider that is disabled or destroyed leaves without an exit.
class PhysicsShape : public Component {
public:
    PhysicsShape();
    ~PhysicsShape() override;
    static void Describe(Type<PhysicsShape>& type);

    /// The box around it in the world, as of now.
    Bounds bounds();
    /// The two pass through each other unreported, also after being disabled and enabled.
    void IgnoreCollision(PhysicsShape& other, bool ignore = true);

    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;  ///< 0 to 1. Of two that meet, the higher counts.

protected:
    /// The numbers that its geometry is made from: when they change, it is made anew.
    using Measures = std::array<float, 6>;

    void OnEnable() override;
    void OnDisable() override;
    /// For a change that the measures do not show.
    void Invalidate() { isPlaced = false; }

private:
    friend class physics::World;

    virtual physics::World& world() const = 0;
    virtual Measures measures() const = 0;
    /// Brings `geometry` to where the transform is, making it if it is absent. Leaves it absent if there is no shape.
    virtual void Place(std::unique_ptr<physics::Geometry>& geometry) = 0;

    void Refresh();
    bool Ignores(const PhysicsShape& other) const;

    std::uint64_t id = 0;
    std::unique_ptr<physics::Geometry> geometry;
    Bounds box;
    std::uint32_t placedAt = 0;  ///< The transform's version.
    Measures placedWith{};
    bool isPlaced = false;
    std::vector<Ref<PhysicsShape>> ignored;
};

}  // namespace engine
