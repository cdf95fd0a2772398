#pragma once

#include "platform/Input.hpp"

/// The keys of a US keyboard and the characters that they type.
namespace driver {

/// 0 for a key that types nothing.
char32_t characterOf(platform::Key key, bool shift);

/// The key-down that types a character; its key is `None` when the keyboard has none for it.
platform::KeyInput keyFor(char32_t character);

} // namespace driver
