/*
 * Keeps a vector and its angle in step: setting either one recomputes the other.
 */
#include "frameworks/pavo/util/SVector2.h"

namespace Pavo {

void SVector2::SetAngle(float radians) {
    const float length = m_vector.Length();
    m_angle = radians;
    m_vector = {length * std::cos(radians), length * std::sin(radians)};
}

void SVector2::Rotate(float rotationAngle, bool isInRadians) {
    SetAngle(m_angle + (isInRadians ? rotationAngle : rotationAngle * engine::Math::kDegToRad));
}

void SVector2::SetVector(engine::Vec2 vector) {
    m_vector = vector;
    // `atan2` stays within -pi to pi, so full turns gathered by `Rotate` are lost here.
    m_angle = std::atan2(vector.y, vector.x);
}

}  // namespace Pavo
