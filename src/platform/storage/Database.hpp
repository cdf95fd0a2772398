#pragma once

#include "platform/Files.hpp"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform::storage {

/// The file cannot be read or written.
class Error : public std::runtime_error {
public:
    Error(const std::string& message, bool damage) : std::runtime_error(message), damage_(damage) {}

    /// Whether the fault is in the file itself, so that trying again is of no use.
    bool isDamage() const { return damage_; }

private:
    bool damage_;
};

/// A connection to an SQLite file. Whatever fails throws `Error`.
class Database {
public:
    enum class Access {
        /// Creates the file where there is none.
        ReadWrite,
        /// Takes no locks and needs no side files, so it works in a read-only folder and on a full disk.
        Snapshot,
    };

    /// Text or a blob.
    using Parameter = std::variant<std::string_view, std::span<const std::uint8_t>>;

    Database(const std::filesystem::path& path, Access access);

    /// Runs one statement, and gives the first column of each of its rows.
    std::vector<Bytes> run(std::string_view sql, std::initializer_list<Parameter> parameters = {});
    /// The same as texts.
    std::vector<std::string> runForTexts(std::string_view sql);

    /// Whether the file was deleted or renamed since it was opened.
    bool hasMoved() const;

private:
    int check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace platform::storage
