#pragma once

#include <vector>

#include "tools/content/Node.h"

namespace content {

/// A smooth path through the points, in the node's space ("BezierSpline").
Node& Path(Node& node, const std::vector<engine::Vec3>& points, bool loop = false);
/// An upright capsule that walks ("CharacterController"); `fields` may set its step and slope.
Node& Character(Node& node, float radius = 0.5f, float height = 2, const Json& fields = {});
/// A body driven as a small car, with a box of `size` ("Rigidbody", "BoxCollider", "WheeledVehicle"); `fields` are the
/// vehicle's: its curves, grip, ride height and trailer.
Node& Vehicle(Node& node, engine::Vec3 size, const Json& fields = {});

}  // namespace content
