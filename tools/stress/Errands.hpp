#pragma once

#include "driver/Driver.hpp"
#include "stress/Simulators.hpp"

/// The steps and checks that the stress tools share.
namespace stress {

/// From the select screen; returns when the module has read its files.
void open(driver::Driver& app, const Simulator& simulator);

/// Whether the select screen is all that shows.
bool isHome(const driver::Driver& app);
/// Presses Esc until the user is home, and throws when that leads nowhere.
void escapeHome(driver::Driver& app);

/// Builds the draw batches without rasterising them, and throws when they make no sense.
void checkFrame(const driver::Driver& app);

/// On the parking screen: drives for a moment, and goes as far as the name prompt of a replay slot (from 0).
void beginSavingDrive(driver::Driver& app, int slot, int frames);
/// The same for a log, to which an entry is added first.
void beginSavingLog(driver::Driver& app, int slot);

} // namespace stress
