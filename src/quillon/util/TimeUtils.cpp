#include "quillon/util/TimeUtils.hpp"

#include "platform/Numbers.hpp"

#include <fmt/core.h>

namespace quillon::TimeUtils {

std::string getHHMMStringFromHours(double hours) {
    return getHHMMStringFromMinutes(hours * MINUTES_PER_HOUR);
}

std::string getHHMMStringFromMinutes(double minutes) {
    const int whole = platform::roundToInt(std::abs(minutes));
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? "-" : "", whole / MINUTES_PER_HOUR, whole % MINUTES_PER_HOUR);
}

} // namespace quillon::TimeUtils
