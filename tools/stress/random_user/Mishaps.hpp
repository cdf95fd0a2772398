#pragma once

#include "driver/Driver.hpp"
#include "stress/Dice.hpp"

/// What the world around the application does to it.
namespace stress {

/// Picks the system that the application finds itself on.
void changeSurroundings(driver::Surroundings& surroundings, Dice& dice);

/// Puts sound and damaged replay files, and a folder, where the import looks.
void stockDocuments(const driver::Surroundings& surroundings, Dice& dice);

/// Makes one data file missing, empty or cut short for the next start.
void damageDataFile(driver::Options& options, Dice& dice);

/// Changes a few values in the stores of an edition that is not running.
void damageStores(const std::filesystem::path& dataFolder, Dice& dice);

} // namespace stress
