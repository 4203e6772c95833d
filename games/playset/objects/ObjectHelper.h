#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace engine {
class Collider2D;
class PolygonCollider2D;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Playset {

class FerritObject;

/// Point tests and small searches that the playset's components share.
namespace ObjectHelper {

/// False for an absent collider, else its own point test.
bool IsInBounds(engine::Collider2D* collider, engine::Vec2 pos);
/// Whether `pos` lies in the trigger collider of `owner`: a target's hit test over the object that carries it. False
/// without an owner.
bool IsInTriggerOf(const engine::Ref<FerritObject>& owner, engine::Vec2 pos);
/// Fits `b` into the box of `a`. Only shrinks unless `scaleUp`: the scale changes when it is smaller than the one `b`
/// had before (`bOriginalSize`).
void Rescale(engine::Collider2D& a, FerritObject& b, engine::Vec3 bOriginalSize, bool scaleUp);
void Rescale(FerritObject& a, FerritObject& b, engine::Vec3 bOriginalSize, bool scaleUp);
/// Gives the collider the outline of the sprite's physics shape. Nothing when either is absent.
void UpdateShapeToSprite(engine::PolygonCollider2D* collider, const engine::Sprite* sprite);
/// The same with the sprite that the collider's own object shows.
void TryUpdateShapeToAttachedSprite(engine::PolygonCollider2D* collider);
/// The entry nearest to `source` in x and y; of equally near entries the first. Absent for an empty list.
engine::Ref<FerritObject> FindClosestFerritObject(const std::vector<engine::Ref<FerritObject>>& list,
                                                  const engine::SceneObject& source);

}  // namespace ObjectHelper
}  // namespace Playset
