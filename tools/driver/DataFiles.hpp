#pragma once

#include <map>
#include <string>

namespace driver {

/// The content of every file of the application directory, the atlases and pictures aside, by its path there.
const std::map<std::string, std::string>& dataFiles();

} // namespace driver
