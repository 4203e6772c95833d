#pragma once

#include <memory>
#include <optional>

#include "platform/core/math/Geometry.h"
#include "platform/core/math/Quat.h"
#include "platform/core/math/Vec.h"

namespace engine::physics {

/// Further out than this, floats are too coarse for geometry: a collider there is nowhere.
constexpr float kWorldRadius = 1e7f;

/// False also for infinities and for what is not a number.
inline bool InWorld(float value) { return value > -kWorldRadius && value < kWorldRadius; }
inline bool InWorld(Vec3 v) { return InWorld(v.x) && InWorld(v.y) && InWorld(v.z); }

/// A rigid move: a turn about `pivot`, then a shift.
struct Carry {
    Vec3 operator()(Vec3 point) const { return pivot + turn * (point - pivot) + shift; }

    Vec3 pivot;
    Quat turn;
    Vec3 shift;
};

/// A shape that stands in the world: a Volume or an Area. Each is only ever asked about its own kind.
class Geometry {
public:
    struct Hit {
        float distance;
        Vec3 point;
        Vec3 normal;
    };

    virtual ~Geometry() = default;

    virtual Bounds bounds() const = 0;
    /// Whether it can be a solid part of a dynamic body.
    virtual bool CanBeDynamic() const { return true; }
    virtual bool Overlaps(const Geometry& other) const = 0;
    /// Slides this shape along a unit direction. The distance is 0 if they overlap from the start.
    virtual std::optional<Hit> Sweep(const Geometry& target, Vec3 direction, float length) const = 0;
    /// Misses if the ray starts inside.
    virtual std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length) const = 0;
    /// How far apart the two are, but no more than `within`: 0 or less where they overlap.
    virtual float Gap(const Geometry& other, float within) const = 0;
    virtual std::unique_ptr<Geometry> Carried(const Carry& carry) const = 0;
    /// The point of the space in which it lies that is nearest to a point of the world.
    virtual Vec3 InOwnSpace(Vec3 point) const { return point; }
};

}  // namespace engine::physics
