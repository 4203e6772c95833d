#pragma once

#include "platform/core/math/Vec.h"

namespace Pavo {

/// A screen, as the clip that is its body sees it.
class ClipScreen {
public:
    /// For plain clips: turns a point measured from the reference area's top-left corner (y up, so negative inside)
    /// into one measured from its centre.
    static engine::Vec2 CalculateOffset(float x, float y);

    virtual void OnFinishScreen() = 0;  ///< The frame action "fg".
    virtual void OnStopScreen() = 0;    ///< The frame action "sg".

protected:
    ~ClipScreen() = default;
};

}  // namespace Pavo
