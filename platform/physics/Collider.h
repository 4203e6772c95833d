#pragma once

#include "platform/physics/PhysicsShape.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace physics {
class Volume;
}
class Mesh;

/// A shape in space, scaled with its transform. PhysicsShape says who is told what, and when.
class Collider : public PhysicsShape {
public:
    static void Describe(Type<Collider>& type);

    /// The body that it belongs to. May be absent.
    Ref<Rigidbody> attachedBody();

    Vec3 center;

private:
    virtual physics::Volume MakeVolume(Vec3 scale) const = 0;

    physics::World& world() const final;
    void Place(std::unique_ptr<physics::Geometry>& geometry) final;

    Vec3 builtScale;
};

/// A solid contact, as one of its two sides sees it.
struct Collision {
    /// The other side's object: that of its body, or else the collider's own.
    SceneObject& object() const { return body ? body->object() : collider->object(); }

    Ref<Collider> collider;  ///< The other one.
    Ref<Rigidbody> body;     ///< The other one's. May be absent.
    Vec3 point;
    Vec3 normal;            ///< Out of the other collider.
    Vec3 relativeVelocity;  ///< Of the other side, just before they met.
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 size{1, 1, 1};

private:
    Measures measures() const override { return {center.x, center.y, center.z, size.x, size.y, size.z}; }
    physics::Volume MakeVolume(Vec3 scale) const override;
};

/// It stays round: the largest of the three scales counts.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float radius = 0.5f;

private:
    Measures measures() const override { return {center.x, center.y, center.z, radius}; }
    physics::Volume MakeVolume(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis axis = Axis::Y;

private:
    Measures measures() const override { return {center.x, center.y, center.z, radius, height, float(axis)}; }
    physics::Volume MakeVolume(Vec3 scale) const override;
};

/// The surface of a mesh, or its convex hull. Only a convex one is solid on a body that is not kinematic.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    /// May be absent, which leaves no shape. Set it again after changing the mesh's data.
    Ref<Mesh> mesh() const;
    void SetMesh(Ref<Mesh> mesh);

    bool convex = false;

private:
    Measures measures() const override { return {center.x, center.y, center.z, float(convex)}; }
    physics::Volume MakeVolume(Vec3 scale) const override;

    Ref<Mesh> source;
};

}  // namespace engine
