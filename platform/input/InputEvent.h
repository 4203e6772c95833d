#pragma once

#include <string>

#include "platform/input/Key.h"

namespace engine {

/// One thing that the user did, as a host reports it to `Input::Post`.
///
///     Input::Post({.kind = InputEvent::Kind::FingerDown, .x = 640, .y = 360});
struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,  ///< The system took the finger away: it ends, but clicks nothing.
        MouseDown,
        MouseMove,
        MouseUp,
        Wheel,  ///< `x` and `y` are notches; y is positive away from the user.
        KeyDown,
        KeyUp,
        Text,
        FocusLost,  ///< Cancels every finger, and releases every button and key.
    };

    Kind kind = Kind::FingerDown;
    int id = 0;   ///< The host's own number of the finger; or the mouse button: 0 left, 1 right, 2 middle.
    float x = 0;  ///< Screen pixels from the left.
    float y = 0;  ///< Screen pixels from the bottom.
    Key key = Key::None;
    std::string text{};  ///< UTF-8.
};

}  // namespace engine
