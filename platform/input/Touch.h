#pragma once

#include "platform/core/math/Vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame. Every touch is seen for one frame as `Began`, and for a later one as `Ended` or `Canceled`.
struct Touch {
    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int fingerId = 0;  ///< The lowest number that was free when it began.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Screen pixels from the bottom-left corner.
    Vec2 delta;     ///< Since the last frame.
    Vec2 startPosition;
};

}  // namespace engine
