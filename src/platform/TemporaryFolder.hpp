#pragma once

#include <filesystem>

namespace platform {

/// A new, empty folder that is deleted with all its content when this object goes.
class TemporaryFolder {
public:
    /// Throws `std::system_error` when no folder can be made.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace platform
