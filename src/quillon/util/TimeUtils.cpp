/*
 * Turns hours, minutes and frame counts into clock text, rounding to the smallest unit shown and
 * then splitting by division and remainder.
 */
#include "quillon/util/TimeUtils.hpp"

#include "platform/NumberFormatter.hpp"
#include "platform/Numbers.hpp"

#include <fmt/core.h>

namespace quillon::TimeUtils {

std::string getHHMMStringFromHours(double hours) {
    return getHHMMStringFromMinutes(hours * MINUTES_PER_HOUR);
}

std::string getHHMMStringFromMinutes(double minutes) {
    // The sign is printed separately, since a negative number would carry its minus into both
    // parts: -90 becomes 90 and reads "-01:30".
    const int whole = platform::roundToInt(std::abs(minutes));
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? "-" : "", whole / MINUTES_PER_HOUR, whole % MINUTES_PER_HOUR);
}

std::string getMMSSStringFromFrames(double frames, double frameRate) {
    // Rounded before it is split, so that 59.96 s reads as a minute and not as 60.0 seconds.
    constexpr int TENTHS_PER_SECOND = 10;
    constexpr int TENTHS_PER_MINUTE = TENTHS_PER_SECOND * SECONDS_PER_MINUTE;
    // 1965 frames at 30 per second are 655 tenths: one minute and 55 tenths, shown as "01:05.5".
    const int tenths = platform::roundToInt(frames * TENTHS_PER_SECOND / frameRate);
    const double seconds = double(tenths % TENTHS_PER_MINUTE) / TENTHS_PER_SECOND;
    const platform::NumberFormatter formatter({.fractionDigits = 1, .trailingZeros = true});
    return fmt::format("{:02}:{}{}", tenths / TENTHS_PER_MINUTE, seconds < 10 ? "0" : "", formatter.format(seconds));
}

} // namespace quillon::TimeUtils
