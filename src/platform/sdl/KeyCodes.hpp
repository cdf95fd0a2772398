#pragma once

#include "platform/Key.hpp"

#include <SDL_keyboard.h>

/// From SDL's description of a key to ours.
namespace platform::sdl {

/// The key by its meaning in the user's layout or, where that has no code (a Cyrillic letter), by its position.
Key keyOf(const SDL_Keysym& symbol);

/// The character on the key, a capital where Shift or Caps Lock asks for one; 0 for a key without a character.
char32_t characterOf(const SDL_Keysym& symbol);

} // namespace platform::sdl
