#pragma once

#include "platform/core/math/Quat.h"

namespace engine {

/// A 4x4 matrix, stored column by column as OpenGL expects. `a * b` applies `b` first.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Mat4 Identity;

    /// Scales, then rotates, then translates.
    static Mat4 Trs(Vec3 translation, Quat rotation, Vec3 scale);
    static Mat4 Translate(Vec3 offset) { return Trs(offset, {}, Vec3::One); }
    static Mat4 Rotate(Quat rotation) { return Trs({}, rotation, Vec3::One); }
    static Mat4 Scale(Vec3 scale) { return Trs({}, {}, scale); }

    /// Both look along +z, and give OpenGL's clip space.
    static Mat4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    constexpr Vec4 operator*(Vec4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Mat4 operator*(const Mat4& m) const {
        return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
    }
    constexpr bool operator==(const Mat4&) const = default;

    constexpr Vec3 TransformVector(Vec3 v) const {
        return columns[0].xyz() * v.x + columns[1].xyz() * v.y + columns[2].xyz() * v.z;
    }
    constexpr Vec3 TransformPoint(Vec3 p) const { return TransformVector(p) + translation(); }
    /// Also divides by w, as a projection needs.
    Vec3 ProjectPoint(Vec3 p) const;

    constexpr Vec3 translation() const { return columns[3].xyz(); }
    /// These two undo `Trs`. A mirroring shows as a negative x scale.
    Quat rotation() const;
    Vec3 scale() const;

    /// All zeros if there is none.
    Mat4 Inverse() const;
    Mat4 Transposed() const;
    const float* data() const { return &columns[0].x; }
};

inline constexpr Mat4 Mat4::Identity{};

}  // namespace engine
