/*
 * Makes a uniquely named folder under the system's temporary directory for as long as one object
 * lives, then deletes it with its contents.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "haulcraft-XXXXXX";
        // mkdtemp replaces the six X characters in place, so afterwards name holds the real path.
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category());
        path_ = name;
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // A copy would remove the same folder twice.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace platform
