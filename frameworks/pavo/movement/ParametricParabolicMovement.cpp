/*
 * Steps a curve parameter from 0 to 100, and computes the point afresh from it each time, so
 * truncation does not build up.
 */
#include "frameworks/pavo/movement/ParametricParabolicMovement.h"

#include <cmath>

namespace Pavo {
namespace {
constexpr float kEnd = ParametricParabolicMovement::STD_FINAL_TIME;
}

ParametricParabolicMovement::ParametricParabolicMovement(float initX, float initY, float finalX, float finalY,
                                                         float gravity, float speed)
    : m_initX(initX),
      m_initY(initY),
      m_finalX(finalX),
      m_finalY(finalY),
      m_gravity(gravity),
      m_vx((finalX - initX) / kEnd),
      m_vy((finalY - initY - 0.5f * gravity * (kEnd * kEnd)) / kEnd),
      m_speed(speed),
      m_rx(initX),
      m_ry(initY) {}

void ParametricParabolicMovement::Update(float dt) {
    if (m_finish) return;

    if (const float t = m_currentTime; t < kEnd) {
        m_rx = std::trunc(m_initX + t * m_vx);
        m_ry = std::trunc(m_initY + t * m_vy + t * (t * m_gravity) * 0.5f);
        m_currentTime += 2 * dt * m_speed;
        return;
    }
    m_finish = true;
    m_rx = m_finalX;
    m_ry = m_finalY;
    // Must stay last, as the callback may drop this object.
    endCallback(*this);
}

}  // namespace Pavo
