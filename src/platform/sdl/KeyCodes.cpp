/*
 * Translates SDL's key symbols into `Key` values and characters. `keyOf` searches one table twice,
 * first by the symbol that the layout gives the key and then by the key's position, and finally
 * applies Num Lock. `characterOf` starts from that result, so both agree on whether a keypad key
 * is a digit or moves the cursor.
 */
#include "platform/sdl/KeyCodes.hpp"

#include <algorithm>
#include <array>

namespace platform::sdl {
namespace {

/// A run of keys that all three numberings count in the same order.
struct KeyRun {
    // These three are the codes of the run's first key; the others follow by adding the same
    // offset to each.
    SDL_Keycode symbol;
    SDL_Scancode position;
    Key key;
    int count = 1;
};

// Zero has rows of its own because SDL's positions count it after nine, while the symbols count it
// before one. A run longer than one relies on `Key` listing its values in the same order.
constexpr auto KEYS = std::to_array<KeyRun>({
    {SDLK_a, SDL_SCANCODE_A, Key::A, 26},
    {SDLK_0, SDL_SCANCODE_0, Key::Digit0},
    {SDLK_1, SDL_SCANCODE_1, Key::Digit1, 9},
    {SDLK_F1, SDL_SCANCODE_F1, Key::F1, 12},
    {SDLK_KP_0, SDL_SCANCODE_KP_0, Key::Numpad0},
    {SDLK_KP_1, SDL_SCANCODE_KP_1, Key::Numpad1, 9},
    {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, Key::NumpadAdd},
    {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, Key::NumpadSubtract},
    {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, Key::NumpadDecimal},
    {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
    {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDLK_RETURN, SDL_SCANCODE_RETURN, Key::Enter},
    {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDLK_TAB, SDL_SCANCODE_TAB, Key::Tab},
    {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDLK_LCTRL, SDL_SCANCODE_LCTRL, Key::Control},
    {SDLK_RCTRL, SDL_SCANCODE_RCTRL, Key::Control},
    {SDLK_LALT, SDL_SCANCODE_LALT, Key::Alt},
    {SDLK_RALT, SDL_SCANCODE_RALT, Key::Alt},
    {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDLK_SPACE, SDL_SCANCODE_SPACE, Key::Space},
    {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDLK_END, SDL_SCANCODE_END, Key::End},
    {SDLK_HOME, SDL_SCANCODE_HOME, Key::Home},
    {SDLK_LEFT, SDL_SCANCODE_LEFT, Key::Left},
    {SDLK_UP, SDL_SCANCODE_UP, Key::Up},
    {SDLK_RIGHT, SDL_SCANCODE_RIGHT, Key::Right},
    {SDLK_DOWN, SDL_SCANCODE_DOWN, Key::Down},
    {SDLK_INSERT, SDL_SCANCODE_INSERT, Key::Insert},
    {SDLK_DELETE, SDL_SCANCODE_DELETE, Key::Delete},
    {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDLK_EQUALS, SDL_SCANCODE_EQUALS, Key::Equal},
    {SDLK_PLUS, SDL_SCANCODE_EQUALS, Key::Equal},
    {SDLK_COMMA, SDL_SCANCODE_COMMA, Key::Comma},
    {SDLK_MINUS, SDL_SCANCODE_MINUS, Key::Minus},
    {SDLK_PERIOD, SDL_SCANCODE_PERIOD, Key::Period},
    {SDLK_SLASH, SDL_SCANCODE_SLASH, Key::Slash},
    {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, Key::Back},
});

/// What the numeric keypad means while Num Lock is off.
constexpr auto KEYPAD_NAVIGATION = std::to_array<std::pair<Key, Key>>({
    {Key::Numpad0, Key::Insert},
    {Key::Numpad1, Key::End},
    {Key::Numpad2, Key::Down},
    {Key::Numpad3, Key::PageDown},
    {Key::Numpad4, Key::Left},
    {Key::Numpad6, Key::Right},
    {Key::Numpad7, Key::Home},
    {Key::Numpad8, Key::Up},
    {Key::Numpad9, Key::PageUp},
    {Key::NumpadDecimal, Key::Delete},
});

// The member pointer chooses the numbering to search. For `SDLK_c` the first row gives an offset
// of 2, hence `Key::A` + 2. A code below the start of a run gives a negative offset and does not
// match.
template <typename Code>
Key lookUp(Code KeyRun::*first, Code code) {
    for (const KeyRun& run : KEYS) {
        const int offset = static_cast<int>(code) - static_cast<int>(run.*first);
        if (offset >= 0 && offset < run.count)
            return static_cast<Key>(static_cast<int>(run.key) + offset);
    }
    return Key::None;
}

// Keys without a second meaning, such as `Numpad5` or a letter, come back unchanged.
Key withoutNumLock(Key key) {
    const auto* found = std::ranges::find(KEYPAD_NAVIGATION, key, &std::pair<Key, Key>::first);
    return found == KEYPAD_NAVIGATION.end() ? key : found->second;
}

} // namespace

Key keyOf(const SDL_Keysym& symbol) {
    Key key = lookUp(&KeyRun::symbol, symbol.sym);
    // Serves layouts whose symbols are not in the table: a key that types a Cyrillic letter still
    // counts as the Latin one at its place.
    if (key == Key::None)
        key = lookUp(&KeyRun::position, symbol.scancode);
    return symbol.mod & KMOD_NUM ? key : withoutNumLock(key);
}

// The character that the key stands for, or 0 if it has none.
char32_t characterOf(const SDL_Keysym& symbol) {
    const Key key = keyOf(symbol);
    // Digits arrive here only with Num Lock on, since `keyOf` has turned the others into
    // navigation, except for `Numpad5`.
    if (key >= Key::Numpad0 && key <= Key::Numpad9)
        return U'0' + (static_cast<char32_t>(key) - static_cast<char32_t>(Key::Numpad0));
    // Has to precede the next test, which would give 0 for the keypad's Enter.
    if (key == Key::Enter)
        return U'\r';
    // SDL sets this bit in symbols made from a position, such as arrows and function keys, which
    // are no characters.
    if (symbol.sym & SDLK_SCANCODE_MASK)
        return 0;
    // Shift and Caps Lock together cancel out.
    const bool capital = ((symbol.mod & KMOD_SHIFT) != 0) != ((symbol.mod & KMOD_CAPS) != 0);
    const bool letter = symbol.sym >= SDLK_a && symbol.sym <= SDLK_z;
    // Only a to z change: q becomes 113 - 97 + 65 = 81, which is Q, while 1 with Shift stays 1.
    return static_cast<char32_t>(letter && capital ? symbol.sym - 'a' + 'A' : symbol.sym);
}

} // namespace platform::sdl
