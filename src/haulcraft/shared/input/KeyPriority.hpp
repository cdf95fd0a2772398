#pragma once

/// The order in which key handlers are asked, highest first.
namespace haulcraft::KeyPriority {

inline constexpr int INFO_SCREEN = 8000;
inline constexpr int ALERT = 950;
/// Over the whole stage, above everything but alerts.
inline constexpr int FILE_BROWSER = 900;
inline constexpr int LIST = 100;
inline constexpr int NUMERIC_STEPPER = 65;
inline constexpr int SETTINGS_PANEL = 40;
inline constexpr int HOS_SETUP_PANEL = 30;
inline constexpr int RECORDING_PLAYER = 30;
inline constexpr int REPLAY_KEYS = 25;
inline constexpr int PARKING_SESSION = 15;
inline constexpr int TRACTOR_SETUP = 15;
inline constexpr int HOS_EDITING_PANEL = 15;
inline constexpr int SCALING_SCREEN = 10;
inline constexpr int HOS_SCREEN = 10;
inline constexpr int PARKING_SCREEN = 7;
inline constexpr int HOS_EXPLORE_PANEL = 7;
inline constexpr int DRIVING_KEYS = 5;
inline constexpr int HOS_EDITING_KEYS = 5;

} // namespace haulcraft::KeyPriority
