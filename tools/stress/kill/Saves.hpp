#pragma once

#include "driver/Driver.hpp"
#include "stress/Simulators.hpp"

#include <span>

namespace stress {

/// Something that a user saves over and over: a slot or a setting. Each save is told from the last by a number.
struct SavedThing {
    const Simulator& simulator;
    int slot;
    /// Does all but the last key press of a save, and tells the number that the save will have.
    int (*prepare)(driver::Driver& app, int slot, int serial);
    platform::Key savingKey;
    /// The number in the host's store, or `NEVER_SAVED`. Throws when what is there cannot be used.
    int (*read)(int slot);
};

inline constexpr int NEVER_SAVED = -1;

std::span<const SavedThing> savedThings();

} // namespace stress
