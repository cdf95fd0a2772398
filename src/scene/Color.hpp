/*
 * Defines an integer RGB colour type with white and black constants.
 */
#pragma once

#include <cstdint>

namespace scene {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

} // namespace scene
