#pragma once

#include "platform/core/Callback.h"

namespace Pavo {

/// Throws a point along a parabola. In flight its coordinates are whole numbers; it lands exactly on the end point.
/// The flight takes 50 / `speed` milliseconds. Keep it in an `Owned`, which the end callback may then drop.
class ParametricParabolicMovement final : public engine::Object {
public:
    using CallbackEnd = engine::Callback<ParametricParabolicMovement&>;

    static constexpr int STD_FINAL_TIME = 100;

    ParametricParabolicMovement(float initX, float initY, float finalX, float finalY, float gravity, float speed);

    /// Shows the point for the time before this step.
    void Update(float dt);
    void Free() { endCallback = nullptr; }

    float x() const { return m_rx; }
    float y() const { return m_ry; }

    CallbackEnd endCallback;

private:
    float m_initX, m_initY;
    float m_finalX, m_finalY;
    float m_gravity;
    float m_currentTime = 0;  ///< The curve's parameter, up to `STD_FINAL_TIME`.
    float m_vx, m_vy;
    float m_speed;
    float m_rx, m_ry;
    bool m_finish = false;
};

}  // namespace Pavo
