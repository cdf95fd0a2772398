#pragma once

#include "platform/Numbers.hpp"

namespace haulcraft::scaling {

/// The gallons in a tank that is filled to a fraction. A whole number of gallons comes back whole, although in floating
/// point 29 / 200.0 * 200 is a hair under 29.
inline double gallonsAt(double fraction, double tankGallons) {
    constexpr double ROUNDING_ERROR = 1e-9;
    const double gallons = fraction * tankGallons;
    const double whole = platform::roundHalfUp(gallons);
    return std::abs(gallons - whole) < ROUNDING_ERROR ? whole : gallons;
}

} // namespace haulcraft::scaling
