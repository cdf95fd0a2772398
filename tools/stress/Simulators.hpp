/*
 * Lists the simulators that the stress tools can open, each with its name for messages, its key on
 * the select screen and the name of its store.
 */
#pragma once

#include "haulcraft/modules/hos/HOSSave.hpp"
#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/scaling/ScalingSave.hpp"
#include "platform/Key.hpp"

#include <array>

namespace stress {

struct Simulator {
    const char* name;
    /// Opens it from the select screen.
    platform::Key key;
    // Taken from the save class itself, so both use the same name.
    const char* store;
};

inline constexpr Simulator PARKING{"parking", platform::Key::P, haulcraft::parking::ParkingSave::SAVE_NAME};
inline constexpr Simulator SCALING{"scaling", platform::Key::S, haulcraft::scaling::ScalingSave::SAVE_NAME};
inline constexpr Simulator HOURS{"hours", platform::Key::H, haulcraft::hos::HOSSave::SAVE_NAME};
inline constexpr std::array SIMULATORS{PARKING, SCALING, HOURS};

} // namespace stress
