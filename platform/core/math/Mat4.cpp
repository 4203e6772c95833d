/*
 * Builds transform and projection matrices, takes transforms apart again, and inverts them. GLM
 * does the orthographic, inverse and transpose work, and the bit casts to it rely on both types
 * holding sixteen floats column by column.
 */
#include "platform/core/math/Mat4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Mat4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Mat4 FromGlm(const glm::mat4& matrix) { return std::bit_cast<Mat4>(matrix); }

}  // namespace

// Each of the first three columns is a turned axis times its scale. The rotation must be of length
// 1, as it is not normalized here.
Mat4 Mat4::Trs(Vec3 translation, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    return {{
        Vec4{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0} * scale.x,
        Vec4{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0} * scale.y,
        Vec4{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0} * scale.z,
        Vec4{translation.x, translation.y, translation.z, 1},
    }};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    const float focal = 1 / std::tan(verticalDegrees * Math::kDegToRad / 2);
    const float depth = far - near;
    // The last 1 copies z into w, so that dividing by w shrinks distant things. With near 1 and
    // far 3, z = 1 maps to -1 and z = 3 to 1.
    return {{{focal / aspect, 0, 0, 0},
             {0, focal, 0, 0},
             {0, 0, (far + near) / depth, 1},
             {0, 0, -2 * far * near / depth, 0}}};
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Vec3 Mat4::ProjectPoint(Vec3 p) const {
    const Vec4 projected = *this * Vec4{p.x, p.y, p.z, 1};
    return projected.w != 0 ? projected.xyz() / projected.w : Vec3::Zero;
}

Quat Mat4::rotation() const {
    const Vec3 up = columns[1].xyz().Normalized();
    const Vec3 forward = columns[2].xyz().Normalized();
    // A z scale of 0 leaves no forward column, so it is rebuilt from the other two. Otherwise the
    // x column is ignored, which leaves a mirroring to scale().
    return Quat::LookRotation(forward == Vec3::Zero ? Cross(columns[0].xyz().Normalized(), up) : forward, up);
}

Vec3 Mat4::scale() const {
    const Vec3 x = columns[0].xyz(), y = columns[1].xyz(), z = columns[2].xyz();
    // The triple product is negative for a mirrored matrix. A scale of (1, -2, 1) reads back as
    // (-1, 2, 1), with a half turn about z in rotation().
    return {x.Length() * Math::Sign(Dot(Cross(x, y), z)), y.Length(), z.Length()};
}

Mat4 Mat4::Inverse() const {
    // Doubles keep small determinants from vanishing: a uniform scale of 1e-16 has 1e-48, which a
    // float rounds to 0.
    const glm::dmat4 matrix = ToGlm(*this);
    return FromGlm(glm::determinant(matrix) != 0 ? glm::mat4(glm::inverse(matrix)) : glm::mat4(0));
}

Mat4 Mat4::Transposed() const { return FromGlm(glm::transpose(ToGlm(*this))); }

}  // namespace engine
