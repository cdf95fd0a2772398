/*
 * Defines four fixed screens as constants and a table that pairs each with a short name, for
 * looping over them.
 */
#pragma once

#include "platform/Screen.hpp"

#include <array>

/// The four screens on which everything has to look right.
namespace driver {

inline const platform::Screen PHONE = platform::Screen::withDiagonal(1280, 720, 5);
inline const platform::Screen WIDE_PHONE = platform::Screen::withDiagonal(2340, 1080, 6.5);
inline const platform::Screen TABLET = platform::Screen::withDiagonal(2048, 1536, 9.7);
inline const platform::Screen DESKTOP = platform::Screen::withDiagonal(1920, 1080, 24);

struct ReferenceScreen {
    const char* name;
    platform::Screen screen;
};

// Copies the constants, so it has to stay below them: inline variables are initialised in this
// order.
inline const std::array<ReferenceScreen, 4> REFERENCE_SCREENS{
    {{"phone", PHONE}, {"wide-phone", WIDE_PHONE}, {"tablet", TABLET}, {"desktop", DESKTOP}}};

} // namespace driver
