#pragma once

#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

namespace engine {

/// Walks its object over the ground towards a destination, round what stands in the way and round other agents, on
/// the areas of its mask only. It moves once a frame, after the updates, and turns to face the way it goes.
///
///     agent.areaMask = (1 << 0) | (1 << 7);
///     agent.SetDestination(goal);
///     if (agent.remainingDistance() <= agent.stoppingDistance) Arrive();
///
/// Disabled, it leaves the ground; enabled again, it rejoins it where its object stands, as after `Warp`. An agent
/// whose object was moved by anything else rejoins where it was put. While it is not on the ground it does nothing.
class NavMeshAgent final : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    /// Reads back at once: the ground's point nearest `target`. False, with the old destination kept, where there is
    /// none within a few units. Throws std::invalid_argument for a target that is not a number.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return goal; }
    bool hasPath() const { return hasGoal; }
    /// Forgets the destination; the agent comes to rest.
    void ResetPath();
    /// Puts it on the ground's point nearest `position` at once, keeping its destination.
    bool Warp(Vec3 position);

    /// Along the ground to the destination, or 0 without one. Beyond the first few corners it is the length of a
    /// path worked out anew.
    float remainingDistance() const;
    /// From where it stands to the destination, both included.
    std::vector<Vec3> PathCorners() const;
    Vec3 velocity() const { return speedNow; }
    bool isOnNavMesh() const { return slot >= 0; }

    float speed = 3.5f;        ///< Units a second at most.
    float acceleration = 8;    ///< Units a second, every second.
    float angularSpeed = 360;  ///< Degrees a second that it turns to face the way it goes.
    float radius = 0.5f;       ///< For keeping apart from other agents.
    float height = 2;
    float stoppingDistance = 0;  ///< It comes to rest this far from the destination.
    float baseOffset = 0;        ///< How far its object stands above the ground.
    int avoidancePriority = 50;  ///< 0 to 99: the lower, the less it gives way to other agents.
    int areaMask = kAllNavAreas;
    bool isStopped = false;  ///< Halts it where it is, keeping its destination.
    bool updateRotation = true;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 goal;
    bool hasGoal = false;
    Vec3 speedNow;
    Vec3 placed;    ///< Where it last put its object, to tell when something else has moved it.
    int slot = -1;  ///< In the crowd; -1 while it is not on the ground.
    bool needsPlacing = true;
    bool goalChanged = false;
};

}  // namespace engine
