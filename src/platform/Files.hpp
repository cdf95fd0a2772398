#pragma once

#include "platform/Dates.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

/// Reading and writing files, and listing folders.
namespace platform {

using Bytes = std::vector<std::uint8_t>;

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);

/// The same for a path relative to the application directory.
std::optional<Bytes> readApplicationFile(const std::filesystem::path& relativePath);

/// Creates or replaces a file. After a failure an earlier file is still whole.
[[nodiscard]] std::error_code writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

struct FolderEntry {
    std::filesystem::path path;
    bool isFolder = false;
    Time modified;
};

/// The files and folders inside a folder, in name order and without the hidden ones; none if it cannot be read.
std::vector<FolderEntry> listFolder(const std::filesystem::path& folder);

} // namespace platform
