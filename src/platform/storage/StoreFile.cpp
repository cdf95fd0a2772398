/*
 * Keeps blobs by key in the table `store`, with a single SQL statement for each step. Construction
 * creates the folder, opens the file and checks it; only read-write access then goes on to the
 * settings and the table, so a snapshot has to contain the table already. `moveAside` works on the
 * path alone and needs no object, which suits a file whose constructor has thrown.
 */
#include "platform/storage/StoreFile.hpp"

#include <fmt/core.h>

#include <utility>

namespace platform::storage {
namespace {

namespace fs = std::filesystem;

// Runs in the initializer list, because the folder has to exist before `database_` opens. An error
// here is dropped, since the opening then fails and throws.
const fs::path& withFolderCreated(const fs::path& path) {
    std::error_code reportedByTheOpening;
    fs::create_directories(path.parent_path(), reportedByTheOpening);
    return path;
}

// Counts up from 1 to the first unused name: with "s.damaged-1" present, "s" gets "s.damaged-2". A
// name that cannot be examined counts as free.
std::string freeDamagedName(const fs::path& path) {
    std::error_code error;
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", path.string(), number);
        if (!fs::exists(name, error))
            return name;
    }
}

} // namespace

StoreFile::StoreFile(const fs::path& path, Database::Access access) : database_(withFolderCreated(path), access) {
    checkIntegrity();
    if (access == Database::Access::ReadWrite)
        prepareForWriting();
}

bool StoreFile::moveAside(const fs::path& path) {
    const std::string name = freeDamagedName(path);
    std::error_code error;
    fs::rename(path, name, error);
    if (error)
        return false;
    // The side files go along under matching names, or SQLite could apply an old log to a new file
    // at this path. Missing ones are normal, so errors no longer count here.
    for (const char* sideFile : {"-wal", "-shm", "-journal"})
        fs::rename(path.string() + sideFile, name + sideFile, error);
    return true;
}

// SQLite changes this number for commits by other connections, not for our own. At the first call
// `dataVersion_` has no rows, so it differs from the one row just read.
bool StoreFile::changedElsewhere() {
    const std::vector<Bytes> version = database_.run("PRAGMA data_version");
    return std::exchange(dataVersion_, version) != version;
}

std::vector<std::string> StoreFile::keys() {
    return database_.runForTexts("SELECT key FROM store WHERE key NOT GLOB 'damaged:*'");
}

std::optional<Bytes> StoreFile::read(std::string_view key) {
    std::vector<Bytes> rows = database_.run("SELECT value FROM store WHERE key = ?", {key});
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

void StoreFile::write(std::string_view key, std::span<const std::uint8_t> bytes) {
    // An empty span binds as NULL.
    database_.run("INSERT OR REPLACE INTO store(key, value) VALUES(?, ifnull(?, x''))", {key, bytes});
}

void StoreFile::erase(std::string_view key) {
    database_.run("DELETE FROM store WHERE key = ?", {key});
}

// Tries numbers from 1 until one is unused, so an earlier rescue of the same key is not
// overwritten.
void StoreFile::rescue(std::string_view key, std::span<const std::uint8_t> bytes) {
    for (int number = 1;; ++number) {
        const std::string otherKey = fmt::format("damaged:{}:{}", number, key);
        if (!read(otherKey))
            return write(otherKey, bytes);
    }
}

// The argument 1 stops the check at the first problem. A sound file gives the single row "ok".
void StoreFile::checkIntegrity() {
    const std::vector<std::string> findings = database_.runForTexts("PRAGMA quick_check(1)");
    if (findings.at(0) != "ok")
        throw Error(findings.front(), true);
}

void StoreFile::prepareForWriting() {
    // Megabytes of replays go out in far fewer system calls with pages larger than the default.
    database_.run("PRAGMA page_size = 16384");
    // Has to follow the page size, which SQLite cannot change once the file is in WAL mode.
    database_.run("PRAGMA journal_mode = WAL");
    // In WAL mode FULL syncs the log at each commit, so that a committed transaction survives a
    // power cut.
    database_.run("PRAGMA synchronous = FULL");
    database_.run("PRAGMA secure_delete = OFF");
    database_.run("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value BLOB NOT NULL)");
}

} // namespace platform::storage
