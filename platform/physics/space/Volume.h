#pragma once

#include <LinearMath/btTransform.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/physics/world/Geometry.h"

class btCollisionShape;

namespace engine::physics {

/// A 3D shape at its world size, and where it stands. Copies share the shape.
class Volume final : public Geometry {
public:
    Volume(std::shared_ptr<btCollisionShape> shape = nullptr) : shape(std::move(shape)) {}

    static Volume Box(Vec3 size);
    static Volume Sphere(float radius);
    static Volume Capsule(float radius, float height, int axis);
    static Volume Hull(std::span<const Vec3> points, Vec3 scale);
    /// Has no shape if no triangle is usable.
    static Volume Triangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices, Vec3 scale);

    Volume At(Vec3 position) const;
    bool isConvex() const;

    // Two volumes made of triangles never meet.
    Bounds bounds() const override;
    bool CanBeDynamic() const override { return isConvex(); }
    bool Overlaps(const Geometry& other) const override;
    std::optional<Hit> Sweep(const Geometry& target, Vec3 direction, float length) const override;
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length) const override;
    float Gap(const Geometry& other, float within) const override;
    std::unique_ptr<Geometry> Carried(const Carry& carry) const override;

    std::shared_ptr<btCollisionShape> shape;
    btTransform pose = btTransform::getIdentity();
};

}  // namespace engine::physics
