#pragma once

#include <cstdint>

namespace platform {

/// Key codes. Letters and the digits of the main keyboard have the ASCII code of their capital.
enum class Key : std::uint32_t {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18, CapsLock = 20, Escape = 27,
    Space = 32, PageUp, PageDown, End, Home, Left, Up, Right, Down, Insert = 45, Delete,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Numpad0 = 96, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadMultiply, NumpadAdd, NumpadSubtract = 109, NumpadDecimal, NumpadDivide,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Semicolon = 186, Equal, Comma, Minus, Period, Slash, Backquote,
    LeftBracket = 219, Backslash, RightBracket, Quote,
    Back = 16777238,
    // clang-format on
};

constexpr bool isLetter(Key key) {
    return key >= Key::A && key <= Key::Z;
}

constexpr bool isDigit(Key key) {
    return key >= Key::Digit0 && key <= Key::Digit9;
}

/// The number on a digit key of the main keyboard.
constexpr int digitOf(Key key) {
    return static_cast<int>(key) - static_cast<int>(Key::Digit0);
}

} // namespace platform
