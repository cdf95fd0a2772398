/*
 * Reads whole files, replaces files in one step and lists folders, reporting failure by return
 * value rather than by exceptions from the file system. A write goes to a draft beside the target,
 * which is renamed over it only once its bytes are on the disk, so a reader finds either the old
 * contents or the new.
 */
#include "platform/Files.hpp"

#include "platform/Host.hpp"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>

namespace platform {
namespace {

/// Far beyond any file of ours; it keeps a wrongly chosen video from filling the memory.
constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{256} << 20;

std::error_code writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // The "x" makes opening fail if the file exists, so nothing already there is written over.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wbx"), std::fclose);
    // `fwrite` returns 0 for an item of no bytes, so empty contents skip it. The flush hands the
    // bytes to the system and `fsync` sends them to the disk; without that, a crash after the
    // rename could leave a name with incomplete contents.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return {written ? 0 : errno, std::generic_category()};
}

/// Nothing for a device, a pipe or a broken link.
std::optional<FolderEntry> describe(const std::filesystem::path& path) {
    // `stat` follows links, so a link is described by what it points to.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !(S_ISDIR(status.st_mode) || S_ISREG(status.st_mode)))
        return std::nullopt;
    const auto fraction = std::chrono::floor<Time::duration>(std::chrono::nanoseconds(status.st_mtim.tv_nsec));
    return FolderEntry{path, S_ISDIR(status.st_mode), Time(std::chrono::seconds(status.st_mtim.tv_sec)) + fraction};
}

} // namespace

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > MAX_FILE_BYTES)
        return std::nullopt;

    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since its size was taken fails here. An empty file gives empty bytes,
    // not nothing.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<Bytes> readApplicationFile(const std::filesystem::path& relativePath) {
    return readFile(Host::instance().applicationDirectory() / relativePath);
}

std::error_code writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // The draft shares the target's folder because a rename cannot cross file systems. Its leading
    // dot hides it from `listFolder`.
    const std::filesystem::path draft = path.parent_path() / fmt::format(".draft-{}", getpid());
    std::error_code error = writeNewFile(draft, bytes);
    if (!error)
        std::filesystem::rename(draft, path, error);
    if (error)
        unlink(draft.c_str());
    return error;
}

std::vector<FolderEntry> listFolder(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    // An error partway ends the loop, and the entries found so far are kept.
    for (std::filesystem::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        if (item->path().filename().native().starts_with('.'))
            continue;
        if (auto entry = describe(item->path()))
            entries.push_back(std::move(*entry));
    }
    std::ranges::sort(entries, {}, &FolderEntry::path);
    return entries;
}

} // namespace platform
