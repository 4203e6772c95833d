#pragma once

#include <optional>
#include <vector>

#include "platform/core/math/Geometry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/QueryFilter.h"

namespace engine {

struct RaycastHit {
    /// The object of the collider's body, or else the collider's own.
    SceneObject& object() const { return body ? body->object() : collider->object(); }

    Ref<Collider> collider;
    Ref<Rigidbody> body;  ///< May be absent.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled 3D colliders, as they stand at this moment, and the settings of their world.
/// Rays and sweeps answer nearest first, overlap tests oldest first. The clean-up restores the settings.
///
///     if (auto hit = Physics::Raycast(aim, 100, {.hitsTriggers = false})) LockOn(hit->object());
namespace Physics {

/// A ray does not find a collider that it starts in, nor a mesh's surface from behind.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::kInfinity, QueryFilter filter = {});
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::kInfinity, QueryFilter filter = {});

/// A sweep finds a collider that it starts in, at distance 0.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Math::kInfinity,
                                     QueryFilter filter = {});
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Math::kInfinity,
                                      QueryFilter filter = {});

/// A capsule standing upright, its tips `height` apart, swept from `center` along the ray's direction.
std::vector<RaycastHit> CapsuleCastAll(const Ray& ray, float radius, float height, float maxDistance = Math::kInfinity,
                                       QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation = Quat::Identity, QueryFilter filter = {});

Vec3 gravity();
void SetGravity(Vec3 gravity);
/// Colliders on the two layers pass through each other unreported.
void IgnoreLayerCollision(int first, int second, bool ignore = true);
bool GetIgnoreLayerCollision(int first, int second);

}  // namespace Physics
}  // namespace engine
