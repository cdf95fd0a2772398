#pragma once

/// The numbers of the scaling simulator that are not in its configuration file.
namespace haulcraft::scaling::ScalingConstants {

inline constexpr const char* TITLE = "Axlewise";
inline constexpr int GALLONS_PER_KEYPRESS = 10;

/// Where the rear axle lies in the tandem's picture, as a share of its width.
inline constexpr double TRAILER_WHEEL_GRAPHIC_AXLE_POSITION = 0.775;

/// Notch index 0 is the most forward one. A relative notch counts from the starting notch instead.
inline constexpr int NUM_TRAILER_WHEEL_NOTCHES = 16;
inline constexpr int NUM_FIFTH_WHEEL_NOTCHES = 3;
/// The relative notch of the tandem's index 0.
inline constexpr int TRAILER_WHEEL_NOTCH_START_INDEX = -4;
inline constexpr double TRAILER_WHEEL_NOTCH_FEET = 0.5;

} // namespace haulcraft::scaling::ScalingConstants
