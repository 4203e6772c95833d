#pragma once

#include <span>
#include <string_view>

#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

namespace engine {

/// What the fingers, the mouse and the keys are doing in this frame. It changes only between frames.
///
/// The left mouse button is a finger. In turn, the first finger down reads as mouse button 0 and moves the mouse
/// position, unless touch-as-mouse is off.
///
///     for (const Touch& touch : Input::Touches())
///         if (touch.phase == TouchPhase::Began) Splash(touch.position);
struct Input {
    static std::span<const Touch> Touches();  ///< Oldest first.
    static int TouchCount();
    static const Touch& GetTouch(int index);  ///< Throws `std::out_of_range`.

    static Vec2 MousePosition();
    /// Where the mouse points also while it hovers, which a finger cannot, for the developers' interface on a
    /// desktop. Games read `MousePosition`.
    static Vec2 PointerPosition();
    static Vec2 MouseDelta();   ///< Pixels since the last frame. A finger that lands elsewhere is no motion.
    static Vec2 MouseScroll();  ///< Notches of the wheel.
    static bool MouseHeld(int button = 0);
    static bool MouseDown(int button = 0);
    static bool MouseUp(int button = 0);

    static bool KeyHeld(Key key);
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    static bool AnyKeyDown();  ///< Mouse buttons count.
    /// UTF-8, with '\b' for each Backspace and '\n' for each Return.
    static const std::string& TypedText();

    /// "Fire1" (mouse button 0), "Fire2" (button 1), "Jump" (Space), "Submit" (Return), "Cancel" (Escape).
    /// Any other name is never pressed.
    static bool ButtonHeld(std::string_view name);
    static bool ButtonDown(std::string_view name);
    static bool ButtonUp(std::string_view name);
    /// "Horizontal" and "Vertical" (the arrows and WASD: -1, 0 or 1); "Mouse X" and "Mouse Y" (a tenth of the pixels
    /// moved); "Mouse ScrollWheel" (a tenth of the notches). Any other name reads 0.
    static float Axis(std::string_view name);

    // Settings. Both start on, and the clean-up restores them.
    static bool MultiTouch();
    static void SetMultiTouch(bool on);  ///< While off, a finger that lands beside another is ignored.
    static bool TouchAsMouse();
    static void SetTouchAsMouse(bool on);

    /// For the host, on the main thread. It shows in the next frame; a release that comes in the same frame as its
    /// press shows one frame later, so that both are seen.
    static void Post(InputEvent event);
};

}  // namespace engine
