#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// Moments in time, written in the local time zone.
namespace platform {

using Time = std::chrono::sys_time<std::chrono::milliseconds>;

/// In the short date and time styles of the host's locale: "12/31/25, 11:59 PM".
std::string shortDateTimeText(Time time);

/// By a Unicode date pattern such as "yyMMddhhmmss", the same in every locale.
std::string dateTimeText(Time time, std::string_view pattern);

} // namespace platform
