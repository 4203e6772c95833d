#pragma once

#include "tools/content/Node.h"

// Each gives a node a collider or a body, and returns the node. `fields` sets any other field of the component.
//
//     TriggerSphere(scene.Add("Coin").At(0, 1, 20), 0.5f);
//     Body2D(SolidCircle(scene.Add("Ball"), 16, kBouncy), kWeightless);
namespace content {

/// For a collider: it loses no speed, and takes no spin, from what it hits.
inline const Json kBouncy = {{"bounciness", 1}, {"friction", 0}};
/// For a body.
inline const Json kKinematic = {{"isKinematic", true}};
inline const Json kWeightless = {{"useGravity", false}, {"freezeRotation", true}, {"continuous", true}};

Node& SolidBox(Node& node, engine::Vec3 size = engine::Vec3::One, const Json& fields = {});
Node& SolidSphere(Node& node, float radius = 0.5f, const Json& fields = {});
Node& TriggerBox(Node& node, engine::Vec3 size = engine::Vec3::One, const Json& fields = {});
Node& TriggerSphere(Node& node, float radius = 0.5f, const Json& fields = {});
Node& Body(Node& node, const Json& fields = {});

Node& SolidRect(Node& node, engine::Vec2 size, const Json& fields = {});
Node& SolidCircle(Node& node, float radius, const Json& fields = {});
Node& TriggerRect(Node& node, engine::Vec2 size, const Json& fields = {});
Node& TriggerCircle(Node& node, float radius, const Json& fields = {});
Node& Body2D(Node& node, const Json& fields = {});

}  // namespace content
