#pragma once

#include <filesystem>

/// Where the current user's files are, by the XDG base directory rules.
namespace platform {

std::filesystem::path homeFolder();

/// The folder under which each application keeps its own data.
std::filesystem::path userDataFolder();

/// The user's documents folder, or the home folder where there is none.
std::filesystem::path userDocumentsFolder();

} // namespace platform
