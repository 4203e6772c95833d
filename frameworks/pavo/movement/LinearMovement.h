#pragma once

#include "frameworks/pavo/movement/Movement.h"
#include "platform/core/math/Vec.h"

namespace Pavo {

/// Moves in a straight line at a constant speed: once, over and over, or back and forth.
///
///     scroll.GotoPosition(400, 0, 0);
///     scroll.Update(dt);
///     view->SetPosition(scroll.GetX(), scroll.GetY());
class LinearMovement final : public Movement {
public:
    LinearMovement(float x, float y, float speed, bool isContinue = false, bool isLoop = false,
                   bool isReversible = false);

    /// Both begin a move from where the point is; one of no length ends at once. A speed of 0 keeps the old one.
    void GotoPosition(float x, float y, float newSpeed = 0);
    void GotoRadialPoint(float distance, float radians, float speed = 0);

    bool ResetPosition(float x, float y) override;  ///< Also sets the point that a looping move returns to.
    void Update(float dt) override;

    float Angle() const { return m_angle; }  ///< In radians.
    float GetLinearVelocityX() const { return m_vx; }
    float GetLinearVelocityY() const { return m_vy; }

private:
    struct Box {
        engine::Vec2 low, high;
    };

    void AimAt(float x, float y);
    void Begin(float dx, float dy, float length, float speed);
    void SettingMotionLimit(float x, float y, float dx, float dy);
    bool IsInsideLimit() const;
    void TurnBack();

    float m_angle = 0;
    float m_vx = 0, m_vy = 0;
    float m_initX, m_initY;
    float m_endPointX = 0, m_endPointY = 0;  ///< Of the current leg.
    bool m_toFront = true;                   ///< The next turn heads back to the start.
    Box m_motionLimit;                       ///< A leg ends when the point leaves it.
};

}  // namespace Pavo
