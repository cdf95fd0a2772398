#pragma once

#include "platform/Key.hpp"
#include "scene/Event.hpp"

#include <string>

namespace scene {

using platform::Key;

/// A key, sent first to the native stage and then, as an event of its own, to the stage.
struct KeyboardEvent : Event {
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};
    /// Follows a key-down on the stage that nobody stopped or prevented: the turn of the focused control.
    static constexpr EventType<KeyboardEvent> DEFAULT_ACTION{"keyDefaultAction"};

    Key keyCode = Key::None;
    char32_t charCode = 0;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    bool defaultPrevented = false;

    void preventDefault() { defaultPrevented = true; }
    /// Keeps the key from every later listener and from its default action.
    void swallow() {
        stopPropagation();
        preventDefault();
    }
    bool isEscapeOrBack() const { return keyCode == Key::Escape || keyCode == Key::Back; }
};

/// Typed characters, as UTF-8, sent to the stage.
struct TextEvent : Event {
    static constexpr EventType<TextEvent> TEXT_INPUT{"textInput"};

    std::string text;
};

} // namespace scene
