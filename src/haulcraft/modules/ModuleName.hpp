/*
 * Identifies the simulators and gives their display texts.
 */
#pragma once

#include <string_view>

namespace haulcraft {

/// The three simulators.
enum class ModuleName { PARKING, SCALING, HOS };

constexpr std::string_view toString(ModuleName name) {
    // The order must match the enumerators, whose values are the indexes: HOS is 2 and gives
    // "Dutyframe".
    constexpr std::string_view NAMES[] = {"Parking", "Scaling", "Dutyframe"};
    return NAMES[static_cast<int>(name)];
}

} // namespace haulcraft
