/*
 * Offers stateless helpers for playset objects: point tests against colliders, scaling one object
 * to another's box, copying a sprite's outline to a collider, and a nearest-object search. Missing
 * colliders, sprites or list entries lead to false or to no change, not to an error.
 */
#include "games/playset/objects/ObjectHelper.h"

#include <algorithm>

#include "games/playset/objects/FerritObject.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset::ObjectHelper {

bool IsInBounds(engine::Collider2D* collider, engine::Vec2 pos) { return collider && collider->OverlapPoint(pos); }

bool IsInTriggerOf(const engine::Ref<FerritObject>& owner, engine::Vec2 pos) {
    return owner && IsInBounds(owner->TriggerCollider().Get(), pos);
}

void Rescale(engine::Collider2D& a, FerritObject& b, engine::Vec3 bOriginalSize, bool scaleUp) {
    const engine::Ref<engine::Collider2D> bCollider = b.TriggerCollider();
    if (!bCollider) return;
    const engine::Vec3 box = a.bounds().size;
    const engine::Vec3 size = bCollider->bounds().size;
    // Guards the divisions below against a collider without extent.
    if (size.x <= 0 || size.y <= 0) return;
    // The smaller ratio keeps the proportions and suits both sides: a 4 by 4 object at scale 1 and
    // a 2 by 3 box give min(0.5, 0.75) = 0.5.
    const float s = std::min(box.x / size.x, box.y / size.y);
    const engine::Vec3 fitted{s, s, 1};
    // `bOriginalSize` is compared as a scale, z included: against (1, 1, 1), a fit of 0.5 applies,
    // while 1.5 needs `scaleUp`.
    if (scaleUp || fitted.Length() < bOriginalSize.Length()) b.Rescale(fitted);
}

void Rescale(FerritObject& a, FerritObject& b, engine::Vec3 bOriginalSize, bool scaleUp) {
    if (const engine::Ref<engine::Collider2D> box = a.TriggerCollider()) Rescale(*box, b, bOriginalSize, scaleUp);
}

void UpdateShapeToSprite(engine::PolygonCollider2D* collider, const engine::Sprite* sprite) {
    // A sprite here has one physics shape, and the collider one outline.
    if (collider && sprite) collider->SetPoints(sprite->PhysicsShape());
}

void TryUpdateShapeToAttachedSprite(engine::PolygonCollider2D* collider) {
    if (!collider) return;
    const engine::Ref<engine::SpriteRenderer> renderer = collider->GetComponent<engine::SpriteRenderer>();
    if (renderer) UpdateShapeToSprite(collider, renderer->sprite.Get());
}

engine::Ref<FerritObject> FindClosestFerritObject(const std::vector<engine::Ref<FerritObject>>& list,
                                                  const engine::SceneObject& source) {
    engine::Ref<FerritObject> closest;
    float best = engine::Math::kInfinity;
    const engine::Vec2 from = source.transform().position().xy();
    for (const engine::Ref<FerritObject>& entry : list) {
        if (!entry) continue;
        const float d = engine::Distance(entry->transform().position().xy(), from);
        // The strict comparison lets the earlier entry win a tie. If nothing qualifies, the result
        // stays empty; `source` itself, if listed, is at distance 0.
        if (d < best) {
            best = d;
            closest = entry;
        }
    }
    return closest;
}

}  // namespace Playset::ObjectHelper
