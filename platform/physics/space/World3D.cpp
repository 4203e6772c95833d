/*
 * Connects the common World to the 3D solver, which is created at the first Solve and kept for
 * later steps until it is dropped, and passes each touch on to the matching component hook.
 */
#include "platform/physics/space/World3D.h"

#include "platform/physics/Collider.h"

namespace engine::physics {
namespace {

// By Stage.
constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                     &Component::OnCollisionExit};

}  // namespace

std::vector<Touch> World3D::Solve(std::span<Solid> solids, float seconds, const PairFilter& filter) {
    if (!solver) solver.emplace();
    return solver->Step(solids, seconds, filter);
}

void World3D::Tell(Component& listener, Stage stage, const Touch& touch, PhysicsShape& other) {
    // The cast is unchecked, so `other` has to be a Collider.
    auto& collider = static_cast<Collider&>(other);
    const auto hook = static_cast<std::size_t>(stage);
    if (touch.isTrigger) return (listener.*kTriggerHooks[hook])(collider);
    (listener.*
     kCollisionHooks[hook])({collider, collider.attachedBody(), touch.point, touch.normal, touch.relativeVelocity});
}

}  // namespace engine::physics
