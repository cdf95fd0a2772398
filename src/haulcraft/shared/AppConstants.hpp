#pragma once

#include "platform/MainLoop.hpp"
#include "scene/Color.hpp"

#include <string_view>

/// The constants of the build.
namespace haulcraft::AppConstants {

/// The logical stage is always this wide; its height is scaled to the shape of the screen.
inline constexpr int STAGE_WIDTH = 1024;
inline constexpr int STAGE_HEIGHT = 600;
inline constexpr bool FIXED_HEIGHT = false;
inline constexpr scene::Color STAGE_COLOR = scene::WHITE;
inline constexpr int FRAMERATE = platform::STEPS_PER_SECOND;

inline constexpr const char* UI_FONT = "OpenSans";
inline constexpr const char* DOMAIN_NAME = "roadmere.example";

/// The two layouts that the screens know, and the one that is built.
inline constexpr std::string_view WEB = "web";
inline constexpr std::string_view MOBILE = "mobile";
inline constexpr std::string_view VERSION = MOBILE;

constexpr bool isWeb() {
    return VERSION == WEB;
}

constexpr bool isMobile() {
    return VERSION == MOBILE;
}

} // namespace haulcraft::AppConstants
