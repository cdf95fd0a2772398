#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

/// Reading files.
namespace platform {

using Bytes = std::vector<std::uint8_t>;

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);

/// The same for a path relative to the application directory.
std::optional<Bytes> readApplicationFile(const std::filesystem::path& relativePath);

} // namespace platform
