/*
 * Creates the Box2D solver on its first use, passes steps on to it, and turns touches into calls
 * of a component's 2D trigger or collision hooks.
 */
#include "platform/physics/plane/World2D.h"

#include "platform/physics/Collider2D.h"

namespace engine::physics {
namespace {

// By Stage.
constexpr std::array kTriggerHooks{&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D,
                                   &Component::OnTriggerExit2D};
constexpr std::array kCollisionHooks{&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                                     &Component::OnCollisionExit2D};

}  // namespace

std::vector<Touch> World2D::Solve(std::span<Solid> solids, float seconds, const PairFilter& filter) {
    if (!solver) solver.emplace();
    return solver->Step(solids, seconds, filter);
}

void World2D::Tell(Component& listener, Stage stage, const Touch& touch, PhysicsShape& other) {
    auto& collider = static_cast<Collider2D&>(other);
    // The stage's number picks the hook, so both tables must keep the order of `Stage`. A trigger
    // hook gets only the collider, without the contact's details.
    const auto hook = static_cast<std::size_t>(stage);
    if (touch.isTrigger) return (listener.*kTriggerHooks[hook])(collider);
    (listener.*kCollisionHooks[hook])(
        {collider, collider.attachedBody(), touch.point.xy(), touch.normal.xy(), touch.relativeVelocity.xy()});
}

}  // namespace engine::physics
