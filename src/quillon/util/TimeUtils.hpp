#pragma once

#include <string>

/// Units of time, and durations as a clock shows them.
namespace quillon::TimeUtils {

inline constexpr int MILLISECONDS_PER_SECOND = 1000;
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
inline constexpr int SECONDS_PER_DAY = HOURS_PER_DAY * SECONDS_PER_HOUR;

constexpr double millisecondsToHours(double milliseconds) {
    return milliseconds / (MILLISECONDS_PER_SECOND * SECONDS_PER_HOUR);
}

constexpr double secondsToHours(double seconds) {
    return seconds / SECONDS_PER_HOUR;
}

constexpr double daysToSeconds(double days) {
    return SECONDS_PER_DAY * days;
}

constexpr double hoursToSeconds(double hours) {
    return hours * SECONDS_PER_HOUR;
}

/// "02:05" or "-01:30", to the nearest minute.
std::string getHHMMStringFromHours(double hours);
std::string getHHMMStringFromMinutes(double minutes);

/// "01:05.5", with the locale's decimal separator.
std::string getMMSSStringFromFrames(double frames, double frameRate);

} // namespace quillon::TimeUtils
