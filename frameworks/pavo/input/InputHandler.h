#pragma once

#include "platform/core/math/Vec.h"

namespace Pavo {

/// Receives what an `InputControl` makes of a pointer. Positions are in screen pixels; `touchId` is -1 for the mouse
/// and 0 for any finger. Only an `engine::Object` implements it.
class InputHandler {
public:
    virtual void OnPress(engine::Vec2 position, int touchId) = 0;
    virtual void OnMove(engine::Vec2 position, int touchId) = 0;
    virtual void OnRelease(engine::Vec2 position, int touchId) = 0;
    virtual void OnTap(engine::Vec2 position) = 0;
    virtual void OnHold(engine::Vec2 position) = 0;
    /// `direction` is the way since the last call, in the canvas's units.
    virtual void OnSwipe(engine::Vec2 direction, engine::Vec2 position) = 0;
    virtual void OnSwipeFinish(engine::Vec2 momentum) = 0;

protected:
    ~InputHandler() = default;
};

}  // namespace Pavo
