#pragma once

#include <optional>

/// The settings that last from one run to the next. A stored value that makes no sense counts as absent, and every
/// setter writes the store out at once.
namespace haulcraft::scaling::ScalingSave {

inline constexpr const char* SAVE_NAME = "Scaling";

void initSave();

/// How often the simulator has greeted the user.
int numLaunches();
void setNumLaunches(int count);

std::optional<int> cargo();
void setCargo(int pounds);

/// From the trailer's nose.
std::optional<double> cargoPosition();
void setCargoPosition(double feet);

std::optional<int> fuelLevel();
void setFuelLevel(int gallons);

std::optional<int> fifthWheel();
void setFifthWheel(int notchIndex);

std::optional<int> trailerWheel();
void setTrailerWheel(int notchIndex);

} // namespace haulcraft::scaling::ScalingSave
