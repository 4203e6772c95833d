#pragma once

#include "platform/core/Callback.h"

namespace Pavo {

/// A point that moves over time. Its owner ticks it, in milliseconds, and copies the position to whatever it animates.
class Movement : public engine::Object {
public:
    using CallbackMovement = engine::Callback<Movement&>;

    enum Kind { TYPE_DEFAULT, TYPE_CIRCLE, TYPE_LINEAR, TYPE_ELLIPSE };
    enum State { ST_INDEF = -1, ST_INIT, ST_MOVEMENT, ST_PAUSED, ST_END };

    Movement(float x, float y, float z, float speed, bool isContinue, bool isLoop, bool isReversible);

    /// Refused while a move is running or paused.
    virtual bool ResetPosition(float x, float y);
    virtual void Update(float /*dt*/) {}
    virtual void Free();  ///< Drops the callbacks.

    /// Units a millisecond. One that is too slow gives a warning and the default.
    void SetSpeed(float speed);
    void SetPause(bool pause);
    void CancelMotion() { m_state = ST_END; }  ///< Without a callback.
    void SetAwaitingToDelete(bool value);      ///< Also stops the move.

    void SetEndCallback(CallbackMovement callback) { m_endCallback = std::move(callback); }
    /// Called at each turn or restart of a looping move.
    void SetCycleCallback(CallbackMovement callback) { m_cycleCallback = std::move(callback); }

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetZ() const { return m_z; }
    float TargetX() const { return m_targetX; }
    float TargetY() const { return m_targetY; }
    float TargetZ() const { return m_targetZ; }
    float Speed() const { return m_speed; }
    Kind Type() const { return m_typeMovement; }
    bool IsMovement() const { return m_state == ST_MOVEMENT; }
    bool IsPaused() const { return m_state == ST_PAUSED; }
    bool IsAwaitingDelete() const { return m_isAwaitingDelete; }
    bool IsContinue() const { return m_isContinue; }
    bool MovementDone() const { return m_movementDone; }  ///< Whether any move has ever ended.

protected:
    static constexpr float MIN_SPEED = 0.00001f;
    static constexpr float DEFAULT_SPEED = 0.1f;

    void OnEndMovement();
    void OnCycleEnd() { m_cycleCallback(*this); }

    float m_x, m_y, m_z;
    State m_state = ST_INIT;
    float m_speed = DEFAULT_SPEED;
    float m_targetX = 0, m_targetY = 0, m_targetZ = 0;
    bool m_isContinue;
    bool m_isLoop;
    bool m_isReversible;  ///< A looping move runs back in place of jumping back.
    Kind m_typeMovement = TYPE_DEFAULT;
    bool m_isAwaitingDelete = false;
    CallbackMovement m_endCallback;
    CallbackMovement m_cycleCallback;
    bool m_movementDone = false;
};

}  // namespace Pavo
