/*
 * Turns one SDL event into zero, one or two input events, with SDL's top-left positions converted
 * to window pixels from the bottom left. Mouse and finger events get their place from one shared
 * conversion, and mouse events then pass through a step that may add a simulated finger. The only
 * state kept between calls is the kind of that finger: a left press sets it, and the release or a
 * loss of focus clears it. Events must therefore be translated in the order in which they arrive.
 */
#include "platform/input/SdlInput.h"

#include <SDL2/SDL_events.h>

#include <utility>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSecondFingerId = -2;  // Real fingers have no negative number.
constexpr float kBesidePixels = 80;
constexpr int kLastAsciiKey = 127;

// clang-format off
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_KP_0, Key::Keypad0}, {SDLK_KP_PERIOD, Key::KeypadPeriod}, {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply}, {SDLK_KP_MINUS, Key::KeypadMinus}, {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_ENTER, Key::KeypadEnter}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_RIGHT, Key::Right},
    {SDLK_LEFT, Key::Left}, {SDLK_INSERT, Key::Insert}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RCTRL, Key::RightControl}, {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RALT, Key::RightAlt}, {SDLK_LALT, Key::LeftAlt}, {SDLK_AC_BACK, Key::Escape},
};
// clang-format on

Key KeyOf(SDL_Keycode code) {
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    // SDL's codes up to 127 are ASCII, as are those of `Key`, so a cast is enough. SDLK_UNKNOWN is
    // 0 and so becomes `Key::None`.
    if (code >= 0 && code <= kLastAsciiKey) return static_cast<Key>(code);
    if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
    // SDL numbers the keypad from 1 to 9 and puts 0 after 9, while `Key` starts at 0. That is why
    // 0 stands in the table and not in this range.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return after(Key::Keypad1, code - SDLK_KP_1);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return Key::None;
}

/// `across` and `down` are shares of the window, from its top left corner.
InputEvent At(Kind kind, int id, float across, float down, const SdlInput::Window& window) {
    // In a window of 800 by 600 pixels, a quarter across and a quarter down gives x = 200 and y =
    // 0.75 * 600 = 450.
    return {.kind = kind,
            .id = id,
            .x = across * static_cast<float>(window.pixelWidth),
            .y = (1 - down) * static_cast<float>(window.pixelHeight)};
}

// Dividing by the size in mouse units gives the share that `At` expects, so neither size may be
// zero.
InputEvent MouseAt(Kind kind, int button, int x, int y, const SdlInput::Window& window) {
    return At(kind, button, static_cast<float>(x) / static_cast<float>(window.width),
              static_cast<float>(y) / static_cast<float>(window.height), window);
}

InputEvent FingerAt(Kind kind, const SDL_TouchFingerEvent& finger, const SdlInput::Window& window) {
    // The mask keeps the number from being negative, so it can't equal `kSecondFingerId`. SDL
    // already gives finger positions as shares of the window.
    return At(kind, static_cast<int>(finger.fingerId & 0x7fffffff), finger.x, finger.y, window);
}

// Left is 0 and right is 1; the middle button and any further ones all become 2.
int ButtonOf(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) return 0;
    return event.button == SDL_BUTTON_RIGHT ? 1 : 2;
}

}  // namespace

std::vector<InputEvent> SdlInput::Translate(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_FINGERDOWN: return {FingerAt(Kind::FingerDown, event.tfinger, window)};
        case SDL_FINGERMOTION: return {FingerAt(Kind::FingerMove, event.tfinger, window)};
        case SDL_FINGERUP: return {FingerAt(Kind::FingerUp, event.tfinger, window)};
        case SDL_MOUSEMOTION:
            // SDL echoes a touch screen's fingers as mouse events.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
            // A move carries button 0, so that it passes the left-button check in
            // `WithSecondFinger` and drags the second finger along.
            return WithSecondFinger(MouseAt(Kind::MouseMove, 0, event.motion.x, event.motion.y, window), window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return {};
            const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
            return WithSecondFinger(MouseAt(kind, ButtonOf(event.button), event.button.x, event.button.y, window),
                                    window);
        }
        case SDL_MOUSEWHEEL: return {{.kind = Kind::Wheel, .x = event.wheel.preciseX, .y = event.wheel.preciseY}};
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = KeyOf(event.key.keysym.sym);
            if (key == Key::None) return {};
            // Key repeats pass through as further `KeyDown` events; telling them from a first
            // press is left to the receiver.
            return {{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = key}};
        }
        case SDL_TEXTINPUT: return {{.kind = Kind::Text, .text = event.text.text}};
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return {};
            // The button's release may never reach a window without focus, and a later plain move
            // would otherwise still drag the second finger.
            secondFinger.reset();
            return {{.kind = Kind::FocusLost}};
        default: return {};
    }
}

std::vector<InputEvent> SdlInput::WithSecondFinger(const InputEvent& mouse, const Window& window) {
    if (mouse.id != 0) return {mouse};
    // The modifiers are read only at the press, so letting go of Alt halfway doesn't change the
    // gesture. With both held, Control wins because it is tested last.
    if (mouse.kind == Kind::MouseDown) {
        if (SDL_GetModState() & KMOD_ALT) secondFinger = SecondFinger::Mirrored;
        if (SDL_GetModState() & KMOD_CTRL) secondFinger = SecondFinger::Beside;
    }
    if (!secondFinger) return {mouse};

    InputEvent finger{.kind = Kind::FingerMove, .id = kSecondFingerId, .x = mouse.x + kBesidePixels, .y = mouse.y};
    if (secondFinger == SecondFinger::Mirrored) {
        // At 800 by 600 pixels, a pointer at (200, 450) puts the finger at (600, 150).
        finger.x = static_cast<float>(window.pixelWidth) - mouse.x;
        finger.y = static_cast<float>(window.pixelHeight) - mouse.y;
    }
    if (mouse.kind == Kind::MouseDown) finger.kind = Kind::FingerDown;
    if (mouse.kind == Kind::MouseUp) {
        finger.kind = Kind::FingerUp;
        secondFinger.reset();
    }
    return {mouse, finger};
}

}  // namespace engine
