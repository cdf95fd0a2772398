#pragma once

#include <map>
#include <string>

namespace driver {

/// How many the running application holds of everything that could leak: its objects by class, and the totals below.
using Census = std::map<std::string, int>;

inline constexpr const char* LISTENERS = "listeners";
inline constexpr const char* KEY_HANDLERS = "key handlers";
inline constexpr const char* CLOCK_ENTRIES = "clock entries";
inline constexpr const char* TEXTURES = "textures";

Census takeCensus();

} // namespace driver
