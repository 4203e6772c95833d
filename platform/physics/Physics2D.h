#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/QueryFilter.h"

namespace engine {

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Questions about the enabled 2D colliders, as they stand at this moment, and the settings of their world.
/// Rays and sweeps answer nearest first, overlap tests oldest first. The clean-up restores the settings.
namespace Physics2D {

/// A ray does not find a collider that it starts in.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance = Math::kInfinity,
                                    QueryFilter filter = {});
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance = Math::kInfinity,
                                     QueryFilter filter = {});
/// A sweep finds a collider that it starts in, at distance 0.
std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance = Math::kInfinity,
                                        QueryFilter filter = {});

std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point, QueryFilter filter = {});
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
std::vector<Ref<Collider2D>> OverlapBox(Vec2 center, Vec2 size, QueryFilter filter = {});

Vec2 gravity();
void SetGravity(Vec2 gravity);
/// Colliders on the two layers pass through each other unreported.
void IgnoreLayerCollision(int first, int second, bool ignore = true);

}  // namespace Physics2D
}  // namespace engine
