#pragma once

#include <vector>

#include "frameworks/pavo/input/InputHandler.h"
#include "frameworks/pavo/util/CircularBuffer.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Pavo {

/// Follows one pointer from press to release, and tells a handler of its taps, holds and swipes. Presses that begin
/// over the UI are refused, unless the lists below say otherwise.
class InputControl {
public:
    static constexpr float TIME_FOR_HOLD = 0.4f;  // Seconds.
    static constexpr float TIME_FOR_MOMENTUM_STOP = 0.125f;
    static constexpr float MIN_DIST_FOR_FIRST_SWIPE = 30;  // Pixels.
    static constexpr float MIN_DIST_FOR_ANY_SWIPE = 1;

    /// Which fingers a control can follow.
    enum class Fingers {
        AsTheEngineHas,  ///< The engine's multi-touch setting stays as it is.
        FirstOnly,       ///< Turns the engine's multi-touch off, so that a second finger never reaches the screen.
    };

    /// Once the handler is gone, updates do nothing.
    explicit InputControl(InputHandler& inputManager, Fingers fingers = Fingers::AsTheEngineHas);

    void Update(float dt);  ///< Once a frame, in seconds.

    /// With any blockers, only they and their descendants refuse a press.
    void AddUIBlocker(engine::SceneObject& blocker);
    /// With any allowers, a press must be on one of them or their descendants.
    void AddUIAllower(engine::SceneObject& allower);

    bool ignoreUI = false;  ///< Being over the UI refuses no press. Allowers still apply.
    /// How far the pointer goes before the first swipe step, in pixels. That stretch is never reported.
    float firstSwipeDistance = MIN_DIST_FOR_FIRST_SWIPE;

private:
    struct TouchMove {
        float prevTimeStamp = 0;
        float timeStamp = 0;
        engine::Vec2 offset;
    };

    static constexpr int kMovesRemembered = 4;

    void LookForPress();
    void Press(engine::Vec2 position, bool withMouse);
    bool BlockedByUI(int pointerId) const;
    engine::Vec2 ReadPosition();
    void Move(engine::Vec2 position);
    void Swipe(engine::Vec2 position);
    void Release(engine::Vec2 position);
    engine::Vec2 Momentum() const;
    int TouchId() const { return usingMouse ? -1 : 0; }

    engine::Ref<InputHandler> inputManager;
    int fingerID = 0;     ///< An index into the frame's touches.
    float virtualFactor;  ///< Pixels a virtual unit.
    bool touching = false;
    bool usingMouse = false;
    engine::Vec2 initialPosition;  ///< The press, and then the last step of the swipe.
    engine::Vec2 lastTouchPos;
    float timeTouching = 0;
    bool swipe = false;
    bool held = false;
    CircularBuffer<TouchMove> lastMoves{kMovesRemembered};
    std::vector<engine::Ref<engine::SceneObject>> uiBlockers;
    std::vector<engine::Ref<engine::SceneObject>> uiAllowers;
};

}  // namespace Pavo
