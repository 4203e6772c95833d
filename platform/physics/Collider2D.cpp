/*
 * Turns the 2D colliders into areas whose points are already in world coordinates. Subclasses
 * build them in MakeArea, mostly through ToWorld, which applies the offset and the transform.
 * Since position, turn and scale are all part of the points, Place makes a new area at each call
 * instead of moving an old one.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/physics/plane/Area.h"
#include "platform/physics/plane/World2D.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

using physics::Area;

void Collider2D::Describe(Type<Collider2D>& type) { type.Base<PhysicsShape>().Field("offset", &Collider2D::offset); }

Ref<Rigidbody2D> Collider2D::attachedBody() { return object().GetComponentInParent<Rigidbody2D>(); }

// Builds an area for the question, so the answer fits the transform and sizes of this moment.
bool Collider2D::OverlapPoint(Vec2 point) { return MakeArea().Contains(point); }

// The offset is added before the transform, so it turns and scales with the object.
Vec2 Collider2D::ToWorld(Vec2 point) const { return transform().TransformPoint((offset + point).WithZ()).xy(); }

physics::World& Collider2D::world() const { return Use<physics::World2D>(); }

void Collider2D::Place(std::unique_ptr<physics::Geometry>& geometry) {
    Area area = MakeArea();
    // An area without pieces, or with bounds that InWorld refuses, leaves the collider without
    // geometry.
    const bool usable = !area.pieces.empty() && physics::InWorld(area.bounds().size);
    geometry = usable ? std::make_unique<Area>(std::move(area)) : nullptr;
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) { type.Base<Collider2D>().Field("size", &BoxCollider2D::size); }

Area BoxCollider2D::MakeArea() const {
    const Vec2 half = size / 2;
    // The corners go round the edge in order; a different order could make the outline cross
    // itself.
    return Area::Polygon(
        std::array{ToWorld(-half), ToWorld({half.x, -half.y}), ToWorld(half), ToWorld({-half.x, half.y})});
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

Area CircleCollider2D::MakeArea() const {
    const Vec3 scale = transform().worldScale();
    // ToWorld of zero is the offset itself, the centre. Scale (2, -3) turns radius 0.5 into 1.5.
    return Area::Circle(ToWorld({}), radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type) {
    type.Base<Collider2D>()
        .Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints)
        .Field("useSpriteShape", &PolygonCollider2D::useSpriteShape);
}

// `measures` holds only the offset, so new points have to be announced here.
void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    outline = std::move(points);
    Invalidate();
}

Area PolygonCollider2D::MakeArea() const {
    std::vector<Vec2> shape = outline;
    // Points of its own win over the sprite. Without a renderer or sprite beside it the shape
    // stays empty.
    if (shape.empty() && useSpriteShape) {
        if (const Ref<SpriteRenderer> shown = GetComponent<SpriteRenderer>(); shown && shown->sprite) {
            shape = shown->sprite->PhysicsShape();
        }
    }
    std::vector<Vec2> corners;
    for (Vec2 point : shape) corners.push_back(ToWorld(point));
    return Area::Polygon(corners);
}

}  // namespace engine
