/*
 * Adds movement components to a node. `Character` merges `fields` over its radius and height, so
 * they win; `Vehicle` passes them to the "WheeledVehicle" alone.
 */
#include "tools/content/Motion.h"

namespace content {

Node& Path(Node& node, const std::vector<engine::Vec3>& points, bool loop) {
    return node.With("BezierSpline", {{"points", points}, {"loop", loop}});
}

Node& Character(Node& node, float radius, float height, const Json& fields) {
    return node.With("CharacterController", Json{{"radius", radius}, {"height", height}}.Merge(fields));
}

Node& Vehicle(Node& node, engine::Vec3 size, const Json& fields) {
    return node.With("Rigidbody").With("BoxCollider", {{"size", size}}).With("WheeledVehicle", fields);
}

}  // namespace content
