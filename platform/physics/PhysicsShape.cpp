/*
 * Brings a collider's geometry and box up to date on demand: `Refresh` compares the transform's
 * version and the measures with those of the last placing, and does nothing if both match.
 */
#include "platform/physics/PhysicsShape.h"

#include <algorithm>

#include "platform/physics/world/World.h"

namespace engine {

PhysicsShape::PhysicsShape() = default;
// Defined here because destroying the `unique_ptr` needs the complete Geometry, which the header
// only declares.
PhysicsShape::~PhysicsShape() = default;

void PhysicsShape::Describe(Type<PhysicsShape>& type) {
    type.Field("isTrigger", &PhysicsShape::isTrigger)
        .Field("friction", &PhysicsShape::friction)
        .Field("bounciness", &PhysicsShape::bounciness);
}

Bounds PhysicsShape::bounds() {
    Refresh();
    return box;
}

void PhysicsShape::IgnoreCollision(PhysicsShape& other, bool ignore) {
    const auto note = [ignore](PhysicsShape& self, PhysicsShape& partner) {
        // Dead references and any earlier note of the partner go first, so repeated calls leave no
        // duplicates and `ignore` = false simply removes it.
        std::erase_if(self.ignored, [&](const Ref<PhysicsShape>& shape) { return !shape || shape.Get() == &partner; });
        if (ignore) self.ignored.emplace_back(partner);
    };
    note(*this, other);
    note(other, *this);
}

bool PhysicsShape::Ignores(const PhysicsShape& other) const {
    return std::ranges::any_of(ignored, [&](const Ref<PhysicsShape>& shape) { return shape.Get() == &other; });
}

void PhysicsShape::OnEnable() { id = world().Add(*this); }
void PhysicsShape::OnDisable() { world().Remove(id); }

void PhysicsShape::Refresh() {
    const std::uint32_t version = transform().WorldVersion();
    const Measures now = measures();
    if (!isPlaced || now != placedWith) {
        // Without geometry, `Place` makes it anew; after a mere move it is kept and only brought
        // to the new place.
        geometry.reset();
    } else if (version == placedAt) {
        return;
    }
    placedAt = version;
    placedWith = now;
    isPlaced = true;

    const auto inWorld = [](float value) { return physics::InWorld(value); };
    // The transformed point (1, 1, 1) carries position, rotation and scale together. Out of range,
    // the shape has no geometry and an empty box at its position.
    if (physics::InWorld(transform().TransformPoint(Vec3::One)) && std::ranges::all_of(now, inWorld)) {
        Place(geometry);
    } else {
        geometry.reset();
    }
    box = geometry ? geometry->bounds() : Bounds{transform().position(), Vec3::Zero};
}

}  // namespace engine
