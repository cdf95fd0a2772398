#pragma once

#include <string>

/// The user's locale.
namespace platform {

/// What the C locale formats as.
inline constexpr const char* DEFAULT_LOCALE = "en_US";

/// The locale that the environment names for a category such as "LC_NUMERIC", in the form "de_CH".
std::string environmentLocale(const char* category);

/// A locale's text with the characters that the fonts lack made plain: narrow spaces widened, direction marks dropped.
std::string printable(std::string text);

} // namespace platform
