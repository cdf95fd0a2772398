#pragma once

#include "platform/storage/Database.hpp"

#include <optional>

namespace platform::storage {

/// A store's table of keys and encoded values. Whatever fails throws `Error`, after which the object has to be
/// dropped; that also rolls back an open transaction.
class StoreFile {
public:
    StoreFile(const std::filesystem::path& path, Database::Access access);

    /// Renames a damaged file to "<name>.damaged-<number>", and tells whether it could.
    static bool moveAside(const std::filesystem::path& path);

    bool hasMoved() const { return database_.hasMoved(); }
    /// Whether another connection has written since the last call; true at the first.
    bool changedElsewhere();

    /// All keys but those of rescued values.
    std::vector<std::string> keys();
    std::optional<Bytes> read(std::string_view key);

    void begin() { database_.run("BEGIN IMMEDIATE"); }
    void write(std::string_view key, std::span<const std::uint8_t> bytes);
    void erase(std::string_view key);
    /// Keeps bytes under the first free key of the form "damaged:<number>:<key>".
    void rescue(std::string_view key, std::span<const std::uint8_t> bytes);
    void commit() { database_.run("COMMIT"); }

private:
    void checkIntegrity();
    void prepareForWriting();

    Database database_;
    std::vector<Bytes> dataVersion_;
};

} // namespace platform::storage
