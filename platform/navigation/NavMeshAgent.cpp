/*
 * Holds an agent's settings and orders and leaves the walking to Navigation. SetDestination and
 * ResetPath only record a goal and its flags, which Navigation reads when it next steers the
 * agent, while Warp has it placed on the ground at once. Enabling registers the agent with
 * Navigation and disabling takes it out again, so an agent is moved only in between.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/navigation/Navigation.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {
constexpr float kDestinationReach = 4;  // How far from the ground a destination may lie.
}

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Method("SetDestination", [](NavMeshAgent& self, Vec3 target) { self.SetDestination(target); })
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    // Infinities are refused as well as NaN, before the ground is searched.
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) {
        throw std::invalid_argument(
            fmt::format("{}: a destination of ({}, {}, {})", object().Path(), target.x, target.y, target.z));
    }
    const auto ground = NavMesh::SamplePosition(target, kDestinationReach, areaMask);
    if (!ground) return false;
    // Nothing is written before ground is found, so a failed call leaves the old goal and its
    // flags in force.
    goal = ground->position;
    hasGoal = true;
    goalChanged = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    // The goal's position stays readable through destination(); clearing the flag is what makes
    // Steer halt the agent.
    hasGoal = false;
    goalChanged = false;
}

bool NavMeshAgent::Warp(Vec3 position) {
    if (!IsActiveAndEnabled()) return false;
    Use<Navigation>().Place(*this, position);
    return slot >= 0;
}

float NavMeshAgent::remainingDistance() const { return Use<Navigation>().RemainingDistanceOf(*this); }

std::vector<Vec3> NavMeshAgent::PathCorners() const { return Use<Navigation>().CornersOf(*this); }

void NavMeshAgent::OnEnable() { Use<Navigation>().Add(*this); }

void NavMeshAgent::OnDisable() {
    Use<Navigation>().Remove(*this);
    // Navigation writes the velocity only for agents in its crowd, so without this the last one
    // would linger while disabled.
    speedNow = {};
}

}  // namespace engine
