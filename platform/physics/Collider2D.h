#pragma once

#include <vector>

#include "platform/physics/PhysicsShape.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {
namespace physics {
class Area;
}

/// A shape in the world's xy plane, scaled with its transform. PhysicsShape says who is told what, and when.
class Collider2D : public PhysicsShape {
public:
    static void Describe(Type<Collider2D>& type);

    /// The body that it belongs to. May be absent.
    Ref<Rigidbody2D> attachedBody();
    /// Whether the world point lies inside it.
    bool OverlapPoint(Vec2 point);

    Vec2 offset;

protected:
    /// From the shape's own coordinates, around `offset`.
    Vec2 ToWorld(Vec2 point) const;

private:
    virtual physics::Area MakeArea() const = 0;

    physics::World& world() const final;
    void Place(std::unique_ptr<physics::Geometry>& geometry) final;
};

/// A solid contact, as one of its two sides sees it.
struct Collision2D {
    /// The other side's object: that of its body, or else the collider's own.
    SceneObject& object() const { return body ? body->object() : collider->object(); }

    Ref<Collider2D> collider;  ///< The other one.
    Ref<Rigidbody2D> body;     ///< The other one's. May be absent.
    Vec2 point;
    Vec2 normal;            ///< Out of the other collider.
    Vec2 relativeVelocity;  ///< Of the other side, just before they met.
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 size{1, 1};

private:
    Measures measures() const override { return {offset.x, offset.y, size.x, size.y}; }
    physics::Area MakeArea() const override;
};

/// It stays round: the larger of the two scales counts.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float radius = 0.5f;

private:
    Measures measures() const override { return {offset.x, offset.y, radius}; }
    physics::Area MakeArea() const override;
};

/// Any outline that does not cross itself.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Type<PolygonCollider2D>& type);

    const std::vector<Vec2>& points() const { return outline; }
    void SetPoints(std::vector<Vec2> points);

    /// Without points of its own, it takes the physics shape of the sprite beside it, as the collider is made.
    bool useSpriteShape = false;

private:
    Measures measures() const override { return {offset.x, offset.y}; }
    physics::Area MakeArea() const override;

    std::vector<Vec2> outline;
};

}  // namespace engine
