#include "platform/Files.hpp"

#include "platform/Host.hpp"

#include <fstream>

namespace platform {
namespace {

/// Far beyond any file of ours; it keeps a wrongly chosen video from filling the memory.
constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{256} << 20;

} // namespace

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > MAX_FILE_BYTES)
        return std::nullopt;

    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<Bytes> readApplicationFile(const std::filesystem::path& relativePath) {
    return readFile(Host::instance().applicationDirectory() / relativePath);
}

} // namespace platform
