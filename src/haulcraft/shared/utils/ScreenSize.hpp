#pragma once

#include <string_view>

namespace haulcraft {

/// How large the screen is to the eye: a phone, a large phone or small tablet, anything bigger.
enum class ScreenSize { SMALL, MEDIUM, LARGE };

constexpr std::string_view toString(ScreenSize size) {
    constexpr std::string_view NAMES[] = {"small", "medium", "large"};
    return NAMES[static_cast<int>(size)];
}

} // namespace haulcraft
