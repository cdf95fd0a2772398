#pragma once

#include "scene/Color.hpp"

/// The values that the parking module's classes share.
namespace haulcraft::parking::ParkingConstants {

inline constexpr const char* TITLE = "Dockhand";

inline constexpr int MAX_USER_SAVES = 7;
inline constexpr const char* REPLAY_FILE_EXTENSION = ".hcr";
// ALLOW_REPLAY_EXPORT and ALLOW_REPLAY_IMPORT come from the build, in ReplaySwitches.hpp.

/// The base speed in feet per frame, of which each speed level allows a share.
inline constexpr double MAX_SPEED = 0.4;
inline constexpr double SPEED_SHARE_PER_LEVEL = 0.11;
inline constexpr int MIN_SPEED_LEVEL = 1;
inline constexpr int MAX_SPEED_LEVEL = 9;

/// Frames without collision tests after a reset.
inline constexpr int COLLISION_AMNESTY_DURATION = 10;
inline constexpr const char* COLLISION_HEADER = "Collision";
inline constexpr const char* COLLISION_NOTICE = "Press Reset or Back to start over";
inline constexpr const char* REPLAY_COLLISION_NOTICE = "Use the playback buttons to rewind or exit";
inline constexpr scene::Color RESET_BUTTON_RED_COLOR = 0xCC0000;

// The lot, in feet.
inline constexpr double OBSTACLE_TRAILER_WIDTH = 8.5;
inline constexpr double OBSTACLE_TRAILER_LENGTH = 53;
inline constexpr double DOCK_SPACE_WIDTH = 9;
inline constexpr double TICK_DISTANCE = 2;

// Its markings, in scene units.
inline constexpr double TICK_THICKNESS = 2;
inline constexpr double PARKING_LINE_WIDTH = 3;
inline constexpr scene::Color PARKING_LINE_COLOR = 0xA0A0A0;
inline constexpr scene::Color WALL_COLOR = 0xA9A9A9;

// The tractor editor's limits, in feet.
inline constexpr double MIN_NOSE_TO_STEER = 2;
inline constexpr double MAX_NOSE_TO_STEER = 5;
inline constexpr double MIN_WHEELBASE = 12;
inline constexpr double MAX_WHEELBASE = 25;
inline constexpr double MIN_TURNING_DIAMETER = 26;
inline constexpr double MAX_TURNING_DIAMETER = 85;

inline constexpr int MAX_TRACTOR_NAME_LENGTH = 25;

/// Feet.
inline constexpr double DEFAULT_KCRA = 40;
inline constexpr const char* DEFAULT_SCENARIO_NAME = "Alley Dock";

} // namespace haulcraft::parking::ParkingConstants
