/*
 * Holds what the kinds of movement share: the speed check, pausing, resetting and ending, all
 * governed by one state.
 */
#include "frameworks/pavo/movement/Movement.h"

#include "frameworks/pavo/app/AppLog.h"
#include "platform/core/Strings.h"

namespace Pavo {

Movement::Movement(float x, float y, float z, float speed, bool isContinue, bool isLoop, bool isReversible)
    : m_x(x), m_y(y), m_z(z), m_isContinue(isContinue), m_isLoop(isLoop), m_isReversible(isReversible) {
    SetSpeed(speed);
}

bool Movement::ResetPosition(float x, float y) {
    if (IsMovement() || IsPaused()) return false;
    m_x = x;
    m_y = y;
    return true;
}

void Movement::Free() {
    m_endCallback = nullptr;
    m_cycleCallback = nullptr;
}

void Movement::SetSpeed(float speed) {
    // Zero, negative speeds and MIN_SPEED itself all fall through to the default.
    if (speed > MIN_SPEED) {
        m_speed = speed;
        return;
    }
    AppLog::Warn("Movement setSpeed, speed (" + engine::Strings::Of(speed) + ") is < than MIN_SPEED");
    m_speed = DEFAULT_SPEED;
}

void Movement::SetPause(bool pause) {
    // In any other state this does nothing, so unpausing cannot start a move that has ended or
    // never begun.
    if (IsMovement() || IsPaused()) m_state = pause ? ST_PAUSED : ST_MOVEMENT;
}

void Movement::SetAwaitingToDelete(bool value) {
    m_isAwaitingDelete = value;
    if (value) m_state = ST_INDEF;
}

void Movement::OnEndMovement() {
    // Set before the callback, so that a move begun inside it is not marked as ended afterwards.
    m_state = ST_END;
    m_endCallback(*this);
    m_movementDone = true;
}

}  // namespace Pavo
