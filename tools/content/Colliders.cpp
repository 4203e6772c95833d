/*
 * Attaches one collider or body component to a node and hands the node back, so that the calls can
 * be nested or chained. The trigger functions call their solid counterparts with "isTrigger" added
 * to the fields, so a change to a solid shape reaches its trigger too.
 */
#include "tools/content/Colliders.h"

namespace content {
namespace {

// Builds a new object around the flag, so shared constants such as `kBouncy` can be passed in and
// stay as they are.
Json AsTrigger(const Json& fields) { return Json{{"isTrigger", true}}.Merge(fields); }

}  // namespace

Node& SolidBox(Node& node, engine::Vec3 size, const Json& fields) {
    // The size goes in first and the caller's fields are merged onto it.
    return node.With("BoxCollider", Json{{"size", size}}.Merge(fields));
}

Node& TriggerBox(Node& node, engine::Vec3 size, const Json& fields) { return SolidBox(node, size, AsTrigger(fields)); }

Node& SolidSphere(Node& node, float radius, const Json& fields) {
    return node.With("SphereCollider", Json{{"radius", radius}}.Merge(fields));
}

Node& TriggerSphere(Node& node, float radius, const Json& fields) {
    return SolidSphere(node, radius, AsTrigger(fields));
}

Node& SolidRect(Node& node, engine::Vec2 size, const Json& fields) {
    return node.With("BoxCollider2D", Json{{"size", size}}.Merge(fields));
}

Node& TriggerRect(Node& node, engine::Vec2 size, const Json& fields) {
    return SolidRect(node, size, AsTrigger(fields));
}

Node& SolidCircle(Node& node, float radius, const Json& fields) {
    return node.With("CircleCollider2D", Json{{"radius", radius}}.Merge(fields));
}

Node& TriggerCircle(Node& node, float radius, const Json& fields) {
    return SolidCircle(node, radius, AsTrigger(fields));
}

Node& Body(Node& node, const Json& fields) { return node.With("Rigidbody", fields); }
Node& Body2D(Node& node, const Json& fields) { return node.With("Rigidbody2D", fields); }

}  // namespace content
