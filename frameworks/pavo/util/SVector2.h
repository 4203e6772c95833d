#pragma once

#include "platform/core/math/Vec.h"

namespace Pavo {

/// A vector that keeps its angle, in radians from +x towards +y. Turning adds to the angle without limit.
class SVector2 {
public:
    explicit SVector2(float x = 0, float y = 0) { SetVector({x, y}); }

    float angle() const { return m_angle; }
    void SetAngle(float radians);  ///< Keeps the length.
    void Rotate(float rotationAngle, bool isInRadians = true);

    engine::Vec2 vector() const { return m_vector; }
    void SetVector(engine::Vec2 vector);
    void AddOffset(float x, float y) { SetVector(m_vector + engine::Vec2{x, y}); }

protected:
    float m_angle = 0;
    engine::Vec2 m_vector;
};

}  // namespace Pavo
