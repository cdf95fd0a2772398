/*
 * Translates between keys and characters in both directions through one table of rows. Within a
 * row, a character's position is its key's distance from the first key, so the plain and shifted
 * texts have to line up.
 */
#include "driver/Typing.hpp"

namespace driver {
namespace {

using platform::Key;

/// Keys with consecutive codes.
struct Row {
    Key first;
    std::u32string_view plain;
    std::u32string_view shifted;
};

constexpr Row ROWS[] = {
    {Key::Space, U" ", U" "},
    {Key::Digit0, U"0123456789", U")!@#$%^&*("},
    {Key::A, U"abcdefghijklmnopqrstuvwxyz", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {Key::Semicolon, U";=,-./`", U":+<_>?~"},
    {Key::LeftBracket, U"[\\]'", U"{|}\""},
    {Key::Numpad0, U"0123456789*+", U"0123456789*+"},
    {Key::NumpadSubtract, U"-./", U"-./"},
};

} // namespace

char32_t characterOf(Key key, bool shift) {
    for (const Row& row : ROWS) {
        // Wraps to a huge number for a key before the row. For D in the letter row it is 3, giving
        // "d" or "D".
        const std::size_t place = std::size_t(key) - std::size_t(row.first);
        if (key >= row.first && place < row.plain.size())
            return (shift ? row.shifted : row.plain)[place];
    }
    return 0;
}

platform::KeyInput keyFor(char32_t character) {
    // The first match wins, so a digit gets its key from the main row and not from the numpad.
    for (const Row& row : ROWS) {
        for (const bool shift : {false, true}) {
            const std::size_t place = (shift ? row.shifted : row.plain).find(character);
            if (place != std::u32string_view::npos)
                return {.key = Key(std::size_t(row.first) + place), .character = character, .shift = shift};
        }
    }
    return {.character = character};
}

} // namespace driver
