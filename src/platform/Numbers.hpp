#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

/// The number conversions that the whole application shares.
namespace platform {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// The nearest whole number, halves upward: -2.5 gives -2.
inline double roundHalfUp(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

/// Drops the fraction. What is not finite gives 0, and what is out of range wraps around modulo 2^32.
inline std::int32_t toInt(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double RANGE = 4294967296.0;
    return static_cast<std::int32_t>(
        static_cast<std::int64_t>(std::abs(value) < RANGE ? value : std::fmod(value, RANGE)));
}

inline std::int32_t roundToInt(double value) {
    return toInt(roundHalfUp(value));
}

/// Reads a decimal or "0x" number whatever the locale, ignoring white space around it.
/// Blank text gives 0, and any other text that is no number gives not-a-number.
double parseNumber(std::string_view text);

/// The shortest decimal text that reads back as the same number: "12", "0.1", "NaN", "-Infinity".
std::string numberText(double value);

} // namespace platform
