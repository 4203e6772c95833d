#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Makes the meshes at and below its object walkable ground, of area `defaultArea` unless a `NavArea` below says
/// otherwise, for agents of the size given here. Steeper slopes than `maxSlope` and ground under less head room than
/// `agentHeight` are left out, and the ground keeps `agentRadius` from its edges and from what stands on it.
class NavMeshSurface final : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type);

    int defaultArea = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.4f;   ///< The highest step that an agent walks up.
    float maxSlope = 45;     ///< In degrees.
    float cellSize = 0.25f;  ///< The grain of the bake, across; heights are baked at a fifth of it.

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The area of the meshes at and below its object, inside a `NavMeshSurface`: 0 to 9, or `kNotWalkable` for what
/// stands in the way and is walked round.
class NavArea final : public Component {
public:
    static constexpr int kNotWalkable = -1;
    static void Describe(Type<NavArea>& type);

    int area = 0;
};

}  // namespace engine
