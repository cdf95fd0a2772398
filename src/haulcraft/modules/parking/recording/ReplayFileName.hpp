#pragma once

#include "platform/Dates.hpp"

#include <string>
#include <string_view>

/// The name under which a replay is offered for export.
namespace haulcraft::parking::ReplayFileName {

inline constexpr const char* UNNAMED_PREFIX = "Road Mere Parking Replay ";
/// Two digits each for year, month, day, the hour on the 12-hour clock, minutes and seconds.
inline constexpr const char* STAMP_PATTERN = "yyMMddhhmmss";

/// The replay's name, or for a nameless one the prefix and a stamp of the time, with the replay file extension.
std::string forExport(std::string_view replayName, platform::Time now);

/// The name with every character that could lead out of a folder, hide the file or break a line replaced.
std::string safe(std::string_view name);

} // namespace haulcraft::parking::ReplayFileName
