#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8 and code points. What is malformed becomes the replacement character.
namespace scene {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace scene
