/*
 * Gives the theme's colors names as compile-time constants, so that text formats and control skins
 * draw on one shared set. Each color is a 24-bit RGB number and carries no opacity, which is why
 * the modal overlay has a separate alpha.
 */
#pragma once

#include "scene/Color.hpp"

/// The theme's palette.
namespace haulcraft::ThemeColors {

inline constexpr scene::Color PRIMARY_BACKGROUND_COLOR = 0xFFFFFF;
inline constexpr scene::Color DARK_BACKGROUND_COLOR = 0x3F3F3B;
inline constexpr scene::Color BUTTON_DOWN_COLOR = 0xABACAB;
// Within two steps per channel of BUTTON_DOWN_COLOR, so the two grays look almost alike.
inline constexpr scene::Color BUTTON_DISABLED_COLOR = 0xAAAAAA;
inline constexpr scene::Color DROPDOWN_LIST_DEFAULT_COLOR = 0xFFFFFF;
inline constexpr scene::Color DROPDOWN_LIST_HOVER_COLOR = 0xCCE5FF;
inline constexpr scene::Color DROPDOWN_LIST_SELECTED_COLOR = 0x3399FF;
inline constexpr scene::Color FADED_GREEN = 0xE8F5DE;
inline constexpr scene::Color GREEN = 0x9BDB6C;
inline constexpr scene::Color LIGHT_GREEN = 0xE1F7E1;
inline constexpr scene::Color RED = 0xCC0000;

inline constexpr scene::Color LIGHT_TEXT_COLOR = 0xFFFFFF;
inline constexpr scene::Color MID_TEXT_COLOR = 0x777777;
inline constexpr scene::Color DARK_TEXT_COLOR = 0x1A1816;
inline constexpr scene::Color DISABLED_TEXT_COLOR = 0x8A8A8A;
inline constexpr scene::Color DARK_DISABLED_TEXT_COLOR = 0x383430;

inline constexpr scene::Color MODAL_OVERLAY_COLOR = 0x29241E;
// Goes with MODAL_OVERLAY_COLOR: at 0.8, a fifth of what lies beneath still shows.
inline constexpr double MODAL_OVERLAY_ALPHA = 0.8;

} // namespace haulcraft::ThemeColors
