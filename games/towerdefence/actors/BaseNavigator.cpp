/*
 * Turns a wish to go somewhere into agent settings, and on update compares the agent's position
 * with its destination. SeekTarget sets the stop flag that CurrentTarget reads, so a stopped agent
 * has no target and TestReached does not call ReachedTarget for it.
 */
#include "games/towerdefence/actors/BaseNavigator.h"

#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {
constexpr float kShortestSegment = 0.00001f;
}

void BaseNavigator::Describe(engine::Type<BaseNavigator>& type) {
    type.Field("ignoreHeight", &BaseNavigator::ignoreHeight);
}

void BaseNavigator::OnCreate() {
    navAgent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    if (!animator) animator = object().GetComponentInChildren<engine::Animator>();
}

std::optional<engine::Vec3> BaseNavigator::CurrentTarget() const {
    if (!navAgent || navAgent->isStopped || !navAgent->hasPath()) return std::nullopt;
    return navAgent->destination();
}

void BaseNavigator::SeekTarget(std::optional<engine::Vec3> target) {
    if (!navAgent) return;
    navAgent->SetEnabled(true);
    if (!target) {
        navAgent->isStopped = true;
        return;
    }
    navAgent->SetDestination(*target);
    navAgent->isStopped = false;
}

void BaseNavigator::TestReached() {
    if (!navAgent || !navAgent->enabled()) return;
    const std::optional<engine::Vec3> target = CurrentTarget();
    if (!target) return;
    // The agent's radius counts as ground already covered: with radius 1 and stopping distance 2,
    // a target 3 units away is reached.
    engine::Vec3 offset = *target - transform().position();
    if (ignoreHeight) offset.y = 0;
    if (offset.Length() - navAgent->radius <= navAgent->stoppingDistance) ReachedTarget();
}

engine::Vec3 BaseNavigator::GetFuturePos(const engine::NavMeshAgent& agent, float time) {
    const std::vector<engine::Vec3> corners = agent.PathCorners();
    engine::Vec3 current = agent.transform().position();
    if (corners.empty()) return current;
    float budget = agent.speed * time;
    for (const engine::Vec3& corner : corners) {
        const engine::Vec3 segment = corner - current;
        const float length = segment.Length();
        // The budget is the distance still to travel. With 4 units and corners 3 and then 5 units
        // apart, it falls to 1, then to -4.
        budget -= length;
        if (budget > 0) {
            current = corner;
            continue;
        }
        if (length < kShortestSegment) return corner;
        // The budget is zero or negative here, so this steps back from the corner: -4 / 5 leaves
        // the point 1 unit into the second segment.
        return corner + segment * (budget / length);
    }
    return corners.back();
}

}  // namespace Kz9Tower
