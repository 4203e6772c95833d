#pragma once

#include "tools/content/Node.h"

namespace content {

/// Makes the meshes at and below the node walkable ground for agents, of area 0 to 9. `fields` may set the agents'
/// size for the bake ("agentRadius", "agentHeight", "maxClimb", "maxSlope") and its "cellSize".
///
///     Walkable(scene.Add(ModelNode(bundle, "Level", ground)));
///     GroundArea(level.Add(ModelNode(bundle, "Shortcut", strip)), 5);
///     GroundArea(level.Add(ModelNode(bundle, "Rock", rock)), kNotWalkable);
///     Walker(scene.Add("Sheep").At(0, 0, -8), {{"speed", 2}, {"areaMask", 1}});
Node& Walkable(Node& node, int area = 0, const Json& fields = {});
/// Gives the meshes at and below the node, inside a walkable node, another area, or `kNotWalkable`: walked round.
inline constexpr int kNotWalkable = -1;
Node& GroundArea(Node& node, int area);
/// An agent that walks the ground; `fields` are those of "NavMeshAgent".
Node& Walker(Node& node, const Json& fields = {});

}  // namespace content
