#pragma once

#include "platform/core/Json.h"

namespace TrvHidden {

/// The global tuning values of the "config" resource's "settings". They are read once a launch, when the content
/// has loaded, and stay readable for the rest of it. A missing key reads as 0, with a warning.
class Settings {
public:
    struct Values {
        float gestureMinScaleTouching = 0;
        float gestureMinScaleNoTouching = 0;  ///< The pinch's lower bound of the map's scale.
        float gestureMaxScaleTouching = 0;
        float gestureMaxScaleNoTouching = 0;
        float timeForHint = 0;  ///< The hint button's cool-down, in milliseconds.
    };

    /// Also sets the framework's longest frame step from "MAX_DELTA_TIME".
    explicit Settings(const engine::Json& config);

    static const Values& values();
    /// The time limit of a mini-game of that type, in milliseconds.
    static float MiniGameTime(const engine::Json& config, int miniGameType);
};

}  // namespace TrvHidden
