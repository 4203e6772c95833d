#pragma once

#include <optional>
#include <vector>

#include "platform/input/InputEvent.h"

union SDL_Event;

namespace engine {

/// Turns a desktop window's events into input events. Dragging with Alt held adds a second finger, so that a mouse
/// can pinch and twist (the finger mirrors the pointer about the window's centre); with Control, the second finger
/// follows beside the pointer, for two-finger pans.
class SdlInput {
public:
    /// Sizes of the window: in the units of its mouse events, and in the pixels that the engine draws.
    struct Window {
        int width = 1, height = 1;
        int pixelWidth = 1, pixelHeight = 1;
    };

    /// Empty for an event that is not input.
    std::vector<InputEvent> Translate(const SDL_Event& event, const Window& window);

private:
    enum class SecondFinger { Mirrored, Beside };

    std::vector<InputEvent> WithSecondFinger(const InputEvent& mouse, const Window& window);

    std::optional<SecondFinger> secondFinger;
};

}  // namespace engine
