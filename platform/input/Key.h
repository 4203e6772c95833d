#pragma once

namespace engine {

/// A key of a hardware keyboard. A key that types an ASCII character has that character's lower-case code.
// clang-format off
enum class Key {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = ' ', Delete = 127,
    Plus = '+', Comma = ',', Minus = '-', Period = '.', Slash = '/', Equals = '=', BackQuote = '`',
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Up = 273, Down, Right, Left, Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};
// clang-format on

}  // namespace engine
