/*
 * Adds navigation components to a node; in `Walkable`, a "defaultArea" in `fields` wins over
 * `area`.
 */
#include "tools/content/Navigation.h"

namespace content {

Node& Walkable(Node& node, int area, const Json& fields) {
    return node.With("NavMeshSurface", Json{{"defaultArea", area}}.Merge(fields));
}

Node& GroundArea(Node& node, int area) { return node.With("NavArea", {{"area", area}}); }

Node& Walker(Node& node, const Json& fields) { return node.With("NavMeshAgent", fields); }

}  // namespace content
