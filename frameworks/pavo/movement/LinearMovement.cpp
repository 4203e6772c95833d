/*
 * Moves a point along straight legs. GotoPosition and GotoRadialPoint fix the end point with
 * AimAt, then Begin derives the velocity and the box between the leg's two ends. Update steps the
 * point until it leaves that box, then snaps it to the end and either finishes, jumps back or
 * turns round.
 */
#include "frameworks/pavo/movement/LinearMovement.h"

#include "frameworks/pavo/app/AppLog.h"
#include "platform/core/Strings.h"

namespace Pavo {

LinearMovement::LinearMovement(float x, float y, float speed, bool isContinue, bool isLoop, bool isReversible)
    : Movement(x, y, 0, speed, isContinue, isLoop, isReversible), m_initX(x), m_initY(y) {
    m_typeMovement = TYPE_LINEAR;
}

void LinearMovement::GotoPosition(float x, float y, float newSpeed) {
    AimAt(x, y);
    const float dx = x - m_x;
    const float dy = y - m_y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Begin divides by the length, so a move of none must end here; the end callback runs inside
    // this call.
    if (length == 0) return OnEndMovement();

    m_angle = std::atan2(dy, dx);
    Begin(dx, dy, length, newSpeed);
}

void LinearMovement::GotoRadialPoint(float distance, float radians, float speed) {
    if (distance < 0) {
        AppLog::Error("gotoPosition2: dist " + engine::Strings::Of(distance));
        distance = -distance;
    }
    if (distance == 0) return OnEndMovement();

    const float dx = std::cos(radians) * distance;
    const float dy = std::sin(radians) * distance;
    m_angle = radians;
    AimAt(m_x + dx, m_y + dy);
    Begin(dx, dy, distance, speed);
}

bool LinearMovement::ResetPosition(float x, float y) {
    if (!Movement::ResetPosition(x, y)) return false;
    m_initX = x;
    m_initY = y;
    return true;
}

void LinearMovement::Update(float dt) {
    if (!IsMovement()) return;
    m_x += m_vx * dt;
    m_y += m_vy * dt;
    // Landing exactly on the end still counts as inside. At speed 1 with steps of 150, a move from
    // 0 to 400 goes 150, 300, 450, and only then is set to 400.
    if (IsInsideLimit()) return;

    m_x = m_endPointX;
    m_y = m_endPointY;
    if (!m_isLoop) return OnEndMovement();

    if (m_isReversible) {
        TurnBack();
    } else {
        m_x = m_initX;
        m_y = m_initY;
    }
    // The state is still ST_MOVEMENT, so the next Update goes on with the new leg unless the
    // callback stops it.
    OnCycleEnd();
}

void LinearMovement::AimAt(float x, float y) {
    m_endPointX = m_targetX = x;
    m_endPointY = m_targetY = y;
}

void LinearMovement::Begin(float dx, float dy, float length, float speed) {
    SettingMotionLimit(m_x, m_y, dx, dy);
    if (speed > 0) m_speed = speed;
    // Splits the speed by direction: for dx 300, dy 400 and speed 0.1, the length is 500 and the
    // velocity (0.06, 0.08).
    m_vx = m_speed * dx / length;
    m_vy = m_speed * dy / length;
    m_state = ST_MOVEMENT;
}

void LinearMovement::SettingMotionLimit(float x, float y, float dx, float dy) {
    // Kept as corners: an edge rebuilt from a width can miss the start by a rounding error, and end the move at once.
    const engine::Vec2 from{x, y};
    const engine::Vec2 to{x + dx, y + dy};
    m_motionLimit = {engine::Min(from, to), engine::Max(from, to)};
}

bool LinearMovement::IsInsideLimit() const {
    const auto [low, high] = m_motionLimit;
    // The bounds must be inclusive: a level move has low.y equal to high.y, and a strict test
    // would end it at once.
    return m_x >= low.x && m_x <= high.x && m_y >= low.y && m_y <= high.y;
}

void LinearMovement::TurnBack() {
    m_endPointX = m_toFront ? m_initX : m_targetX;
    m_endPointY = m_toFront ? m_initY : m_targetY;
    m_toFront = !m_toFront;
    m_vx = -m_vx;
    m_vy = -m_vy;
}

}  // namespace Pavo
