/*
 * Reads the application directory, subfolders included, into a map on the first call and returns
 * that same map afterwards, so later changes on disk do not show.
 */
#include "driver/DataFiles.hpp"

#include "platform/Files.hpp"

namespace driver {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> readDataFiles() {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(HAULCRAFT_APP_DIR)) {
        const std::string name = entry.path().lexically_relative(HAULCRAFT_APP_DIR);
        // "Atlas" excludes a file wherever it occurs in the relative path, "Splash" only at its
        // start.
        const bool isArtwork = name.find("Atlas") != std::string::npos || name.starts_with("Splash");
        if (const auto bytes = isArtwork ? std::nullopt : platform::readFile(entry))
            files[name].assign(bytes->begin(), bytes->end());
    }
    return files;
}

} // namespace

const std::map<std::string, std::string>& dataFiles() {
    static const auto files = readDataFiles();
    return files;
}

} // namespace driver
