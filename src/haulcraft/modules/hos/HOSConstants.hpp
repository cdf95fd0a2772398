/*
 * Holds compile-time limits, texts and colours, `inline` so that all includers share one
 * definition of each.
 */
#pragma once

#include "scene/Color.hpp"

#include <string_view>

/// The fixed values of the hours-of-service module.
namespace haulcraft::hos::HOSConstants {

inline constexpr std::string_view TITLE = "Clockbook";
inline constexpr int AUTOSAVE_INTERVAL_SECONDS = 60;
inline constexpr int DEFAULT_MINUTE_STEP = 15;
inline constexpr int MAX_USER_SAVES = 4;
inline constexpr int NUM_VISIBLE_TABS = 9;
inline constexpr int MAX_DAYS = 16;
inline constexpr int HOURS_PER_DAY = 24;
// The one name that `HOSGlobals::setTheme` accepts.
inline constexpr std::string_view THEME_4 = "Theme4";

// Colours are written as 0xRRGGBB, so 0xCC0000 is a red of 204 without green or blue.
inline constexpr scene::Color DEFAULT_BAR_COLOR = 0x1875A3;
inline constexpr scene::Color GREEN = 0x8BCB5C;
inline constexpr scene::Color LIGHT_GREEN = 0xE1F7E1;
inline constexpr scene::Color LIGHT_GREY = 0xABABAB;
inline constexpr scene::Color RESET_BUTTON_RED_COLOR = 0xCC0000;

} // namespace haulcraft::hos::HOSConstants
