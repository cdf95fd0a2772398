#pragma once

#include "platform/Key.hpp"

#include <string>
#include <variant>

/// What the user and the system tell the application. Positions are window pixels from the top left.
namespace platform {

struct KeyInput {
    Key key = Key::None;
    bool down = true;
    char32_t character = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// Typed characters, as UTF-8. They follow the key-down that produced them.
struct TextInput {
    std::string text;
};

enum class PointerAction { Press, Move, Release, Cancel, Leave };

/// The mouse (its left button) or one finger.
struct PointerInput {
    static constexpr int MOUSE = 0;

    int id = MOUSE;
    PointerAction action = PointerAction::Move;
    double x = 0;
    double y = 0;
};

/// Wheel notches at the pointer's position; positive turns away from the user.
struct WheelInput {
    double notches = 0;
    double x = 0;
    double y = 0;
};

enum class Notice {
    /// The window was uncovered or resized and has to be drawn again.
    Redraw,
    /// The full-screen state or the display changed.
    ScreenChanged,
    /// The application is ending or going to the background.
    Exiting,
};

using Input = std::variant<KeyInput, TextInput, PointerInput, WheelInput, Notice>;

} // namespace platform
